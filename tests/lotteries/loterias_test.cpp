/*
 * Tests lottery maintenance through the list window Form5 and its editor Form9, and the database
 * function ACTLOT by direct calls. A typical test puts rows into loterias, opens the list with
 * option("Command12"), edits and saves, then compares messages, focus and stored columns. Rows
 * must be in place before the list is opened, since it shows what it read. Refusals are checked
 * twice over, by the message and by a row left as it was, and the limits that the editor enforces
 * are tested again on ACTLOT, which can be called without it.
 */
#include "lotteries/loterias.h"

#include <QContextMenuEvent>
#include <QMenu>

#include "support/house.h"

namespace quimbara::test {
namespace {

const QString kQuestion = "¿Deseas Eliminar la información Seleccionada?";

class LotteriesTest : public EmptyHouseTest {
 protected:
  // A number lottery in which no two amounts or times are alike, so that a swap shows.
  void insertNumberLottery() {
    // The INSERT names no columns, so these values depend on the order of the table's columns.
    // Keep them distinct when adding one, or two swapped columns could pass unnoticed.
    sql(R"(INSERT INTO loterias VALUES ('NUM', 'Numeros', 1, 2, 3.5, 4, 5, 6, 7.25, 8, 9, 10, 11,
             12.5, 13, 14, 15, 16, 17, 18.125, 19, 20, 21, 123456789012,
             'S', '01:00:01', 'N', '02:00:02', 'S', '03:00:03', 'S', '04:00:04', 'N', '15:00:05',
             'N', '16:00:06', 'S', '17:00:07', 'A', 'N', 'S', 'N', 'N', 'S', 'S', 23, 24,
             '001', '001', '3'))");
  }
  // Gives the whole row as JSON without the columns in `except`, a comma-separated list. An empty
  // list removes nothing, so the result then covers the full row.
  QString columnsOf(const QString& code, const QString& except) {
    return value(QString("SELECT to_jsonb(l) - '{%1}'::text[] FROM loterias l WHERE cod_lot = '%2'")
                     .arg(except, code));
  }
  QString terminals() {
    return value("SELECT lim_ter, minimo_ter, p_ter_1 FROM loterias WHERE cod_lot = 'NUM'");
  }
  // ACTLOT's return value for a lottery whose amounts, in the order that it takes them, are all 1
  // but the one at `index`, and whose closing times are all 20:00:00 but Thursday's.
  QString actlot(const QString& mode, const QString& code, int index, const QString& amount,
                 const QString& thursday = "20:00:00") {
    QStringList amounts(24, "1");
    if (index >= 0) amounts[index] = amount;
    const QString days = QStringList(7, "'S'").join(", ");
    QStringList closing(7, "'20:00:00'");
    closing[3] = "'" + thursday + "'";
    const QString times = closing.join(", ");
    return value(
        QString("SELECT actlot('%1', '%2', 'Nombre', %3, %4, %5, 'A', 'N', "
                "'N', 'S', 'N', 'S', 'N', %6, %7, '', '', 'ADMIN')")
            .arg(mode, code, amounts.mid(0, 22).join(", "), days, times, amounts[22], amounts[23]));
  }

  const Screen master_{"Form5"};
  const Screen editor_{"Form9"};
};

TEST_F(LotteriesTest, IsAddedChangedAndDeletedWithItsAccumulationTable) {
  const QString accumulation =
      "SELECT relname FROM pg_class WHERE relname ~ '^(indi)?acumu' ORDER BY 1";
  option("Command12");
  // With no lottery in the list, the first three buttons must do nothing, not even raise a
  // message; Nuevo is the one that opens the editor.
  master_.click("Modificar").click("Eliminar").click("Command1").click("Nuevo");
  EXPECT_EQ(editor_.title(), "Agregando Loterias");
  EXPECT_FALSE(editor_.shows("Frame7"));
  // The code box keeps three characters, so "Z'1X" becomes "Z'1". Its quote also has to survive in
  // the saved row and in the names of the accumulation tables. The blank after the name is
  // dropped.
  editor_.type("Text1", "Z'1X").type("Text2", "Zoológico ").click("Check2").click("Check9");
  editor_.type("Min_pares", "2.5").type("comision_pares", "12,5").type("sencillo_pares", "30");
  // Typing 05 replaces the hours alone, and the minutes and seconds keep their starting 59:59.
  // Return then saves from within the field.
  editor_.focus("DTPicker2").keys("05").press(Qt::Key_Return);
  EXPECT_THAT(master_.rows(), ElementsAre("Z'1|Zoológico"));
  EXPECT_EQ(master_.text("comision_pares"), "12,5");
  EXPECT_EQ(master_.text("Text26"), "05:59:59");
  // The animal minimum of 2,5 and prize of 30 are each stored twice, once in their own column and
  // once in the one for the terminals.
  EXPECT_EQ(value("SELECT lim_numa, lim_ter, montom_par, minimo_ter, sencillo_par, p_ter_1, "
                  "juegapar, dia_1, dia_2, codigo_junta IS NULL FROM loterias"),
            "0|0|2,5|2,5|30|30|S|N|S|t");
  EXPECT_THAT(sql(accumulation), ElementsAre("acumuz'1z'1z'1", "indiacumuz'1z'1z'1"));

  master_.press(Qt::Key_Return);
  EXPECT_FALSE(editor_.enabled("Text1"));
  editor_.type("lim_num_a", "1.00").click("Grabar");
  EXPECT_EQ(master_.text("lim_num_a"), "1");

  // The answer No holds for one question. The first Eliminar is declined and the second goes
  // through, hence two questions and one success.
  answer(ui::Answer::No);
  master_.click("Eliminar").click("Eliminar");
  EXPECT_THAT(messages(), ElementsAre(kExito, kExito, kQuestion, kQuestion, kExito));
  EXPECT_THAT(master_.rows(), IsEmpty());
  EXPECT_EQ(master_.text("Text1") + master_.text("lim_num_a"), "");
  EXPECT_THAT(sql(accumulation), IsEmpty());
  EXPECT_THAT(sql("SELECT accion, descripcion FROM bitacora ORDER BY id"),
              ElementsAre("AGREGAR|Loteria Z'1", "MODIFICAR|Loteria Z'1"));
}

// Passes the amounts and closing times through the editor's text boxes and back. Values such as
// 18.125 and 123456789012 would expose rounding or a cut, and the distinct ones a swap.
TEST_F(LotteriesTest, RenamingANumberLotteryChangesNothingElse) {
  insertNumberLottery();
  const QString before = columnsOf("NUM", "desc_lot");
  option("Command12");
  master_.click("Modificar");
  editor_.type("Text2", "Otro nombre").click("Grabar");
  EXPECT_THAT(messages(), ElementsAre(kExito));
  EXPECT_EQ(master_.text("Text2"), "Otro nombre");
  EXPECT_EQ(columnsOf("NUM", "desc_lot"), before);
}

TEST_F(LotteriesTest, AnimalValuesReachTheTerminalsWhenChangedOrInUse) {
  insertNumberLottery();
  option("Command12");
  master_.click("Modificar");
  // "9,0" equals the stored 9, so the minimum counts as unchanged although it was typed. With the
  // animals switched off again, only the new prize of 70 reaches the terminals, which keep 17 and
  // 19.
  editor_.click("Check9").type("sencillo_pares", "70").type("Min_pares", "9,0").click("Check9");
  editor_.click("Grabar");
  EXPECT_EQ(terminals(), "17|19|70");
  master_.click("Modificar");
  // Saving with the animals in use copies all three values, changed or not: 17 and 19 give way to
  // 5 and 9.
  editor_.click("Check9").click("Grabar");
  EXPECT_EQ(terminals(), "5|9|70");
  EXPECT_THAT(messages(), ElementsAre(kExito, kExito));
}

TEST_F(LotteriesTest, AnUnreadableClosingTimeIsShownSoAndAskedForBeforeARename) {
  insertNumberLottery();
  sql("UPDATE loterias SET hora_3 = '99:99:99'");
  option("Command12");
  master_.click("Modificar");
  const auto& wednesday = editor_.get<QLineEdit>("DTPicker3");
  // The mask appears blank instead of showing a made-up time, and the stored text can be read in
  // the tooltip.
  EXPECT_EQ(wednesday.displayText(), "__:__:__");
  EXPECT_EQ(wednesday.toolTip(), "Hora guardada ilegible: 99:99:99");
  editor_.type("Text2", "Otro nombre").click("Grabar");
  EXPECT_THAT(messages(), ElementsAre("El valor guardado de \"Miercoles\" no es una hora "
                                      "válida: 99:99:99. Escriba la hora"));
  EXPECT_EQ(editor_.focused(), "DTPicker3");
  // The refusal holds back the whole save, the new name included. Once a real time is typed, both
  // are written together.
  EXPECT_EQ(value("SELECT desc_lot, hora_3 FROM loterias"), "Numeros|99:99:99");

  editor_.type("DTPicker3", "18:30:00").click("Grabar");
  EXPECT_THAT(messages(), ElementsAre(kExito));
  EXPECT_EQ(value("SELECT desc_lot, hora_3 FROM loterias"), "Otro nombre|18:30:00");
}

TEST_F(LotteriesTest, AdditionStartsFromTheLotteryShown) {
  sql("INSERT INTO loterias (cod_lot) VALUES ('AAA')");
  insertNumberLottery();
  option("Command12");
  EXPECT_EQ(master_.text("lim_num_a"), "0");  // null
  master_.select(1).click("Nuevo");
  EXPECT_EQ(editor_.text("Text1") + editor_.text("Text2"), "");
  editor_.type("Text1", "NEW").click("Grabar");
  EXPECT_THAT(messages(), ElementsAre(kExito));
  // After the addition the list is back on its first row, AAA, and not on the new lottery.
  EXPECT_EQ(master_.currentRow(), 0);

  // The terminals too: in a number lottery the animal fields are hidden like the rest.
  const QString own = "juegaespecial,codigo_operadora,tipode_pago";
  EXPECT_EQ(columnsOf("NEW", "cod_lot,desc_lot," + own),
            columnsOf("NUM", "cod_lot,desc_lot," + own));
  // These three columns are not taken from the lottery shown; a new one gets fixed values for
  // them.
  EXPECT_EQ(value("SELECT " + own + " FROM loterias WHERE cod_lot = 'NEW'"), "N|NULL|0");
}

TEST_F(LotteriesTest, NegativeTermsRatesAboveOneHundredAndImpossibleTimesAreRefused) {
  insertNumberLottery();
  // The flag makes the animal fields available in the editor, and the full hour gives the
  // half-typed cases below a known time to type over.
  sql("UPDATE loterias SET juegapar = 'S', hora_1 = '20:00:00'");
  const QString before = columnsOf("NUM", "");
  option("Command12");
  const auto refused = [](const QString& field, const QString& what) {
    return QString("El valor de \"%1\" %2").arg(field, what);
  };
  const QString negative = "no puede ser negativo";
  const QString noTime = "no es una hora válida: ";
  const struct {
    QString control, text, message;
  } cases[] = {
      {"sencillo_pares", "-30", refused("Premio", negative)},
      {"lim_num_a", "-0,001", refused("Limite Número", negative)},
      {"Min_pares", "-1", refused("Monto Minimo de Juego", negative)},
      {"comision_pares", "-1", refused("Comision  Vta", negative)},
      {"comision_pares", "100,001", refused("Comision  Vta", "no puede ser mayor de 100")},
      {"DTPicker1", "99:99:99", refused("Lunes", noTime + "99:99:99")},
      {"DTPicker1", "24:00:00", refused("Lunes", noTime + "24:00:00")},
      {"DTPicker1", "12:60:00", refused("Lunes", noTime + "12:60:00")},
      {"DTPicker1", "12:3", refused("Lunes", noTime + "12:3_:__")},
  };
  for (const auto& [control, text, message] : cases) {
    master_.click("Modificar");
    editor_.type(control, text).click("Grabar");
    EXPECT_THAT(messages(), ElementsAre(message));
    // The refused text stays in its box with the focus on it, so that it can be corrected. Escape
    // then drops it, and the next case starts again from the stored row.
    EXPECT_TRUE(editor_.get<QLineEdit>(control).displayText().startsWith(text))
        << text.toStdString();
    EXPECT_EQ(editor_.focused(), control);
    editor_.press(Qt::Key_Escape);
  }
  // Half typed: a digit over the hours, or over the minutes once selected.
  const struct {
    QString hours, minutes, shown;
  } halfTyped[] = {{"1", "", "1_:00:00"}, {"20", "5", "20:5_:00"}};
  for (const auto& [hours, minutes, shown] : halfTyped) {
    master_.click("Modificar");
    editor_.focus("DTPicker1").keys(hours);
    if (!minutes.isEmpty()) {
      // Selects the two minute digits after "20:", so the single 5 replaces both and leaves
      // "20:5_:00".
      editor_.get<QLineEdit>("DTPicker1").setSelection(3, 2);
      editor_.keys(minutes);
    }
    editor_.press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre(refused("Lunes", noTime + shown)));
    EXPECT_EQ(editor_.focused(), "DTPicker1");
    editor_.press(Qt::Key_Escape);
  }
  EXPECT_EQ(columnsOf("NUM", ""), before);

  master_.click("Modificar");
  // The limits themselves are accepted: a rate of exactly 100 and a prize of 0.
  editor_.type("comision_pares", "100").type("sencillo_pares", "0").type("DTPicker1", "07:05:00");
  // Three steps down from 02:00:02 pass 01 and 00 and wrap round to 23, leaving minutes and
  // seconds alone.
  editor_.focus("DTPicker2").press(Qt::Key_Down).press(Qt::Key_Down).press(Qt::Key_Down);
  editor_.press(Qt::Key_Return);
  EXPECT_THAT(messages(), ElementsAre(kExito));
  EXPECT_EQ(value("SELECT comispar, sencillo_par, p_ter_1, hora_1, hora_2 FROM loterias"),
            "100|0|0|07:05:00|23:00:02");
}

// A commission of 150 already in the row stops a save in which just the name was typed. The
// message has to name that field, since nothing the operator entered explains the refusal.
TEST_F(LotteriesTest, StoredTermThatTheEditorHidesIsNamedWhenItStopsASave) {
  insertNumberLottery();
  sql("UPDATE loterias SET comi_tri = 150");
  option("Command12");
  master_.click("Modificar");
  editor_.type("Text2", "Otro nombre").click("Grabar");
  EXPECT_THAT(messages(), ElementsAre("El valor de \"Comisión Triple\" no puede ser mayor de 100"));
  EXPECT_TRUE(editor_.isOpen());
  EXPECT_EQ(value("SELECT desc_lot FROM loterias"), "Numeros");
}

TEST_F(LotteriesTest, ActlotRefusesNegativeAmountsAndRatesOrTaxesAboveOneHundred) {
  insertNumberLottery();
  const QString before = value("SELECT l::text FROM loterias l");
  // Positions within actlot()'s list of amounts, not column numbers. These five have an upper
  // limit of 100 as well as the lower one of 0.
  const int rates[] = {2, 6, 12, 13, 23};  // comi_digito, comispar, comi_tri, comi_ter, impuesto
  for (const auto& [mode, code] : {std::pair{"1", "NEW"}, std::pair{"2", "NUM"}}) {
    for (int index = 0; index < 24; ++index) {
      EXPECT_EQ(actlot(mode, code, index, "-0.001"), "1") << mode << index;
    }
    for (const int index : rates) EXPECT_EQ(actlot(mode, code, index, "100.001"), "1") << index;
  }
  EXPECT_EQ(value("SELECT l::text FROM loterias l"), before);
  // Accepting the same call with no odd amount shows that the refusals above came from the amount
  // at `index`. Then 100 and 0 are accepted as the limits. The addition comes last because it
  // leaves a second lottery in the table.
  EXPECT_EQ(actlot("2", "NUM", -1, {}), "0");
  for (const int index : rates) EXPECT_EQ(actlot("2", "NUM", index, "100"), "0");
  EXPECT_EQ(actlot("1", "NEW", 0, "0"), "0");
}

TEST_F(LotteriesTest, ActlotTakesAnEmptyOrARealClosingTime) {
  insertNumberLottery();
  const QString before = value("SELECT l::text FROM loterias l");
  for (const char* time : {"99:99:99", "abc", "24:00:00", "12:60:00", "12:30:60", "-1:00:00",
                           "13:00:00 p.m.", "1:00:00:00"}) {
    for (const auto& [mode, code] : {std::pair{"1", "NEW"}, std::pair{"2", "NUM"}}) {
      EXPECT_EQ(actlot(mode, code, -1, {}, time), "1") << mode << time;
    }
  }
  EXPECT_EQ(value("SELECT l::text FROM loterias l"), before);
  // Accepted times are stored as they were written, so "17:30" gets no seconds and "05:30:00 p.m."
  // is not turned into 24 hours. Thursday, at position 3 of the list, is column hora_4.
  for (const char* time : {"", "00:00:00", "23:59:59", "7:05:00", "17:30", "05:30:00 p.m."}) {
    EXPECT_EQ(actlot("2", "NUM", -1, {}, time), "0") << time;
    EXPECT_EQ(value("SELECT hora_4 FROM loterias"), time);
  }
}

TEST_F(LotteriesTest, RefusedSaveChangesNothingAndStaysOpen) {
  const QString shortCode = "El código de la loteria debe tener 3 caracteres";
  const QString badAmount = "El valor de \"Premio\" no es un monto válido";
  insertNumberLottery();
  option("Command12");
  master_.click("Nuevo");
  editor_.click("Check9");
  // A blank does not count towards the three characters, wherever it stands. "num" collides with
  // the stored NUM despite its case. The last prize is all digits but has sixteen of them, which
  // is too large.
  const QList<std::array<QString, 3>> cases{
      {"AB", "", shortCode},   {"AB ", "1", shortCode},  {"A B", "1", shortCode},
      {"num", "1", kProblema}, {"ABC", "3x", badAmount}, {"ABC", "1000000000000000", badAmount}};
  for (const auto& [code, prize, message] : cases) {
    editor_.type("Text1", code).type("sencillo_pares", prize).click("Grabar");
    EXPECT_THAT(messages(), ElementsAre(message));
    EXPECT_EQ(editor_.text("sencillo_pares"), prize);
  }
  editor_.press(Qt::Key_Escape);
  EXPECT_THAT(master_.rows(), ElementsAre("NUM|Numeros"));

  master_.click("Modificar");
  // The row disappears while the editor is open on it, so the update finds nothing to change and
  // must report a problem, not success.
  sql("DELETE FROM loterias");  // by another desk
  editor_.click("Grabar");
  EXPECT_THAT(messages(), ElementsAre(kProblema));
}

TEST_F(LotteriesTest, DeleteTakesParametersAlongButNeverHistory) {
  sql(R"(INSERT INTO loterias (cod_lot) VALUES ('AAA'), ('BBB'), ('CCC');
         INSERT INTO vendedor (codvendedor) VALUES ('V');
         INSERT INTO ven_lot (codvendedor, cod_lot) SELECT 'V', cod_lot FROM loterias;
         INSERT INTO bloqueos (cod_lot, numero_bloq) SELECT cod_lot, '12' FROM loterias;
         INSERT INTO premiar (cod_lot, fechapremio) VALUES ('BBB', current_date))");
  // The ticket ties up AAA and the result in premiar ties up BBB. CCC has nothing but its rows in
  // ven_lot and bloqueos, so it alone can be deleted.
  sell("V", {"AAA 12 10"});
  option("Command12");
  master_.click("Eliminar").select(1).click("Eliminar").select(2);

  // Sends the right click straight to the grid's viewport to see the menu appear. The menu is then
  // closed and its delete action triggered by object name, which needs no screen position.
  QWidget* rows = master_.get<ui::Grid>("DataGrid1").viewport();
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, {}, {});
  QCoreApplication::sendEvent(rows, &rightClick);
  ASSERT_TRUE(master_.shows("mnuespacio"));
  master_.get<QMenu>("mnuespacio").close();
  master_.window().findChild<QAction*>("mnuelimina")->trigger();

  const QString inUse =
      "No se puede eliminar la Lotería: hay tickets, resultados, saldos o dupletas que la llevan";
  EXPECT_THAT(messages(), ElementsAre(kQuestion, inUse, kQuestion, inUse, kQuestion, kExito));
  EXPECT_EQ(master_.text("Text1"), "AAA");
  EXPECT_THAT(sql("SELECT cod_lot FROM ven_lot UNION ALL SELECT cod_lot FROM bloqueos ORDER BY 1"),
              ElementsAre("AAA", "AAA", "BBB", "BBB"));
  // The refused deletion must also leave AAA's accumulated 10 in place. PostgreSQL folds the
  // unquoted table name to lower case.
  EXPECT_EQ(value("SELECT monto_normal FROM acumuAAAAAAAAA"), "10");
}

TEST_F(LotteriesTest, F5HandsOverTheCurrentLotteryAndTheListComesBackToIt) {
  // A minimal window registered as Form46, with the code it was handed as its title, so the test
  // can read which lottery arrived.
  struct Parameters : Ventana {
    Parameters(Sesion& sesion, const db::Record& lottery)
        : Ventana(sesion, "Form46", lottery["cod_lot"].text()) {
      setContent(grid());
    }
  };
  sesion().ventanas.registrar<Parameters>("Form46");
  sql("INSERT INTO loterias (cod_lot) VALUES ('AAA'), ('BBB'), ('CCC')");
  option("Command12");
  const Screen parameters("Form46");
  master_.select(2).press(Qt::Key_F5);
  EXPECT_EQ(parameters.title(), "CCC");
  master_.select(1).click("Command1");
  EXPECT_EQ(parameters.title(), "BBB");
  // Row 0 is selected after BBB was handed over. On the return to the list, BBB has to be current
  // again.
  master_.select(0);
  parameters.activate();
  EXPECT_EQ(master_.activate().text("Text1"), "BBB");
}

TEST_F(LotteriesTest, AnimalFieldsAreTabbedUpwardsAfterTheButtons) {
  insertNumberLottery();
  option("Command12");
  master_.click("Modificar");
  editor_.click("Check9").focus("Grabar");
  QStringList visited;
  for (int step = 0; step < 7; ++step) {
    const QString name = editor_.press(Qt::Key_Tab).focused();
    const auto* box = qobject_cast<QLineEdit*>(&editor_.get(name));
    // An asterisk marks a text box whose content is selected on arrival, so that typing replaces
    // it. For a button the cast gives null and no mark is added.
    visited << name + (box && box->hasSelectedText() ? "*" : "");
  }
  EXPECT_THAT(visited, ElementsAre("Cancelarcam", "Check9", "sencillo_pares*", "comision_pares*",
                                   "Min_pares*", "lim_num_a", "Text2*"));
}

TEST_F(LotteriesTest, UnlockedBoxesSaveASpecialPlay) {
  option("Command12");
  auto& window = dynamic_cast<MaestroLoterias&>(master_.window());
  // Calls the window's own methods, since the boxes are unlocked here without going through the
  // editor.
  window.mostrarBotones(false);
  window.abrirJugadas();
  EXPECT_TRUE(Screen("form2").isOpen());
  master_.type("Text1", "ZO").type("Text2", "Zodiacal");
  // Modifying comes first, while no play is stored, and must fail without writing a row. The same
  // boxes then serve for the addition, after which the buttons are back.
  window.guardarJugada(Modo::Modificar);
  window.guardarJugada(Modo::Agregar);
  EXPECT_THAT(messages(), ElementsAre(kProblema, "Se Agrego perfectamente ZO"));
  EXPECT_EQ(value("SELECT * FROM jugadas"), "ZO|Zodiacal");
  EXPECT_TRUE(master_.shows("Nuevo"));
}

TEST_F(Gallery, Lotteries) {
  const Screen master = open("Form5").photograph().click("Modificar");
  Screen("Form9").photograph().close();
  master.select(3).click("Nuevo");
  Screen("Form9").photograph("numeros").close();
  master.close();
  // Changed while the list is closed, so that the reopened one reads the unreadable time and the
  // editor is pictured with its blank mask.
  sql("UPDATE loterias SET hora_3 = '99:99:99'");
  open("Form5").click("Modificar");
  Screen("Form9").photograph("hora_ilegible");
}

}  // namespace
}  // namespace quimbara::test
