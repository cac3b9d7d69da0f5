/*
 * Exercises the seller list in Form3 and its editor in Form11 against a live database: adding,
 * changing, deleting, and handing the selected seller to other windows. Each SellersTest starts
 * with the head JEFE1 in row 0 and SOCIO, of his group, in row 1. Actions go through the screens,
 * and their results are looked for in the boxes shown, the tables, the rows of the list and the
 * session's rs_vendedores, which have to agree. Some tests call the server's functions directly,
 * since these must refuse bad data without help from the windows.
 */
#include <QLineEdit>
#include <QThread>
#include <future>

#include "core/ventana.h"
#include "support/house.h"

namespace quimbara::test {
namespace {

const QString kDeleteQuestion = "¿Deseas Eliminar la información Seleccionada?";
const QString kSaveRefused = "Hubo problemas realizando la transaccion!";
const QString kBadCode = "El código del vendedor debe tener 5 caracteres";

// Stands in for a window that the master opens, and is titled with the seller it was handed.
class SellerProbe : public Ventana {
 public:
  // The title joins the two fields, so SOCIO with a commission of 2.5 reads "SOCIO - 2,5"; a wrong
  // or stale record would show at once.
  SellerProbe(Sesion& session, const QString& name, const db::Record& seller)
      : Ventana(session, name, itemDe(seller, "codvendedor", "comision_jefe")) {}
};

class SellersTest : public EmptyHouseTest {
 protected:
  // The base set-up has already logged in, but before these sellers existed. logIn() therefore
  // starts a new session, and only then is the list opened from the main window.
  void SetUp() override {
    EmptyHouseTest::SetUp();
    sql(R"(INSERT INTO vendedor (codvendedor, nombre_vend, clave_vend, perteneceal, comision_jefe)
           VALUES ('JEFE1', 'El Jefe', 'secreta', NULL, 0), ('SOCIO', 'Socio', ' ', 'JEFE1', 2.5))");
    logIn();
    option("Command13");
  }

  QStringList stored() { return sql("SELECT codvendedor FROM vendedor ORDER BY 1"); }

  const Screen master_{"Form3"};
  const Screen editor_{"Form11"};
};

TEST_F(SellersTest, AddedSellerIsStoredWithHisGroupAndTheDefaults) {
  master_.select(1).click("Nuevo");
  EXPECT_EQ(editor_.focused(), "Text1");
  EXPECT_THAT(editor_.items("Combo1"), ElementsAre("JEFE1 .- El Jefe", "SOCIO .- Socio"));
  // The sixth character does not fit: NUEVO7 is stored as NUEVO. The apostrophe in the name checks
  // that it reaches the server unharmed.
  editor_.type("Text1", "NUEVO7").type("Text2", "D'Luis").pick("Combo1", "JEFE1");
  // A comma and a point are both taken as the decimal mark, so the two amounts are stored alike
  // and read back as 12,5.
  editor_.pick("Combo2", "3").pick("Combo3", "2").type("Text7", "12,5").type("Text18", "12.5");
  // Return in this last box saves, without a click on Grabar; the emptied amount is stored as 0.
  editor_.type("Text26", "").press(Qt::Key_Return);
  EXPECT_THAT(messages(), ElementsAre("Se Agrego perfectamente NUEVO"));
  EXPECT_EQ(value(R"(SELECT nombre_vend, direccion_vend, clave_vend, perteneceal, estado_vend,
                            tipode_pago, comision_jefe, comi_ter, lim_ter, minimo_ter, minimo_tri,
                            montom_digito, diascaduca, rif, codigo_alcaldia, pagacomodin
                     FROM vendedor WHERE codvendedor = 'NUEVO')"),
            "D'Luis|0||JEFE1|3|2|12,5|12,5|0|10|10|10|5|0|0|N");
  EXPECT_EQ(value("SELECT operador, accion, descripcion FROM bitacora"),
            "ADMIN|AGREGAR|Vendedor NUEVO");
  EXPECT_EQ(sesion().rs_vendedores.size(), 3);
  // The password is left out of the records that the session keeps.
  EXPECT_FALSE(sesion().rs_vendedores[0].has("clave_vend"));

  // The list returns to its first row after the save. By code, NUEVO now stands between JEFE1 and
  // SOCIO, so row 1 below is the new seller.
  EXPECT_EQ(master_.currentRow(), 0);
  EXPECT_TRUE(master_.shows("Command44"));
  master_.select(1);
  EXPECT_EQ(master_.text("Combo1"), "JEFE1 El Jefe");
  EXPECT_EQ(master_.text("Combo2"), "3.- Suspendido");
  EXPECT_EQ(master_.text("Combo3"), "2.- Seco");
  EXPECT_EQ(master_.text("Text7"), "12,5");
  EXPECT_FALSE(master_.shows("Command44"));
}

TEST_F(SellersTest, ModifyingChangesWhatWasTypedAndNoOtherColumn) {
  // A different value in every amount, so that two crossed columns show.
  for (const QString& change : sql(R"(
         SELECT column_name || ' = ' || ordinal_position || '.5' FROM information_schema.columns
         WHERE table_name = 'vendedor' AND domain_name = 'monto')")) {
    // There is no WHERE, so both sellers get the value: a column in position 12 is set to 12.5,
    // one in position 13 to 13.5.
    sql("UPDATE vendedor SET " + change);
  }
  // Trailing blanks too: only the name loses them.
  sql(R"(UPDATE vendedor SET direccion_vend = 'd ', telefono_vend = 't ', email_vend = 'e ',
           clave_vend = 'k1 ', estado_vend = '2', tipode_pago = '4', diascaduca = 120,
           rif = 'J-1 ', nit = ' ', codigobanco = 'b', cuentabanco = 'c', correticks = 7,
           codigo_alcaldia = 'a', pagacomodin = 'S', claveoffline = 'o', permisovendedor = '01-',
           comi_ter = 1.125, nombre_vend = 'Socio  ')");
  // Taking the name out of the row's JSON leaves all the other columns to compare, also those that
  // the editor does not show. The order is fixed because an UPDATE may change the order in which
  // rows come back.
  const QString others = "SELECT to_jsonb(v) - 'nombre_vend' FROM vendedor v ORDER BY codvendedor";
  const QString before = value(others);
  // The list was loaded before the updates above, so it is opened anew to hand the editor the
  // current values.
  master_.close();
  open("Form3").select(1).press(Qt::Key_Return);
  EXPECT_FALSE(editor_.enabled("Text1"));
  EXPECT_EQ(editor_.focused(), "Text2");
  // Shown with its point, as typed it would be ambiguous; untouched it is what was stored.
  EXPECT_EQ(editor_.text("Text18"), "1.125");
  EXPECT_EQ(editor_.text("Text2"), "Socio");
  for (const Screen& screen : {master_, editor_}) {
    EXPECT_EQ(screen.get<QLineEdit>("Text6").echoMode(), QLineEdit::Password);
  }
  editor_.type("Text2", "Otro").click("Grabar");
  EXPECT_THAT(messages(), ElementsAre("Se Actualizo perfectamente SOCIO"));
  EXPECT_EQ(value(others), before);
  EXPECT_EQ(master_.text("Text2"), "Otro");
  EXPECT_EQ(sesion().rs_vendedores[1]["nombre_vend"].text(), "Otro");
}

TEST_F(SellersTest, RefusedSaveStaysOpenAndChangesNothing) {
  // Each case spoils one field of a seller that could otherwise be saved. "AB CD" is five
  // characters long and still gets the message for 1234, so a blank inside does not pass. "socio"
  // has the right length but differs from the stored SOCIO only in case. 130 is a valid amount and
  // fails on the upper limit of 100, while 100.5 shows that the limit is not rounded.
  const struct {
    QString control, text, message;
  } cases[] = {
      {"Text1", "1234", kBadCode},
      {"Text1", "AB CD", kBadCode},
      {"Text1", "socio", kSaveRefused},
      {"Combo1", "NADIE", kSaveRefused},
      {"Combo2", "4", kSaveRefused},
      {"Combo3", "", kSaveRefused},
      {"Text7", ".", "El valor de \"% Comision al Jefe Grupo\" no es un monto válido"},
      {"Text26", "1000000000000000", "El valor de \"Limites\" no es un monto válido"},
      {"Text34", "2.5", "El valor de \"Caduca Tickets\" debe ser un número entero"},
      {"Text34", "-3", "El valor de \"Caduca Tickets\" no puede ser negativo"},
      {"Text7", "-1e30", "El valor de \"% Comision al Jefe Grupo\" no es un monto válido"},
      {"Text7", "130", "El valor de \"% Comision al Jefe Grupo\" no puede ser mayor de 100"},
      {"Text18", "100.5", "El valor de \"Comision  Vta\" no puede ser mayor de 100"},
  };
  const QString before = value("SELECT * FROM vendedor");
  for (const auto& [control, text, message] : cases) {
    master_.click("Nuevo");
    // NUEVO is typed first so that the code is valid in the other cases; a case for Text1 replaces
    // it. The refused text must still be in its box afterwards, for the user to correct.
    editor_.type("Text1", "NUEVO").type(control, text).click("Grabar");
    EXPECT_THAT(messages(), ElementsAre(message));
    EXPECT_EQ(editor_.text(control), text);
  }
  // What no key types into the box.
  for (const char* code : {"AB\tCD", "AB\nCD"}) {
    master_.click("Nuevo");
    // With the tab or line feed counted these have five characters too, but they get a message of
    // their own.
    editor_.paste("Text1", code).click("Grabar");
    EXPECT_THAT(messages(), ElementsAre("El código del vendedor no puede llevar tabuladores ni "
                                        "saltos de línea"));
  }
  EXPECT_EQ(value("SELECT * FROM vendedor"), before);

  master_.select(1).click("Modificar");
  // The seller disappears while his editor is open. The save finds no row to change and must not
  // add him again or report success.
  sql("DELETE FROM vendedor WHERE codvendedor = 'SOCIO'");
  editor_.click("Grabar");
  EXPECT_THAT(messages(), ElementsAre(kSaveRefused));
  editor_.close();

  // A stored term that the editor hides is named too.
  sql("UPDATE vendedor SET comi_tri = 150");
  const QString stored = value("SELECT * FROM vendedor");
  master_.close();
  open("Form3").select(0).click("Modificar");
  // Only the name is typed, yet the whole record is checked: the stored 150 is over 100, so the
  // new name is not saved either.
  editor_.type("Text2", "Otro").click("Grabar");
  EXPECT_THAT(messages(), ElementsAre("El valor de \"Comisión Triple\" no puede ser mayor de 100"));
  EXPECT_EQ(value("SELECT * FROM vendedor"), stored);
}

// ACTVEN's terms in its order: the days to expiry, the head's commission, the tax, the 22 sale
// amounts and the wildcard's amount; all 1 but the one at `index`.
TEST_F(SellersTest, ActvenRefusesNegativeTermsAndAFractionOfADay) {
  // Calls the server's function without a window. It answers "0" when the seller was stored and
  // "1" when he was refused; mode "1" adds and "2" modifies.
  const auto actven = [this](const QString& mode, const QString& code, int index,
                             const QString& term) {
    // The 26 terms fill three places of the call: indexes 0 to 2 go to %3, 3 to 24 to %4 and 25 to
    // %5. A negative index would leave them all at 1.
    QStringList terms(26, "1");
    if (index >= 0) terms[index] = term;
    return value(
        QString("SELECT return_value FROM actven('%1', '%2', 'Nombre', '', '', '', '', "
                "'1', '3', '', '', '', 0, %3, NULL, '', '', %4, 'N', %5, '')")
            .arg(mode, code, terms.mid(0, 3).join(", "), terms.mid(3, 22).join(", "), terms[25]));
  };
  // Whole rows of both tables as text, so a refused call may leave neither a changed seller nor an
  // entry in the log.
  const QString everything =
      "SELECT v::text FROM vendedor v UNION ALL SELECT b::text FROM bitacora b";
  const QString before = value(everything);
  for (const auto& [mode, code] : {std::pair{"1", "NUEVO"}, std::pair{"2", "SOCIO"}}) {
    for (int index = 0; index < 26; ++index) {
      // So small a negative would slip through if it were rounded to two decimals before the
      // check.
      EXPECT_EQ(actven(mode, code, index, "-0.001"), "1") << mode << index;
    }
    EXPECT_EQ(actven(mode, code, 0, "2.5"), "1") << mode;
  }
  EXPECT_EQ(value(everything), before);

  // Zero is the lowest value accepted, for each term alone. Modifying can be repeated for all 26;
  // adding is tried once, as NUEVO exists from then on.
  QStringList atZero;
  for (int index = 0; index < 26; ++index) atZero << actven("2", "SOCIO", index, "0");
  EXPECT_EQ(atZero, QStringList(26, "0"));
  EXPECT_EQ(actven("1", "NUEVO", 0, "0"), "0");
  // The zero is kept as given, not replaced by the 5 that a new seller gets from an untouched
  // editor.
  EXPECT_EQ(value("SELECT diascaduca FROM vendedor WHERE codvendedor = 'NUEVO'"), "0");
}

TEST_F(SellersTest, FailedListsNeitherBlankTheEditorNorRepeatTheSave) {
  // Without these functions the lists cannot be loaded, while the save itself still works.
  sql("DROP FUNCTION dspgbr, dspven2");
  master_.select(1).click("Modificar");
  editor_.click("Grabar");
  const auto missing = Has("El servidor rechazó la operación: function");
  // One failure is told before the save and one after it, with a single success between them. The
  // failed reload must not be taken for a failed save, and the list keeps the rows it had.
  EXPECT_THAT(messages(), ElementsAre(missing, "Se Actualizo perfectamente SOCIO", missing));
  EXPECT_FALSE(editor_.isOpen());
  EXPECT_EQ(master_.text("Text7"), "2,5");
}

TEST_F(SellersTest, SellerWithTicketsOrWithAGroupCannotBeDeleted) {
  sql("INSERT INTO loterias (cod_lot) VALUES ('ZUL')");
  sell("SOCIO", {"ZUL 123 10"});
  // Indexed by the row of the list: JEFE1 is in 0 and SOCIO in 1.
  const QString refusals[] = {"No se puede eliminar el vendedor JEFE1: es jefe de grupo",
                              "No se puede eliminar el vendedor SOCIO: tiene tickets"};
  for (const int row : {0, 1}) {
    master_.select(row).click("Eliminar");
    EXPECT_THAT(messages(), ElementsAre(kDeleteQuestion, refusals[row]));
  }
  EXPECT_THAT(stored(), ElementsAre("JEFE1", "SOCIO"));
  // The function is called without the window's question and check, and has to refuse an unknown
  // seller and one with tickets by itself.
  EXPECT_THROW(sql("SELECT borreven('NADIE')"), Error);
  EXPECT_THROW(sql("SELECT borreven('SOCIO')"), Error);  // whoever does not ask first
}

// Between the check and the delete, a sales point sells for him (a sale that the delete waited
// for, most likely), or another desk deletes him.
TEST_F(SellersTest, DeleteRefusedByTheServerSaysWhyAndTheListFollowsTheBooks) {
  sql("INSERT INTO loterias (cod_lot) VALUES ('ZUL')");
  // The sale is stored as the operator confirms, and committed while the delete waits for it.
  std::future<void> sale;
  // The callback runs after the question is shown and before its answer is returned, which is the
  // gap between the check and the delete.
  answer(ui::Answer::Yes, [&] {
    std::promise<void> sold;
    // The future is kept outside the callback because the destructor of one made by std::async
    // waits for its thread. Held inside, it would let the sale commit before the delete began, and
    // the two would never overlap.
    sale = std::async(std::launch::async, [&sold, address = addressOf(database())] {
      db::Connection desk(address);
      desk.transaction([&] {
        run(desk, "SELECT muestra.vender('SOCIO', ARRAY['ZUL 123 10'])");
        sold.set_value();
        // Holds the transaction open for half a second after the sale, so that the delete meets a
        // ticket not yet committed.
        QThread::msleep(500);
      });
    });
    // The question is answered only once the ticket is stored; otherwise the delete could run
    // first.
    sold.get_future().wait();
  });
  master_.select(1).click("Eliminar");
  // Waits for the commit and rethrows here whatever failed in the thread, before the results are
  // judged.
  sale.get();
  EXPECT_THAT(messages(), ElementsAre(kDeleteQuestion,
                                      "No se puede eliminar el vendedor SOCIO: tiene tickets"));
  EXPECT_THAT(stored(), ElementsAre("JEFE1", "SOCIO"));
  EXPECT_EQ(master_.rows().size(), 2);

  sql("DELETE FROM tickdeta; DELETE FROM tickets");
  // This time the seller himself goes while the question is open, so the server's own error is
  // shown and the list must drop him although the delete failed.
  answer(ui::Answer::Yes, [this] { sql("DELETE FROM vendedor WHERE codvendedor = 'SOCIO'"); });
  master_.select(1).click("Eliminar");
  EXPECT_THAT(messages(), ElementsAre(kDeleteQuestion,
                                      "El servidor rechazó la operación: No existe el "
                                      "vendedor 'SOCIO'\rERROR NRO: 1001"));
  EXPECT_THAT(master_.rows(), ElementsAre(Has("JEFE1")));
  EXPECT_EQ(sesion().rs_vendedores.size(), 1);
}

TEST_F(SellersTest, WhatKeepsASellerIsNamedBeforeTheDelete) {
  sql(R"(INSERT INTO vendedor (codvendedor)
         VALUES ('LIBRE'), ('MOVI1'), ('GAST1'), ('IMPU1'), ('SALD1');
         INSERT INTO movimientos (nromov, descri_mov, monto_mov, cod_vendedor)
         VALUES ('1', '0.- Deposito', 5, 'MOVI1');
         INSERT INTO gastos (nrogasto, monto_gasto, vendedor) VALUES ('1', 5, 'GAST1');
         INSERT INTO impuesto VALUES ('IVA', 'IVA');
         INSERT INTO impuestos_procesados VALUES (current_date, 'IMPU1', 'IVA', 1);
         INSERT INTO loterias (cod_lot) VALUES ('ZUL');
         INSERT INTO saldosdias (vendedor, fecha, cod_lot, tipo_jugada)
         VALUES ('SALD1', current_date, 'ZUL', 'T'))");
  // The code is passed in lower case and with a trailing blank, and must still find the seller.
  // NULL means that nothing prevents the delete, as for LIBRE and SOCIO.
  EXPECT_THAT(sql("SELECT codvendedor, impedimento_de_borrado(lower(codvendedor) || ' ') "
                  "FROM vendedor ORDER BY 1"),
              ElementsAre("GAST1|tiene gastos", "IMPU1|tiene impuestos procesados",
                          "JEFE1|es jefe de grupo", "LIBRE|NULL", "MOVI1|tiene movimientos",
                          "SALD1|tiene saldos diarios", "SOCIO|NULL"));
}

TEST_F(SellersTest, DeleteTakesTheSelectedSellerWithHisUsersAndFreesHisTerminals) {
  // The update has no WHERE, so JEFE1 becomes his own head as well; that alone must not keep him
  // from being deleted below.
  sql(R"(INSERT INTO usuarios VALUES ('SOCIO', 'CAJA1');
         INSERT INTO seriales VALUES ('T1', 'SOCIO', 'CAJA1');
         UPDATE vendedor SET perteneceal = 'JEFE1')");
  // Only one answer is queued: the first question gets No, and the second falls back to Yes.
  answer(ui::Answer::No);
  master_.select(1).click("Eliminar");
  EXPECT_EQ(stored().size(), 2);
  master_.select(1).click("Eliminar");
  EXPECT_THAT(messages(),
              ElementsAre(kDeleteQuestion, kDeleteQuestion, "Se Borro esto perfectamente SOCIO"));
  // The terminal stays registered with its CAJA1 and only loses its seller, while the user is
  // gone.
  EXPECT_EQ(value("SELECT (SELECT count(*) FROM usuarios), * FROM seriales"), "0|T1|NULL|CAJA1");
  EXPECT_EQ(sesion().rs_vendedores.size(), 1);

  master_.click("Eliminar");  // the head of nobody but himself
  messages();
  EXPECT_THAT(master_.rows(), IsEmpty());
  EXPECT_EQ(master_.text("Text1"), "");
  EXPECT_FALSE(master_.shows("Command44"));
  // With no seller left, these must do nothing; a message from any of them would fail the
  // teardown.
  master_.click("Eliminar").click("Modificar").press(Qt::Key_F4);
  EXPECT_FALSE(editor_.isOpen() || Screen("Form44").isOpen());
}

TEST_F(SellersTest, KeysHandOverTheSelectedSellerAndComeBackToHim) {
  for (const auto& [key, name] : {std::pair{Qt::Key_F4, "Form44"}, {Qt::Key_F5, "paramvendespe"}}) {
    // Puts the probe in the place of the window that the key opens, so its title tells which
    // seller was passed.
    sesion().ventanas.registrar<SellerProbe>(name, QString(name));
    master_.select(1).focus("Nuevo").press(key);
    EXPECT_EQ(Screen(name).title(), "SOCIO - 2,5");
    Screen(name).close();
    EXPECT_EQ(master_.currentRow(), 1);
  }
  // Return opens the editor from a row of the list but not from this box.
  master_.focus("Text2").press(Qt::Key_Return);
  EXPECT_FALSE(editor_.isOpen());
  for (const char* hidden : {"Command1", "Command2", "Command3", "Text29", "Check12"}) {
    EXPECT_FALSE(master_.shows(hidden)) << hidden;
  }
}

TEST_F(SellersTest, RegionsAreListedWholeAndMunicipalitiesByRegion) {
  sql(R"(INSERT INTO gobernacion VALUES ('ZU', 'Zulia'), ('LA', 'Lara');
         INSERT INTO alcaldia VALUES ('00001', 'Mara', 'ZU'), ('00002', 'Torres', 'LA'))");
  master_.click("Nuevo");
  EXPECT_THAT(editor_.items("Combo5"), ElementsAre("LA - Lara", "ZU - Zulia"));
  EXPECT_THAT(editor_.items("Combo4"), IsEmpty());
  // The region is matched in spite of the lower case and the trailing blank, and Torres, of the
  // other region, is left out.
  EXPECT_EQ(value("SELECT descripcion_alcaldia FROM dspalcdgob('zu ')"), "Mara");
}

// Takes pictures and checks nothing itself: the list with SOCIO selected, his editor, and the
// station window opened with the first seller's record from the session.
TEST_F(Gallery, Sellers) {
  open("Form3").select(1).photograph().click("Modificar");
  Screen("Form11").photograph();
  open("Form19", sesion().rs_vendedores[0]).photograph();
}

}  // namespace
}  // namespace quimbara::test
