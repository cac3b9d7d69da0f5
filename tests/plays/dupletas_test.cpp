#include "support/house.h"

namespace quimbara::test {
namespace {

class DupletasTest : public EmptyHouseTest {
 protected:
  void SetUp() override {
    EmptyHouseTest::SetUp();
    sql("INSERT INTO loterias (cod_lot, desc_lot) VALUES ('AAA', 'Una'), ('BBB', 'Otra')");
  }

  const Screen master_{"DUP00001"};
  const Screen editor_{"dup00002"};
};

TEST_F(DupletasTest, IsAddedChangedAndDeleted) {
  open("DUP00001").click("Nuevo");
  editor_.type("Text1", "  x").type("Text2", "mañana").type("Text33", "5");
  editor_.pick("Combo1", "BBB").pick("Combo5", "AAA").click("Check7");
  editor_.type("limite", "500").type("comision", "12.5").type("premio", "80,25");
  editor_.focus("DTPicker7").keys("141500").press(Qt::Key_Return);
  EXPECT_EQ(value("SELECT cod_dup, desc_dup, cod_lot1, cod_lot2, minimo, limite, comision, premio,"
                  " factor, dia_6, dia_7, hora_6, hora_7, estado, cerrada, impuesto FROM dupletas"),
            "X|MAÑANA|BBB|AAA|0|500|12,5|80,25|1|N|S|23:59:59|14:15:00|A|N|0");
  EXPECT_EQ(master_.text("Loteria1"), "BBB - Otra");

  const QString rest = "SELECT to_jsonb(d) - 'minimo' FROM dupletas d";
  const QString before = value(rest);
  master_.press(Qt::Key_Return);
  EXPECT_FALSE(editor_.enabled("Text1") || editor_.shows("Combo1"));
  editor_.type("minimo", "2").click("Grabar");
  EXPECT_EQ(master_.text("minimo"), "2");
  EXPECT_EQ(value(rest), before);

  master_.click("Eliminar");
  EXPECT_THAT(messages(), ElementsAre(kExito, kExito, Has("Eliminar"), kExito));
  EXPECT_THAT(master_.rows(), IsEmpty());
  EXPECT_EQ(master_.text("Text1") + master_.text("Loteria1"), "");
  EXPECT_THAT(sql("SELECT accion FROM bitacora WHERE descripcion = 'Dupleta X' ORDER BY id"),
              ElementsAre("AGREGAR", "MODIFICAR", "ELIMINAR"));
}

TEST_F(DupletasTest, AdditionStartsFromTheOneShownAndNeedsANewCodeAndTwoLotteries) {
  sql("INSERT INTO dupletas (cod_dup, cod_lot1, cod_lot2, premio, hora_3)"
      "VALUES ('OLD', 'AAA', 'BBB', 90, '05:30:00 p.m.')");
  open("DUP00001").click("Nuevo");
  editor_.type("Text1", "NE").click("Grabar").type("Text1", "NEW").click("Grabar");
  EXPECT_THAT(messages(), ElementsAre(Has("3 caracteres"), Has("Misma Loteria")));
  editor_.pick("Combo1", "AAA").click("Grabar").pick("Combo5", "BBB");
  editor_.type("Text1", "   ").click("Grabar").type("Text1", "old").click("Grabar");
  editor_.type("Text1", "NEW").click("Grabar");
  EXPECT_THAT(messages(), ElementsAre(kProblema, kProblema, kProblema, kExito));
  EXPECT_THAT(sql("SELECT cod_dup, premio, hora_3 FROM dupletas ORDER BY 1"),
              ElementsAre("NEW|90|17:30:00", "OLD|90|05:30:00 p.m."));

  sql("DELETE FROM dupletas WHERE cod_dup = 'NEW'");  // by another desk
  master_.click("Eliminar");
  EXPECT_THAT(messages(), ElementsAre(Has("Eliminar"), kProblema));
  EXPECT_EQ(master_.text("Text1"), "OLD");
}

TEST_F(DupletasTest, NegativeAmountsRatesAboveOneHundredAndImpossibleTimesAreRefused) {
  sql("INSERT INTO dupletas (cod_dup, cod_lot1, cod_lot2, premio) VALUES ('OLD', 'AAA', 'BBB', "
      "90)");
  const QString before = value("SELECT d::text FROM dupletas d");
  open("DUP00001");
  const struct {
    QString control, text, message;
  } cases[] = {
      {"premio", "-80", "El valor de \"Premio\" no puede ser negativo"},
      {"factor", "-1", "El valor de \"Factor\" no puede ser negativo"},
      {"comision", "101", "El valor de \"Comision  Vta\" no puede ser mayor de 100"},
      {"DTPicker7", "25:00:00", "El valor de \"Domingo\" no es una hora válida: 25:00:00"},
  };
  for (const auto& [control, text, message] : cases) {
    master_.click("Modificar");
    editor_.type(control, text).click("Grabar");
    EXPECT_THAT(messages(), ElementsAre(message));
    EXPECT_EQ(editor_.text(control), text);
    editor_.press(Qt::Key_Escape);
  }
  EXPECT_EQ(value("SELECT d::text FROM dupletas d"), before);

  // At the procedure: factor, limit, commission, minimum and prize, in its order.
  const QString call = "SELECT act_dupleta('OLD', 'AAA', 'BBB', 'X', %1, " +
                       QStringList(7, "'S'").join(", ") + ", " +
                       QStringList(7, "'20:00:00'").join(", ") + ", 'A', 'N', '0', '2')";
  for (const QString amounts : {"-1, 1, 1, 1, 1", "1, -1, 1, 1, 1", "1, 1, -0.001, 1, 1",
                                "1, 1, 1, -1, 1", "1, 1, 1, 1, -1", "1, 1, 100.001, 1, 1"}) {
    EXPECT_EQ(value(call.arg(amounts)), "1") << amounts.toStdString();
  }
  EXPECT_EQ(value("SELECT d::text FROM dupletas d"), before);
  EXPECT_EQ(value(call.arg("0, 0, 100, 0, 0")), "0");
}

TEST_F(Gallery, Dupletas) {
  const Screen master = open("DUP00001").photograph().click("Modificar");
  Screen("dup00002").photograph().close();
  master.click("Nuevo");
  Screen("dup00002").pick("Combo1", "LLA").photograph("nueva");
}

}  // namespace
}  // namespace quimbara::test
