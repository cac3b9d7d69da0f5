/*
 * Runs the list and the editor of dupletas as an operator would and compares the messages, the
 * fields shown and the stored rows. The list opens the editor for an addition or a change, and
 * saving there writes the row and refreshes the list. messages() hands over what was said since it
 * was last read, so the order of steps and checks matters. The limits on amounts and times are
 * tested twice, in the window and in a direct call of the procedure act_dupleta.
 */
#include "support/house.h"

namespace quimbara::test {
namespace {

class DupletasTest : public EmptyHouseTest {
 protected:
  void SetUp() override {
    EmptyHouseTest::SetUp();
    // Two lotteries are the fewest that will do, since a dupleta with the same one twice is
    // refused.
    sql("INSERT INTO loterias (cod_lot, desc_lot) VALUES ('AAA', 'Una'), ('BBB', 'Otra')");
  }

  const Screen master_{"DUP00001"};
  const Screen editor_{"dup00002"};
};

TEST_F(DupletasTest, IsAddedChangedAndDeleted) {
  open("DUP00001").click("Nuevo");
  // The code is trimmed and put in capitals, "  x" becoming X, and so is the description. The 5 in
  // Text33 is accepted but not stored: impuesto stays 0 below.
  editor_.type("Text1", "  x").type("Text2", "mañana").type("Text33", "5");
  editor_.pick("Combo1", "BBB").pick("Combo5", "AAA").click("Check7");
  editor_.type("limite", "500").type("comision", "12.5").type("premio", "80,25");
  // The six digits fill the time field without their colons, and Return saves.
  editor_.focus("DTPicker7").keys("141500").press(Qt::Key_Return);
  EXPECT_EQ(value("SELECT cod_dup, desc_dup, cod_lot1, cod_lot2, minimo, limite, comision, premio,"
                  " factor, dia_6, dia_7, hora_6, hora_7, estado, cerrada, impuesto FROM dupletas"),
            "X|MAÑANA|BBB|AAA|0|500|12,5|80,25|1|N|S|23:59:59|14:15:00|A|N|0");
  EXPECT_EQ(master_.text("Loteria1"), "BBB - Otra");

  // The whole row but for the one column about to change, so that comparing it shows that the
  // change touched nothing else.
  const QString rest = "SELECT to_jsonb(d) - 'minimo' FROM dupletas d";
  const QString before = value(rest);
  master_.press(Qt::Key_Return);
  // In a change the code is locked and the first lottery's list is hidden; an addition offers
  // both.
  EXPECT_FALSE(editor_.enabled("Text1") || editor_.shows("Combo1"));
  editor_.type("minimo", "2").click("Grabar");
  EXPECT_EQ(master_.text("minimo"), "2");
  EXPECT_EQ(value(rest), before);

  master_.click("Eliminar");
  // Two saves, the question before the deletion, and its success.
  EXPECT_THAT(messages(), ElementsAre(kExito, kExito, Has("Eliminar"), kExito));
  EXPECT_THAT(master_.rows(), IsEmpty());
  EXPECT_EQ(master_.text("Text1") + master_.text("Loteria1"), "");
  EXPECT_THAT(sql("SELECT accion FROM bitacora WHERE descripcion = 'Dupleta X' ORDER BY id"),
              ElementsAre("AGREGAR", "MODIFICAR", "ELIMINAR"));
}

TEST_F(DupletasTest, AdditionStartsFromTheOneShownAndNeedsANewCodeAndTwoLotteries) {
  // The closing time is stored in the twelve-hour form on purpose: the copy made from this row
  // must hold 17:30:00, while the row itself stays as it is.
  sql("INSERT INTO dupletas (cod_dup, cod_lot1, cod_lot2, premio, hora_3)"
      "VALUES ('OLD', 'AAA', 'BBB', 90, '05:30:00 p.m.')");
  open("DUP00001").click("Nuevo");
  // NE is refused for its length. NEW then fails because the two lotteries do not differ yet: they
  // are not taken over from the row shown, although the prize of 90 is.
  editor_.type("Text1", "NE").click("Grabar").type("Text1", "NEW").click("Grabar");
  EXPECT_THAT(messages(), ElementsAre(Has("3 caracteres"), Has("Misma Loteria")));
  editor_.pick("Combo1", "AAA").click("Grabar").pick("Combo5", "BBB");
  // A blank code is refused, and so is "old", which counts as the existing OLD whatever its case.
  editor_.type("Text1", "   ").click("Grabar").type("Text1", "old").click("Grabar");
  editor_.type("Text1", "NEW").click("Grabar");
  EXPECT_THAT(messages(), ElementsAre(kProblema, kProblema, kProblema, kExito));
  EXPECT_THAT(sql("SELECT cod_dup, premio, hora_3 FROM dupletas ORDER BY 1"),
              ElementsAre("NEW|90|17:30:00", "OLD|90|05:30:00 p.m."));

  // The list still shows NEW, so the deletion asks first and fails afterwards; the list then moves
  // to OLD.
  sql("DELETE FROM dupletas WHERE cod_dup = 'NEW'");  // by another desk
  master_.click("Eliminar");
  EXPECT_THAT(messages(), ElementsAre(Has("Eliminar"), kProblema));
  EXPECT_EQ(master_.text("Text1"), "OLD");
}

TEST_F(DupletasTest, AnUnreadableClosingTimeIsShownSoAndAskedForBeforeARename) {
  sql("INSERT INTO dupletas (cod_dup, cod_lot1, cod_lot2, hora_7) VALUES ('OLD', 'AAA', 'BBB', "
      "'abc')");
  open("DUP00001").click("Modificar");
  // A stored time that cannot be read appears as an empty field, not as some valid time that a
  // save would then store unnoticed.
  EXPECT_EQ(editor_.get<QLineEdit>("DTPicker7").displayText(), "__:__:__");
  editor_.type("Text2", "otra").click("Grabar");
  EXPECT_THAT(messages(),
              ElementsAre("El valor guardado de \"Domingo\" no es una hora válida: abc. Escriba "
                          "la hora"));
  // The refused save wrote nothing, not even the new description.
  EXPECT_EQ(value("SELECT desc_dup, hora_7 FROM dupletas"), "|abc");

  // Half typed, then whole.
  editor_.focus("DTPicker7").keys("1").click("Grabar");
  EXPECT_THAT(messages(), ElementsAre("El valor de \"Domingo\" no es una hora válida: 1_:__:__"));
  // Focusing the field again starts at its first digit, so the 2 replaces the 1 left there:
  // 21:00:00.
  editor_.focus("DTPicker7").keys("210000").click("Grabar");
  EXPECT_THAT(messages(), ElementsAre(kExito));
  EXPECT_EQ(value("SELECT desc_dup, hora_7 FROM dupletas"), "OTRA|21:00:00");
}

TEST_F(DupletasTest, NegativeAmountsRatesAboveOneHundredAndImpossibleTimesAreRefused) {
  sql("INSERT INTO dupletas (cod_dup, cod_lot1, cod_lot2, premio) VALUES ('OLD', 'AAA', 'BBB', "
      "90)");
  // The row as one text, to show after all the refusals that no column changed.
  const QString before = value("SELECT d::text FROM dupletas d");
  open("DUP00001");
  const struct {
    QString control, text, message;
  } cases[] = {
      {"premio", "-80", "El valor de \"Premio\" no puede ser negativo"},
      {"factor", "-1", "El valor de \"Factor\" no puede ser negativo"},
      {"comision", "101", "El valor de \"Comision  Vta\" no puede ser mayor de 100"},
      // Never stored, and still kept as typed or refused by name.
      {"Text33", "1e2", "El valor de \"% Imp. Operadora\" no es un monto válido"},
      {"Text33", "100,5", "El valor de \"% Imp. Operadora\" no puede ser mayor de 100"},
      {"Text33", "-1", "El valor de \"% Imp. Operadora\" no puede ser negativo"},
      {"DTPicker7", "25:00:00", "El valor de \"Domingo\" no es una hora válida: 25:00:00"},
  };
  for (const auto& [control, text, message] : cases) {
    master_.click("Modificar");
    editor_.type(control, text).click("Grabar");
    EXPECT_THAT(messages(), ElementsAre(message));
    // A refused save leaves the editor open with the text as typed; Escape then leaves it without
    // saving.
    EXPECT_EQ(editor_.text(control), text);
    editor_.press(Qt::Key_Escape);
  }
  // A digit over the hours leaves the second blank.
  master_.click("Modificar");
  // The field held 23:59:59. Typing 1 over the first digit clears the second, and the half-filled
  // hour is refused.
  editor_.focus("DTPicker7").keys("1").press(Qt::Key_Return);
  EXPECT_THAT(messages(), ElementsAre("El valor de \"Domingo\" no es una hora válida: 1_:59:59"));
  editor_.press(Qt::Key_Escape);
  EXPECT_EQ(value("SELECT d::text FROM dupletas d"), before);

  // At the procedure: factor, limit, commission, minimum and prize, in its order.
  const QString call = "SELECT act_dupleta('OLD', 'AAA', 'BBB', 'X', %1, " +
                       QStringList(7, "'S'").join(", ") + ", " +
                       QStringList(7, "'20:00:00'").join(", ") + ", 'A', 'N', '0', '2')";
  for (const QString amounts : {"-1, 1, 1, 1, 1", "1, -1, 1, 1, 1", "1, 1, -0.001, 1, 1",
                                "1, 1, 1, -1, 1", "1, 1, 1, 1, -1", "1, 1, 100.001, 1, 1"}) {
    // The procedure answers 1 when it refuses and 0 when it has stored the row.
    EXPECT_EQ(value(call.arg(amounts)), "1") << amounts.toStdString();
  }
  EXPECT_EQ(value("SELECT d::text FROM dupletas d"), before);
  // The limits themselves are allowed: zero for four of the amounts and 100 for the commission.
  EXPECT_EQ(value(call.arg("0, 0, 100, 0, 0")), "0");

  // Sunday's closing time, for a real time of day or none.
  const QString sunday = "SELECT act_dupleta('OLD', 'AAA', 'BBB', 'X', 1, 1, 1, 1, 1, " +
                         QStringList(7, "'S'").join(", ") + ", " +
                         QStringList(6, "'20:00:00'").join(", ") + ", '%1', 'A', 'N', '0', '2')";
  // Read again, because the accepted call above changed the row.
  const QString stored = value("SELECT d::text FROM dupletas d");
  // 24:00:00 is no time of day here, so 23:59:59 is the latest closing time; a sixtieth second is
  // refused too.
  for (const char* time : {"99:99:99", "abc", "24:00:00", "20:5:60"}) {
    EXPECT_EQ(value(sunday.arg(time)), "1") << time;
  }
  EXPECT_EQ(value("SELECT d::text FROM dupletas d"), stored);
  for (const char* time : {"", "00:00:00", "23:59:59"}) {
    EXPECT_EQ(value(sunday.arg(time)), "0") << time;
    // An accepted time is stored as given, and an empty one stays empty.
    EXPECT_EQ(value("SELECT hora_7 FROM dupletas"), time);
  }
}

TEST_F(Gallery, Dupletas) {
  const Screen master = open("DUP00001").photograph().click("Modificar");
  // The editor has to be closed before the list is used again for a new dupleta.
  Screen("dup00002").photograph().close();
  master.click("Nuevo");
  Screen("dup00002").pick("Combo1", "LLA").photograph("nueva");
}

}  // namespace
}  // namespace quimbara::test
