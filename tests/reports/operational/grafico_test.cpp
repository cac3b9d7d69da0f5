/*
 * Checks the yearly chart at three levels: the database function devuelvegraficar that gives the
 * monthly totals, the Form29 window that draws them, and the picture that is copied, printed or
 * saved. The fixture stores sales, prizes and expenses around the year 2020, opens the window and
 * enters that year. Choices in the window are drawn on a click of Command1, so the tests click it
 * after a change and then read the live QChart.
 */
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLegendMarker>

#include "casa.h"
#include "reports/operational/grafico/resumen_por_meses.h"

namespace quimbara::test {
namespace {

class MonthlyChartTest : public OperationalReportTest {
 protected:
  void SetUp() override {
    OperationalReportTest::SetUp();
    // The sales lie on the first and last day of 2020 and on the first day of 2021, so a range
    // that is off by one day changes the totals.
    sql(R"(SELECT muestra.vender(v, ARRAY['AAA 11 ' || monto], fecha::date) FROM (VALUES
             ('00001', 1000000, '2020-01-01'), ('00003', 500000.5, '2020-01-31'),
             ('00002', 4000000, '2020-12-31'), ('00001', 7, '2021-01-01')) AS t (v, monto, fecha);
           UPDATE tickdeta SET montopremio = 250000 WHERE vendedor = '00003';
           INSERT INTO gastos (nrogasto, monto_gasto, fecha_gasto, vendedor) VALUES
             ('1', 100000, '2020-01-01', '00001'), ('2', 30000, '2020-11-05', '00003'))");
    option("XPButton19");
    window_.type("Combo1", "2020");
  }

  const QChart& chart() const { return *window_.get<QChartView>("MSChart1").chart(); }
  QStringList legend() const {
    QStringList labels;
    for (const QLegendMarker* marker : chart().legend()->markers()) labels << marker->label();
    return labels;
  }

  const Screen window_{"Form29"};
};

TEST_F(MonthlyChartTest, TotalsAreExactMillionsOfTheRangeAndItsGroups) {
  // The range names only 00001, yet 00003 of the same group is added. For January 1000000 +
  // 500000.5 is 1.5000005 million; less 0.25 prizes and 0.15000005 commission that leaves
  // 1.10000045, and less 0.1 expenses 1.00000045.
  EXPECT_THAT(sql(R"(SELECT concat_ws(' ', mes, trim_scale(ventas), trim_scale(premios),
                       trim_scale(comision), trim_scale(saldos), trim_scale(gastos),
                       trim_scale(saldototal))
                     FROM devuelvegraficar('2020', '00001', '00001', '1BC', '12345'))"),
              ElementsAre("Ene 1.5000005 0.25 0.15000005 1.10000045 0.1 1.00000045",
                          "Nov 0 0 0 0 0.03 -0.03", "Dic 0 0 0 0 0 0"));
}

TEST_F(MonthlyChartTest, DrawsTheTickedCategoriesAndMonths) {
  EXPECT_TRUE(window_.window().isMaximized());
  EXPECT_THAT(window_.items("Combo2"), ElementsAre("00001 - Jefe", "00002 - <b>Peña"));
  EXPECT_EQ(window_.click("Command1").focused(), "List1");
  EXPECT_THAT(messages(), ElementsAre("Debe seleccionar por lo menos una categoria a graficar!"));
  EXPECT_FALSE(window_.shows("MSChart1") || window_.enabled("XPButton3"));

  window_.tick("List1", "Ventas")
      .tick("List1", "Utilidad")
      .tick("List2", "Nov")
      .tick("List2", "Dic");
  window_.click("Command1");
  EXPECT_THAT(legend(), ElementsAre("Ventas", "Utilidad/Perdida"));
  EXPECT_THAT(dynamic_cast<QBarCategoryAxis&>(*chart().axes(Qt::Horizontal).first()).categories(),
              ElementsAre("Nov", "Dic"));
  const QBarSet& profit = *dynamic_cast<QBarSeries&>(*chart().series().first()).barSets().last();
  EXPECT_DOUBLE_EQ(profit.at(0), -0.03);
  // December holds the 4000000 of 00002 less 10 % commission, so 3.6. November holds nothing but
  // the expense of 30000.
  EXPECT_DOUBLE_EQ(profit.at(1), 3.6);

  window_.pick("Combo4", "Pastel").click("Command1").type("Combo4", "barras 2d");
  // Ending the range at 00001 drops the December sale of 00002 but keeps the November expense of
  // 00003, so sales are 0 and the result is -30.000.
  window_.pick("Combo3", "00001").click("Command1");
  EXPECT_THAT(legend(), ElementsAre("Ventas: Bs. 0,00", "Utilidad/Perdida: Bs. -30.000,00"));

  // A year that is not a number leaves an empty chart, not the previous drawing.
  window_.type("Combo1", "20x0").click("Command1");
  EXPECT_THAT(chart().series(), IsEmpty());
}

TEST_F(MonthlyChartTest, PrintsAndSavesThroughTheClipboard) {
  window_.tick("List1", "Ventas").click("Command1").click("XPButton3");
  const QImage copied = QGuiApplication::clipboard()->image();
  // The point lies at 93.5 % of the width and half the height, where the December bar, the highest
  // of the year, must cover the white ground.
  const QPoint december(copied.width() * 935 / 1000, copied.height() / 2);
  EXPECT_NE(copied.pixelColor(december), QColor(Qt::white));
  EXPECT_GT(QFileInfo(file("grafico.pdf")).size(), 10'000);

  QLabel box;
  auto& window = dynamic_cast<ResumenPorMeses&>(window_.window());
  window.SaveMSChart(box, file("grafico.wmf"));
  // The saved file can be read back as an image in spite of its wmf name, and shows the same pixel
  // as the clipboard.
  EXPECT_EQ(QImage(file("grafico.wmf")).pixel(december), copied.pixel(december));
  EXPECT_EQ(box.pixmap().size(), copied.size());
  EXPECT_THROW(window.SaveMSChart(box, file("missing/grafico.png")), Error);
}

TEST_F(Gallery, OperationalChart) {
  // The sample house has sold for four weeks only.
  sql(R"(INSERT INTO resumen_diario (vendedor, fecha, lineas, ventas, comision, premios)
         SELECT '00001', make_date(2020, mes, 1), 1, ventas, ventas * 0.15,
                ventas * (40 + muestra.azar('p' || mes, 55)) / 100
         FROM generate_series(1, 12) mes,
              LATERAL (SELECT 900000 + muestra.azar('v' || mes, 900000)) AS v (ventas);
         INSERT INTO gastos (nrogasto, monto_gasto, fecha_gasto, vendedor)
         SELECT 'G', 90000, make_date(2020, mes, 1), '00001' FROM generate_series(1, 12) mes)");
  const Screen chart = open("Form29");
  chart.window().showNormal();
  chart.photograph().tick("List1", "Ventas").click("Command1").photograph("este-anio");
  chart.type("Combo1", "2020").pick("Combo4", "Pastel").click("Command1").photograph("meses");
  // A tick on a ticked entry clears it, so the first category is left out of the loop.
  for (const QString& category : chart.items("List1").mid(1)) chart.tick("List1", category);
  for (const QString& kind : chart.items("Combo4")) {
    chart.pick("Combo4", kind).click("Command1").photograph(QString(kind).remove(u' '));
  }
  const QString folder = qEnvironmentVariable("QUIMBARA_SCREENSHOTS");
  if (folder.isEmpty()) return;
  for (const QString kind : {"Barras", "Pastel"}) {
    chart.pick("Combo4", kind).click("Command1").click("XPButton3");
    const QString sheet = folder + "/Form29-" + kind + ".pdf";
    // QFile::copy does not overwrite, so a sheet from an earlier run has to go first.
    QFile::remove(sheet);
    QFile::copy(file("grafico.pdf"), sheet);
  }
}

}  // namespace
}  // namespace quimbara::test
