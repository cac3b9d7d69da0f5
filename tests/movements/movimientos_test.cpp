/*
 * Drives the movement list and its editor from a line-up row, then compares the messages given,
 * the rows in movimientos and the figures in the line-up. openMovements opens the line-up and one
 * seller's list; Grabar on that list opens the editor, and Grabar on the editor saves. Rows
 * written through SQL set up earlier bookings or stand in for another operator. Reading messages()
 * also empties it, so a loop can expect just the answer to its own round. Some tests drive the
 * older forms too and compare the two editors on the same input.
 */
#include "lineup/lineup_house.h"
#include "movements/editor_movimiento.h"

namespace quimbara::test {
namespace {

const QString kIncomplete = "Debe llenar los campos correctamente";
const QString kNotSaved = "Hubo problemas para actualizar registro";
const QString kNumberUsed = "El Nro. de Documento ya ha sido utilizado, Por favor verifique!";
const QString kNoAmount = "El valor de \"Monto Movimiento\" no es un monto válido";
const QString kNoCents = "El valor de \"Monto Movimiento\" no puede tener decimales";
const QString kTooManyDecimals =
    "El valor de \"Monto Movimiento\" no puede tener más de tres decimales";
// The date is read as days from today, 0 for today and -1 for the day before, so expected rows
// hold on whichever day the tests run.
const QString kStored =
    "SELECT nromov, descri_mov, monto_mov, fecha_mov - current_date, cod_vendedor, observa_mov, "
    "codigo_cuenta, tipo_pago_mov, operador FROM movimientos ORDER BY id";

class SellerMovementsTest : public LineupHouse {
 protected:
  void openMovements(int row = 0) {
    option("Command2");
    lineup_.select(row).click("Command1");
  }
};

// An amount is stored to three decimals but listed with two, so saving an untouched editor must
// not write the listed 1.234.567,13 over the stored 1234567,125.
TEST_F(SellerMovementsTest, ModifyingKeepsWhatWasNotEdited) {
  openMovements();
  EXPECT_FALSE(movements_.enabled("Command1"));
  movements_.click("Grabar");
  EXPECT_EQ(editor_.focused(), "txt_pago");
  editor_.pick("txt_pago", "1").type("txtnomov", "D'1").pick("txtdescri_mov", "2");
  editor_.type("txtmonto_mov", "1.234.567,125").type("txtobserva_mov", "Impresora");
  editor_.press(Qt::Key_Return).click("Grabar");
  const QString stored = "D'1|2.- Prestamo|1234567,125|0|A|Impresora|CAJA1|1|ADMIN";
  EXPECT_EQ(value(kStored), stored);
  EXPECT_THAT(movements_.rows(), ElementsAre(Has("D'1|2.- Prestamo|1.234.567,13|")));
  EXPECT_EQ(movements_.text("tprestamos"), "1234567,13");

  movements_.click("Command1");
  EXPECT_FALSE(editor_.enabled("txtnomov"));
  editor_.click("Grabar");
  EXPECT_EQ(value(kStored), stored);
  EXPECT_THAT(messages(), ElementsAre(kMovementSaved, kMovementSaved));
  EXPECT_THAT(sql("SELECT accion FROM bitacora ORDER BY 1"), ElementsAre("AGREGAR", "MODIFICAR"));
}

// A type 0 movement of 1.234,50 the day before leaves B at -1.234,50. Type 1, paid by the house to
// the seller, is therefore proposed at that amount, while a loan, type 2, gets no proposal.
TEST_F(SellerMovementsTest, PaymentIsPresetFromItsOwnSellersBalance) {
  book("B", "0.- Pago Vendedor a Banca", "1234.5", 1);
  openMovements(1);
  // The selection moves to A while B's list stays open; the proposal and the saved row must still
  // be B's.
  lineup_.select(0);
  movements_.click("Grabar");
  EXPECT_EQ(editor_.pick("txtdescri_mov", "2").text("txtmonto_mov"), "");
  EXPECT_EQ(editor_.pick("txtdescri_mov", "1").text("txtmonto_mov"), "1.234,50");
  editor_.type("txtnomov", "1").click("Grabar");
  EXPECT_THAT(messages(), ElementsAre(kMovementSaved));
  EXPECT_EQ(figures(lineup_)[1], "B|-1.234,50|0|0|-1.234,50|0|0|0");

  lineup_.close();
  movements_.click("Grabar");
  EXPECT_EQ(editor_.type("txtmonto_mov", "5").pick("txtdescri_mov", "0").text("txtmonto_mov"), "5");
}

// A play balance is proposed as a movement can hold it, to three decimals rounded half away from
// zero, so that the proposal saves; the row then reads what the books read.
TEST_F(SellerMovementsTest, PaymentProposedIsTheBalanceAsTheBooksHoldItAndSettlesIt) {
  // The value left is the balance less the proposal. For B, 333,33 less 12,5 % is 291,66375;
  // 291,664 is proposed, so the books keep -0,00025, which the row shows as 0. For D, half of
  // 1,001 is 0,5005; 0,501 is proposed and -0,0005 stays.
  const struct {
    QString seller, rate, sale, proposed, left, row;
  } cases[] = {// 299,997, which the row's cents show as 300.
               {"A", "10", "333.33", "299,997", "0", "A|0|300|0|300|0|0|0"},
               // 291,66375, from a commission of 41,66625.
               {"B", "12.5", "333.33", "291,664", "-0,00025", "B|0|291,66|0|291,66|0|0|0"},
               // 292,497075.
               {"C", "12.25", "333.33", "292,497", "0,000075", "C|0|292,50|0|292,50|0|0|0"},
               // 0,5005: a half goes away from zero.
               {"D", "50", "1.001", "0,501", "-0,0005", "D|0|0,50|0|0,50|0|0|0"}};
  sql("INSERT INTO vendedor (codvendedor, nombre_vend) VALUES ('C', 'Carla'), ('D', 'Dario')");
  for (const auto& each : cases) {
    sql(QString("INSERT INTO ven_lot (codvendedor, cod_lot, comi_tri) VALUES ('%1', 'ZUL', %2)")
            .arg(each.seller, each.rate));
    sell(each.seller, {"ZUL 123 " + each.sale});
  }
  const QString books = "SELECT total FROM saldos_de_lineup(current_date) WHERE codven = '%1'";
  const QString stored = "SELECT monto_mov FROM movimientos WHERE cod_vendedor = '%1'";
  option("Command2");
  // The index runs along with the cases and moves on where the grid record is fetched, after the
  // selection and the figures have used it.
  for (int row = 0; const auto& each : cases) {
    SCOPED_TRACE(each.seller.toStdString());
    lineup_.select(row).click("Command1");
    movements_.click("Grabar");
    EXPECT_EQ(editor_.pick("txtdescri_mov", "0").text("txtmonto_mov"), each.proposed);
    editor_.type("txtnomov", each.seller).click("Grabar");
    EXPECT_THAT(messages(), ElementsAre(kMovementSaved));
    EXPECT_EQ(value(stored.arg(each.seller)), each.proposed);
    EXPECT_EQ(value(books.arg(each.seller)), each.left);
    EXPECT_EQ(figures(lineup_)[row], each.row);
    const db::Record& shown = lineup_.get<ui::Grid>("DataGrid1").rows()[row++];
    EXPECT_EQ(shown["total"].decimal(), Decimal::from(each.left));
    EXPECT_EQ(shown["deposito"].decimal(), Decimal::from(each.proposed));
    movements_.close();
  }
}

// The 100 booked the day before makes type 0 propose 100. Keys that arrive once the field has
// focus must replace that proposal, minus sign included, rather than add to it.
TEST_F(SellerMovementsTest, ReversalTypedOverThePresetAmountKeepsItsSign) {
  book("A", "1.- Pago Banca a Vendedor", "100", 1);
  openMovements();
  movements_.click("Grabar");
  editor_.type("txtnomov", "1").pick("txtdescri_mov", "0").focus("txtmonto_mov").keys("-70");
  editor_.click("Grabar");
  EXPECT_THAT(messages(), ElementsAre(kMovementSaved));
  EXPECT_EQ(value("SELECT monto_mov FROM movimientos WHERE nromov = '1'"), "-70");
}

TEST_F(SellerMovementsTest, RefusedEntryStaysOpenAndChangesNothing) {
  // This loan is B's, nine days old and numbered M1. Typing m1 for A today still meets it, so a
  // number counts as used across sellers and dates, whatever its case.
  book("B", "2.- Prestamo", "1", 9);
  openMovements();
  const QStringList shown = lineup_.rows();
  const QString loan = "2.- Prestamo";
  // Each entry has a single fault. An empty account is none, as the save at the end shows, so the
  // fifth entry is refused for the negative loan; "2.- Regalo" has a known digit but not the
  // caption that goes with it.
  const struct {
    QString number, type, amount, account, message;
  } cases[] = {{" ", loan, "5", "CAJA1", "Debe especificar el Nro. del Documento"},
               {"1", "", "5", "CAJA1", kIncomplete},
               {"1", "2.- Regalo", "5", "CAJA1", kIncomplete},
               {"1", "5.- Pago Cuota Diaria", "5", "CAJA1", kIncomplete},
               {"1", loan, "-5", "", kIncomplete},
               {"1", loan, "", "CAJA1", kNoAmount},
               {"1", loan, "5-", "CAJA1", kNoAmount},
               {"1", loan, "5", "CAJ", kNotSaved},
               {"m1", loan, "5", "CAJA1", kNumberUsed}};
  movements_.click("Grabar");
  for (const auto& entry : cases) {
    editor_.type("txtnomov", entry.number).type("txtdescri_mov", entry.type);
    editor_.type("txtmonto_mov", entry.amount).type("txt_cuenta", entry.account).click("Grabar");
    EXPECT_THAT(messages(), ElementsAre(entry.message));
  }
  EXPECT_EQ(editor_.focused(), "txtnomov");
  EXPECT_EQ(sql(kStored).size(), 1);
  EXPECT_EQ(lineup_.rows(), shown);

  // The amount is not typed again: 5 is still there from the last refused entry and becomes the
  // loan in the line-up. A blank after the type and an empty account are both accepted.
  editor_.type("txtnomov", "1").type("txtdescri_mov", loan + " ").type("txt_cuenta", "");
  editor_.click("Grabar");
  EXPECT_THAT(messages(), ElementsAre(kMovementSaved));
  EXPECT_EQ(figures(lineup_)[0], "A|0|0|0|0|0|5|5");
}

TEST_F(SellerMovementsTest, AmountsAreReadWithACommaAsInTheHouseFormat) {
  const Screen lineup = open("Form26");
  const Screen list = open("Form27", db::Record().set("codvendedor", "B").set("nombre_vend", "Be"));
  // Form28 is named here and opened later by Grabar on the Form27 list. It books for B while the
  // newer editor books for A, so A's figures at the end count the newer editor's amounts alone.
  const Screen older("Form28");
  openMovements();
  // The older editor keeps whole amounts: it refuses cents rather than round them.
  const QString ambiguous =
      "El valor de \"Monto Movimiento\" es ambiguo: escriba \"1.250,00\" o \"1,25\"";
  // One point followed by three digits can mean thousands or decimals, so 1.250 is refused as
  // ambiguous, whereas 12.50 can only be 12,5. 12,3456 has one decimal more than a movement holds.
  const struct {
    QString typed, stored, said, storedByTheOlderEditor, olderSaid;  // none stored when empty
  } cases[] = {{"12,50", "12,5", kMovementSaved, "", kNoCents},
               {"12.50", "12,5", kMovementSaved, "", kNoCents},
               {"1.234,50", "1234,5", kMovementSaved, "", kNoCents},
               {"-0,4", "-0,4", kMovementSaved, "", kNoCents},
               {"5", "5", kMovementSaved, "5", kMovementSaved},
               {"1,2,3", "", kNoAmount, "", kNoAmount},
               {"1.23,4", "", kNoAmount, "", kNoAmount},
               {"1.250", "", ambiguous, "", ambiguous},
               {"12,3456", "", kTooManyDecimals, "", kTooManyDecimals},
               // Every key is taken, and what is no amount is named rather than read otherwise.
               {"1e2", "", kNoAmount, "", kNoAmount},
               {"12a", "", kNoAmount, "", kNoAmount},
               {"1,2x5", "", kNoAmount, "", kNoAmount},
               {"5-", "", kNoAmount, "", kNoAmount},
               {"$5", "", kNoAmount, "", kNoAmount},
               {"12 50", "", kNoAmount, "", kNoAmount}};
  const QString amountOf = "SELECT monto_mov FROM movimientos WHERE nromov = '%1'";
  int number = 0;
  for (const auto& each : cases) {
    SCOPED_TRACE(each.typed.toStdString());
    const QString current = "C" + QString::number(++number);
    addMovement(current, "0", each.typed);
    EXPECT_THAT(messages(), ElementsAre(each.said));
    EXPECT_EQ(value(amountOf.arg(current)), each.stored);
    // A refused amount leaves the editor open with the text as typed, so it is closed here before
    // the next round adds another movement.
    if (editor_.isOpen()) {
      EXPECT_EQ(editor_.text("txtmonto_mov"), each.typed);
      editor_.close();
    }

    list.click("Grabar");
    older.type("txtnomov", "O" + QString::number(number)).pick("txtdescri_mov", "0");
    older.type("txtmonto_mov", each.typed).click("Grabar");
    EXPECT_THAT(messages(), ElementsAre(each.olderSaid));
    EXPECT_EQ(value(amountOf.arg("O" + QString::number(number))), each.storedByTheOlderEditor);
    if (older.isOpen()) {
      EXPECT_EQ(older.text("txtmonto_mov"), each.typed);
      older.close();
    }
  }
  // The five accepted amounts: 12,50 + 12,50 + 1.234,50 - 0,40 + 5 = 1.264,10.
  EXPECT_EQ(figures(lineup_)[0], "A|0|0|0|1.264,10|-1.264,10|0|-1.264,10");
}

// A save whose answer was lost, repeated from another editor.
TEST_F(SellerMovementsTest, RepeatOfAStoredMovementIsSavedAndOfAnotherIsRefused) {
  openMovements();
  // Stored behind the screens once the line-up is open, so its row does not count the loan yet.
  // The account, payment kind and operator are not typed in the repeat, so the values given here
  // must equal what the editor fills in by itself.
  sql("SELECT actmov('0', 'D1', '2.- Prestamo', 500, '" + day() +
      "', '', 'A', 'Nota', 'CAJA1', '0', 'ADMIN')");
  const auto repeat = [this](const QString& amount) {
    movements_.click("Grabar");
    editor_.type("txtnomov", "d1 ").pick("txtdescri_mov", "2").type("txtmonto_mov", amount);
    editor_.type("txtobserva_mov", "Nota").click("Grabar");
  };
  // "d1 " is the same number as D1, but 400 against 500 makes it a different movement, which is
  // refused. 500,00 is the same amount and is reported as saved without a second row.
  repeat("400");
  EXPECT_THAT(messages(), ElementsAre(kNumberUsed));
  editor_.close();
  repeat("500,00");
  EXPECT_THAT(messages(), ElementsAre(kMovementSaved));
  EXPECT_FALSE(editor_.isOpen());
  EXPECT_EQ(sql(kStored).size(), 1);
  EXPECT_EQ(figures(lineup_)[0], "A|0|0|0|0|0|500|500");
  // The line-up holds it by now, so another repeat must not add it twice.
  repeat("500");
  EXPECT_THAT(messages(), ElementsAre(kMovementSaved));
  EXPECT_EQ(figures(lineup_)[0], "A|0|0|0|0|0|500|500");
}

TEST_F(SellerMovementsTest, TwoOperatorsAddingOneNumberAtOnceGetOneMovementAndOneRefusal) {
  openMovements();
  // X1 and x1 are one number. B's row is expected to remain, so the SQL call has to win the race
  // and the editor has to report the clash.
  race("SELECT actmov('0', 'X1', '2.- Prestamo', 9, '" + day() + "', '', 'B', '', '', '')",
       [this] { addMovement("x1", "2", "5"); });
  EXPECT_THAT(messages(), ElementsAre(kNumberUsed));
  EXPECT_THAT(sql("SELECT cod_vendedor FROM movimientos"), ElementsAre("B"));
}

TEST_F(SellerMovementsTest, LoanTypesCannotBeTypedByWhoIsNotOfferedThem) {
  book("A", "2.- Prestamo", "100");
  openMovements();
  // Under this database name the operator is offered two types. Typing a loan type goes round the
  // list of choices, so the refusal has to come from the save itself; a stored loan may still keep
  // its type.
  sesion().basedatos = "Tebrisol";
  movements_.click("Command1");
  EXPECT_EQ(editor_.items("txtdescri_mov").size(), 2);
  editor_.type("txtdescri_mov", "3.- Pago Couta Prestamo").click("Grabar");
  editor_.type("txtdescri_mov", "2.- Prestamo").click("Grabar");  // its own type
  movements_.click("Grabar");
  editor_.type("txtnomov", "1").type("txtdescri_mov", "2.- Prestamo").type("txtmonto_mov", "5");
  editor_.click("Grabar").press(Qt::Key_Escape);
  EXPECT_THAT(messages(), ElementsAre(kIncomplete, kMovementSaved, kIncomplete));

  sesion().codigo_operador = "user1";
  addMovement("1", "2", "5");
  EXPECT_THAT(messages(), ElementsAre(kMovementSaved));
}

TEST_F(SellerMovementsTest, SharedNumberIsModifiedAndDeletedOnlyForItsSellerAndDate) {
  book("A", "3.- Pago Couta Prestamo", "1", 1);
  book("B", "3.- Pago Couta Prestamo", "2");
  book("A", "3.- Pago Couta Prestamo", "3");
  sql("UPDATE movimientos SET nromov = '000000'");
  const QString amounts = "SELECT monto_mov FROM movimientos ORDER BY id";
  openMovements();
  movements_.click("Command1");
  editor_.type("txtmonto_mov", "30").click("Grabar");
  EXPECT_THAT(sql(amounts), ElementsAre("1", "2", "30"));
  EXPECT_EQ(movements_.text("msaldo"), "-31");

  EXPECT_FALSE(movements_.shows("Command2") || movements_.shows("Frame1"));
  // QPushButton::click acts on a hidden button as long as it is enabled, so the code behind it
  // must itself pick A's row of today among three with the same number.
  auto& hiddenDelete = movements_.get<QPushButton>("Command2");
  hiddenDelete.click();
  EXPECT_THAT(sql(amounts), ElementsAre("1", "2"));
  movements_.setDate("Hastas", today().addDays(-1));
  // The row of the day before is removed behind the list, which still asks about it and must then
  // report a problem instead of success.
  sql("DELETE FROM movimientos");
  hiddenDelete.click();
  const QString question = "Desea en realidad eliminar el Documento 000000?";
  EXPECT_THAT(messages(), ElementsAre(kMovementSaved, question, "Registro Eliminado con Exito!",
                                      question, kProblema));
}

TEST_F(SellerMovementsTest, OlderEditorRefusesCentsTypedAndKeepsAStoredAmountSellerAndDate) {
  book("B", "0.- Pago Vendedor a Banca", "250.4", 1);
  const Screen lineup = open("Form26");
  const Screen list = open("Form27", db::Record().set("codvendedor", "B").set("nombre_vend", "Be"));
  const Screen editor("Form28");
  // The note alone is edited, so 250,4 must stay as stored even though this editor refuses cents
  // when they are typed.
  list.setDate("Hastas", today().addDays(-1)).click("Command1");
  editor.type("txtobserva_mov", "Nota").click("Grabar");

  list.click("Grabar");
  EXPECT_EQ(editor.pick("txtdescri_mov", "0").text("txtmonto_mov"), "250");
  editor.type("txtnomov", "M1").type("txtmonto_mov", "1.5").click("Grabar");
  editor.type("txtmonto_mov", "2").click("Grabar");
  // The cast throws std::bad_cast if the window is of another type. The next save changes just the
  // number, so the type and the amount of 2 must survive this call.
  dynamic_cast<EditorMovimiento&>(editor.window()).actmem();
  editor.type("txtnomov", "2").click("Grabar");
  EXPECT_EQ(figures(lineup)[1], "B|-250,40|0|0|2|-250,40|0|-250,40");
  EXPECT_THAT(messages(), ElementsAre(kMovementSaved, kNoCents, kNotSaved, kMovementSaved));
  EXPECT_THAT(sql(kStored),
              ElementsAre("M1|0.- Pago Vendedor a Banca|250,4|-1|B|Nota|NULL|NULL|NULL",
                          "2|0.- Pago Vendedor a Banca|2|0|B||CAJA1|0|NULL"));
}

}  // namespace
}  // namespace quimbara::test
