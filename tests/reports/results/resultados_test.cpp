/*
 * Compares the seller results of one set of sales across the HTML table in Form15 and the text
 * reports in Form24. The fixture sells under several commission rates, and run() and table() bring
 * each output into a form that can be compared. Text reports are called as methods of
 * ResultadosVendedores on the open window, so that window must be open and its criteria set before
 * run(). The reports round, group and pick rates in different ways, which is why the same sales
 * give different figures from one test to the next.
 */
#include "reports/results/resultados_vendedores.h"
#include "support/house.h"

namespace quimbara::test {
namespace {

// 00001 heads 00003; 00002 is on his own. AAA has a special-play row, BBB only the seller's.
class SellerResultsTest : public EmptyHouseTest {
 protected:
  void SetUp() override {
    EmptyHouseTest::SetUp();
    // 00001 has a rate of 12 of his own for one-digit plays in AAA instead of 5. Special plays
    // have separate rates for each seller, such as 8 for three digits of 00003 in AAB.
    sql(R"(INSERT INTO loterias (cod_lot, desc_lot, comi_ter, comi_tri, comi_digito)
           VALUES ('AAA', 'La de la mañana', 10, 20, 5), ('AAB', 'Tarde', 10, NULL, NULL);
           INSERT INTO vendedor (codvendedor, nombre_vend, perteneceal)
           VALUES ('00001', 'Jefe', ''), ('00002', 'Solo', NULL), ('00003', 'Miembro', '00001');
           INSERT INTO jugadas VALUES ('ZO');
           INSERT INTO ven_lot (codvendedor, cod_lot, comi_digito) VALUES ('00001', 'AAA', 12);
           INSERT INTO lotespec (cod_lot, especial) VALUES ('AAA', 'ZO');
           INSERT INTO vendespec (codvendedor, cod_lot, especial, comi_ter, comi_tri)
           VALUES ('00001', 'AAA', 'ZO', 5, 5), ('00003', 'AAB', 'ZO', 5, 8))");
    sell("00001", {"AAA 12 1234.5", "AAA 1 100", "AAA 12 200 ZO 01", "AAA 123 0.5", "AAA 0102 7"});
    sell("00003", {"AAA 12 300", "AAB 123 1000 ZO 01"});
    sell("00002", {"AAA 12 50"});
    // This ticket is void at once. At 18000 it would stand out in any total that took it in.
    sql("SELECT muestra.anular('00002', '" + sell("00002", {"AAA 12 9000", "AAB 12 9000"}) + "')");
    sql("UPDATE tickdeta SET montopremio = 700 WHERE monto = 1234.5");
    // The operator logs in after the rows are stored.
    logIn();
  }

  // The lines of the text window, without its rules.
  QStringList run(void (ResultadosVendedores::*report)(), const QString& window = "Form25") {
    (dynamic_cast<ResultadosVendedores&>(Screen(window).window()).*report)();
    // Pending events have to run before the text window can be looked for.
    settle();
    // A report that was refused opens no text window, so the result is an empty list.
    if (!Screen("Form24").isOpen()) return {};
    return Screen("Form24").items("List1").filter(QRegularExpression("^(?![=-]{80})"));
  }
  // Runs of white space become one blank and the headings are cut off, where 14 is the length of
  // the text searched for. The table can then be compared as one line.
  static QString table() {
    const QString text = Screen("Form15").text("WebBrowser1").simplified();
    return text.mid(text.indexOf("PREMIOS TOTAL ") + 14);
  }
};

TEST_F(SellerResultsTest, LotteryReportKeepsTheCommissionOfTheSaleAndFollowsTheCriteria) {
  // The rate is raised only after the sales. The 50,00 of 00002 must still earn 5,00, at the 10 %
  // in force when it was sold.
  sql("UPDATE loterias SET comi_ter = 50");
  option("Command20");
  const Screen window = Screen("Form25").click("Command1");
  EXPECT_EQ(table(),
            "AAA - La de la mañana 00001 - Jefe 1.542,00 145,55 700,00 696,45 "
            "AAA - La de la mañana 00002 - Solo 50,00 5,00 0,00 45,00 "
            "AAA - La de la mañana 00003 - Miembro 300,00 30,00 0,00 270,00 "
            "AAB - Tarde 00003 - Miembro 1.000,00 80,00 0,00 920,00 "
            "TOTAL GENERAL ===========> 2.892,00 260,55 700,00 1.931,45");

  window.pick("ELGRUPO", "00001").pick("LALOTERIA", "AAA").click("Command1");
  EXPECT_THAT(window.items("VEND_HASTA"), ElementsAre("00001 - Jefe", "00003 - Miembro"));
  // The group is 00001 with 00003: 1542 + 300.
  EXPECT_THAT(table(), Has("===========> 1.842,00"));

  open("reporfiscal").pick("Combo1", "3").pick("VEND_HASTA", "00002").click("Command1");
  // Type 3 leaves only the one-digit play of 100 with its 12 % commission.
  EXPECT_THAT(table(), Has("===========> 100,00 12,00"));
  window.type("LALOTERIA", "ZZZ").click("Command1");
  EXPECT_THAT(messages(), ElementsAre(Has("No hay datos Para Procesar")));
}

TEST_F(SellerResultsTest, DetailedTextReportUsesItsOwnRatesAndRounding) {
  const Screen window = open("Form25");
  EXPECT_THAT(run(&ResultadosVendedores::rptdetallado), IsEmpty());
  // A period that starts before the first data or ends after the last is refused, each with its
  // own message.
  window.setDate("Desdes", today().addDays(-1));
  run(&ResultadosVendedores::rptdetallado);
  window.setDate("Desdes", today()).setDate("Hastas", today().addDays(1));
  run(&ResultadosVendedores::rptporloteria);
  EXPECT_THAT(messages(), ElementsAre("NO HAY VENDEDORES SELECCIONADOS", Has("datos DESDE esta"),
                                      Has("datos HASTA esta")));

  // The lottery picked here does not bear on the detailed report, which still lists AAA.
  window.setDate("Hastas", today()).pick("VEND_HASTA", "00001").pick("LALOTERIA", "AAB");
  const QString lottery = QString("AAA - La de la m").leftJustified(40);
  const QString columns = "\t\t\t\tVenta\tPremios\tComis\t TOTAL ";
  // Totals are rounded from exact sums that include the three-digit play of 0,50, which has no
  // line of its own: the commission is 12 + 123,45 + 0,10 = 135,55, shown as 136. The special
  // play, Te2, earns none in this report.
  const QString total = "\t\t\t\t1535\t700\t136\t699";
  EXPECT_THAT(
      run(&ResultadosVendedores::rptdetallado).mid(3),
      ElementsAre("Vendedor : 00001 Jefe", "Loteria\t\t\tTi\tVenta\tPremios\tComis\tTOTAL ",
                  lottery + "\t\t Dg\t100\t0\t12\t88", lottery + "\t Te\t1.235\t700\t123\t411",
                  lottery + "\tTe2\t200\t0\t0\t200", "Tot:" + total, "",
                  "\tTotal Vendedor 00001 Jefe Bs.", columns, total, "", "\tTOTALES REPORTADOS Bs.",
                  columns, total));
}

TEST_F(SellerResultsTest, TextReportByLotteryListsEverySeller) {
  open("Form25").pick("LALOTERIA", "AAB");
  const auto seller = [](const QString& name) { return name.leftJustified(40) + "\t\t"; };
  // Sellers without sales in the lottery keep a line of zeros.
  EXPECT_THAT(
      run(&ResultadosVendedores::rptporloteria).mid(3),
      ElementsAre("Loteria: AAB Tarde", Has("Vendedor\t"), seller("00001 - Jefe") + "0\t0\t0\t0",
                  seller("00002 - Solo") + "0\t0\t0\t0",
                  seller("00003 - Miembro") + "1000\t0\t80\t920", "TOTALES LOTERIA : AAB Tarde",
                  "\t\t\t\t1000\t0\t80\t920", "\t\t\t\t1000\t0\t80\t920"));
}

TEST_F(SellerResultsTest, TotalsReportsCloseEveryLotteryAndLoseNoRow) {
  const Screen window = open("reporfiscal");
  const auto figures = [this](auto report) {
    // The heading lines are dropped and each pair of tabs becomes a bar, so an empty cell shows as
    // two bars in a row.
    return run(report, "reporfiscal").mid(4).replaceInStrings("\t\t", "|");
  };
  EXPECT_THAT(figures(&ResultadosVendedores::rptresumidovendeLOTERIA99),
              ElementsAre("LOTERIA: AAA La de la mañana", "TIPO|VENTAS|Comisión|Premios|Total",
                          "Jefe\t1.542|146|700|696", "Solo\t50|5||45", "Miembro\t300|30||270",
                          "TOTALES |1.892|181|700|1.011", "", "LOTERIA: AAB Tarde", Has("TIPO"),
                          "Miembro\t1.000|80||920", "TOTALES |1.000|80||920",
                          "TOTALES |2.892|261|700|1.931"));
  // Here sellers are grouped by their head. 00001 has an empty head and 00002 a null one; both
  // fall into the same unnamed row, 1542 + 50 = 1.592.
  EXPECT_THAT(
      figures(&ResultadosVendedores::rptresumidovendeLOTERIAojo),
      ElementsAre("LOTERIA: AAA La de la mañana", Has("TIPO|\tVENTAS"), "Miembro|300|30||270",
                  "|1.592|151|700|741", "TOTALES G|1.892|181|700|1.011", "", "LOTERIA: AAB Tarde",
                  Has("TIPO|VENTAS"), "Miembro|1.000|80||920", "TOTALES N|1.000|80||920",
                  "TOTALES T|2.892|261|700|1.931"));

  window.pick("Combo1", "4").pick("LALOTERIA", "AAB");
  EXPECT_THAT(
      figures(&ResultadosVendedores::rptresumidovendeLOTERIAojo),
      ElementsAre("LOTERIA: AAB TardeModo :4.- Trip. Especial", Has("TIPO"), "Jefe|1.000|80||920",
                  "TOTALES G|1.000|80||920", "TOTALES T|1.000|80||920"));
  // AAB has no sale of type 1, so the report gives a message and no text.
  window.pick("Combo1", "1");
  EXPECT_THAT(figures(&ResultadosVendedores::rptresumidovendeLOTERIAojo), IsEmpty());
  EXPECT_THAT(messages(), ElementsAre(Has("No hay datos Para Procesar")));
}

TEST(DemoRecordset, HasItsItemsPricedOut) {
  const db::Recordset items = texto::recordset_demo();
  ASSERT_EQ(items.size(), 120);
  EXPECT_EQ(items[119]["ID"].text(), "PID00119");
  // The subtotal is read by name and its two factors by position, so the order of the columns
  // matters too.
  EXPECT_EQ(items[7]["Sub Total"].decimal(), items[7][2].decimal() * items[7][3].decimal());
}

TEST_F(Gallery, SellerResults) {
  open("reporfiscal").photograph();
  const Screen window = open("Form25").setDate("Desdes", today().addDays(-7)).photograph();
  window.pick("ELGRUPO", "00005").click("Command1");
  Screen("Form15").photograph("resultados");
  // The detailed report refuses to run without a seller, so one is picked before the reports are
  // called.
  auto& results = dynamic_cast<ResultadosVendedores&>(window.pick("VEND_HASTA", "00005").window());
  results.rptdetallado();
  Screen("Form24").photograph("detallado");
  results.rptporloteria();
  Screen("Form24").photograph("por-loteria");
  results.rptresumidovendeLOTERIAojo();
  Screen("Form24").photograph("por-grupo");
}

}  // namespace
}  // namespace quimbara::test
