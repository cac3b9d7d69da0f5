/*
 * Sells tickets in a small seeded house and checks what the monitors show of them. Form33 holds
 * the parameters: types 1 to 5 open Form34 windows that list numbers with their amounts, and type
 * X opens monitor_riesgo, whose rows open detalle_monitor. Timers are fired by hand, so that
 * refreshes and countdowns happen at a known point of each test. RiskTest builds on the fixture of
 * MonitorTest and adds sales whose commissions and prizes can be worked out by hand. One test
 * calls the listing function directly, with rows made in memory.
 */
#include <QAction>
#include <QHelpEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include "monitoring/datos.h"
#include "monitoring/listado_monitor.h"
#include "support/house.h"

namespace quimbara::test {
namespace {

// The signal is invoked by name because QTimer keeps timeout private to itself. This also works on
// a stopped timer and spares the wait for the interval.
void fire(QWidget& window, const char* timer) {
  QMetaObject::invokeMethod(window.findChild<QTimer*>(timer), "timeout");
}

// Several monitors share the name Form34, so tests with more than one pick by position: the
// lottery listed first in Form33 comes first when one click opens several.
QList<QWidget*> onLineMonitors() {
  return Screen("MDIForm1").window().findChildren<QWidget*>("Form34");
}

QStringList linesOf(const QWidget* monitor) {
  return dynamic_cast<ui::ListBox&>(*monitor->findChild<QWidget*>("List1")).texts();
}

void choose(const char* menu) {
  Screen("MDIForm1").activate().window().findChild<QAction*>(menu)->trigger();
  settle();
}

// ANI and DOS play animals, NUM plays numbers. V2 has terms of its own for ANI, 20 percent and
// 28.5 times the stake against the lottery's 10 and 30, so sums over both sellers show whether
// each seller's terms were used.
class MonitorTest : public EmptyHouseTest {
 protected:
  void SetUp() override {
    EmptyHouseTest::SetUp();
    sql(R"(
      INSERT INTO loterias (cod_lot, desc_lot, jueganormal, juegaespecial, juegapar, comispar,
                            p_ter_1, sencillo_par)
      VALUES ('ANI', 'Animales', 'N', 'N', 'S', 10, 30, 12), ('DOS', 'Otros', 'N', 'N', 'S', 0, 25, 0),
             ('NUM', 'Números', 'S', 'S', 'N', 0, 60, 0);
      INSERT INTO jugadas VALUES ('ZO', 'Zodiacal');
      INSERT INTO jugadeta VALUES ('ZO', '01', 'Aries'), ('ZO', '02', 'Tauro');
      INSERT INTO vendedor (codvendedor, nombre_vend) VALUES ('V1', 'Ana'), ('V2', 'Luis');
      INSERT INTO ven_lot (codvendedor, cod_lot, comi_ter, p_ter_1) VALUES ('V2', 'ANI', 20, 28.5))");
    logIn();
    option("Command5");
  }

  // The tick is added to those already set, and Command1 opens a monitor for each ticked lottery.
  // A test that ticked ANI before thus gets two windows from one call.
  void watch(const QString& type, const QString& lottery) {
    parameters.pick("Combo3", type).tick("List1", lottery).click("Command1");
  }

  const Screen parameters{"Form33"};
  const Screen frame{"MDIForm1"};
  const Screen monitor{"Form34"};
};

TEST_F(MonitorTest, FiltersListLotteriesAndDropTheTicks) {
  parameters.tick("List1", "ANI").click("Option4");
  EXPECT_THAT(parameters.items("List1"), ElementsAre("ANI - Animales", "DOS - Otros"));
  EXPECT_THAT(parameters.ticked("List1"), IsEmpty());
  // The filter has dropped the ticks, so Command1 finds no lottery and opens nothing.
  parameters.click("Option3").click("Command1");
  EXPECT_THAT(parameters.items("List1"), ElementsAre("NUM - Números"));
  EXPECT_FALSE(parameters.shows("Option5"));
  EXPECT_FALSE(Screen("monitor_riesgo").isOpen());
}

TEST_F(MonitorTest, StillOpensMonitorsInAHouseWithoutSellers) {
  // The seller list is read again by a new login and a newly opened Form33; the warning must not
  // stop a monitor from opening.
  sql("DELETE FROM vendedor");
  logIn();
  open("Form33").click("Option2");
  EXPECT_THAT(messages(), ElementsAre("No hay Vendedores Configurados en el Sistema..."));
  watch("1", "NUM");
  EXPECT_THAT(monitor.items("List1"), ElementsAre("No hay Datos para la Consulta"));
  EXPECT_EQ(monitor.text("StatusBar1(2)"), "0 - ");
}

TEST_F(MonitorTest, ListsEachPlayTypeUnderItsFilters) {
  sell("V1", {"NUM 123 10", "NUM 045 1500", "NUM 23 7", "NUM 7 4", "NUM 23 5 ZO 01",
              "NUM 23 6 ZO 02", "NUM 123 8 ZO 01"});
  sell("V2", {"NUM 123 30", "NUM 8 9"});
  // Yesterday's 500 and the annulled 900 below must stay out of all the sums: 123 stays at 10 + 30
  // = 40.
  sell("V2", {"NUM 123 500"}, 1);
  sql("SELECT muestra.anular('V2', '" + sell("V2", {"NUM 999 900"}) + "')");
  // The amount is a minimum that lets an equal sum pass: 10 keeps V1's 10,00 on 123, while 40.5
  // drops the 40,00. Decimals may come after a point or a comma. The seller matches in lower case,
  // and the quote in V1' must find nothing instead of breaking the query. Plays with a sign are
  // listed under types 3 and 4 and are not added to types 1 and 2.
  const struct {
    QString type, number, amount, seller, line, total;
  } cases[] = {
      {"1", "", "", "", "045 -> 1.500,00\t\t 123 -> 40,00\t\t ", "1.540,00 - Triples"},
      {"1", "", "40.5", "", "045 -> 1.500,00\t\t ", "1.500,00 - Triples"},
      {"1", "", "1.234,50", "", "045 -> 1.500,00\t\t ", "1.500,00 - Triples"},
      {"1", "123", "10", "v1", "123 -> 10,00\t\t ", "10,00 - Triples"},
      {"1", "", "", "V1'", "No hay Datos para la Consulta", "0 - "},
      {"2", "", "", "", "23 -> 7,00\t\t ", "7,00 - Terminales"},
      {"3", "", "", "", "23 -> 6,00\tTau\t23 -> 5,00\tAri\t", "11,00 - Ter. Especial"},
      {"4", "", "", "", "123 -> 8,00\tAri\t", "8,00 - Trip. Especial"},
      {"5", "7", "", "", "**7 -> 4,00\t\t ", "4,00 - Digito"},
  };
  parameters.tick("List1", "NUM");
  for (const auto& c : cases) {
    parameters.pick("Combo3", c.type).type("Text3", c.number).type("Text4", c.amount);
    parameters.type("Combo2", c.seller).click("Command1");
    EXPECT_THAT(monitor.items("List1"), ElementsAre(c.line));
    EXPECT_EQ(monitor.text("StatusBar1(2)"), c.total);
    // Each monitor is closed before the next case; a window left open would make the name Form34
    // ambiguous and the check below fail.
    monitor.press(Qt::Key_Escape);
    EXPECT_THAT(frame.window().findChildren<QMdiSubWindow*>(), IsEmpty());
  }
  // An amount that cannot be read is told before a window opens, so no monitor runs with a filter
  // that the operator did not mean.
  parameters.type("Text4", "1,2,3").click("Command1");
  EXPECT_THAT(messages(), ElementsAre("El valor de \"Monto\" no es un monto válido"));
  EXPECT_THAT(frame.window().findChildren<QMdiSubWindow*>(), IsEmpty());
}

// As a sales point wrote it before the database refused it: a right-to-left override would
// turn the line around, and a tab would break its columns. The line's own tabs part its columns.
TEST_F(MonitorTest, AnAccumulatedNumberShowsNoCharacterThatTurnsOrBreaksTheLine) {
  // The rows go straight into the accumulation table, past the sale. Its date is text, so it has
  // to be written as DD/MM/YYYY to count as today. Each unwanted character becomes one question
  // mark, so the number keeps its length.
  sql("INSERT INTO acumunumnumnum (codvendedor, usuario, cod_lot, fecha_acumulas, numero_normal, "
      "monto_normal) SELECT 'V1', 'CAJA1', 'NUM', to_char(current_date, 'DD/MM/YYYY'), n, m "
      "FROM (VALUES (E'\\u202E12', 777978), (E'1\\t2', 5), (E'1\\u034F3', 4)) AS r (n, m)");
  watch("1", "NUM");
  EXPECT_THAT(monitor.items("List1"), ElementsAre(QString("?12 -> 777.978,00\t\t 1?2 -> 5,00\t\t "),
                                                  QString("1?3 -> 4,00\t\t")));
}

// Three numbers at the most that an accumulation row holds: a total longer than the box that a
// monitor opens with, which cut at its left would read as 000.000.000.000.199.885,00.
TEST_F(MonitorTest, ATotalIsShownWholeOrSaysThatItDoesNotFit) {
  sql("INSERT INTO acumunumnumnum (codvendedor, usuario, cod_lot, fecha_acumulas, numero_normal, "
      "monto_normal) SELECT 'V1', 'CAJA1', 'NUM', to_char(current_date, 'DD/MM/YYYY'), n, m "
      "FROM (VALUES ('123', 999999999999999999), ('124', 999999999999999999), "
      "('125', 999999999999999999), ('126', 199888)) AS r (n, m)");
  watch("1", "NUM");
  auto& total = monitor.get<ui::Label>("StatusBar1(2)");
  // 3 x 999,999,999,999,999,999 + 199,888 = 3,000,000,000,000,199,885. A double has steps of 512
  // at this size, so the last digits also show that the sum is kept exactly.
  const QString figure = "3.000.000.000.000.199.885,00 - Triples";
  const auto room = [&] { return total.contentsRect().width(); };
  EXPECT_EQ(total.text(), figure);
  EXPECT_EQ(total.shown(), figure);
  EXPECT_GE(room(), total.fontMetrics().horizontalAdvance(figure));

  // The parent is the frame's child window around the monitor, and its width is what the operator
  // can change.
  QWidget& window = *monitor.window().parentWidget();
  window.resize(window.width() - 60, window.height());
  settle();
  // Without this guard the next check would prove nothing if 60 pixels less still left room for
  // the figure.
  ASSERT_LT(room(), total.fontMetrics().horizontalAdvance(figure));
  EXPECT_EQ(total.shown(), "No cabe");
  // The tooltip event is sent by hand, so the test need not hover and wait. It has to offer the
  // whole figure that the box no longer shows.
  QHelpEvent hover(QEvent::ToolTip, QPoint(1, 1), total.mapToGlobal(QPoint(1, 1)));
  QApplication::sendEvent(&total, &hover);
  EXPECT_EQ(QToolTip::text(), figure);
}

TEST_F(MonitorTest, ShowsNewSalesAtATickAClickOrAnActivation) {
  // With ANI ticked first, the next call opens two monitors. The test keeps a pointer to each,
  // since their common name cannot tell them apart.
  parameters.tick("List1", "ANI");
  watch("2", "NUM");
  QWidget* animals = onLineMonitors()[0];
  QWidget* numbers = onLineMonitors()[1];
  sell("V1", {"NUM 11 5", "ANI 05 5"});
  fire(*numbers, "Timer1");
  EXPECT_THAT(linesOf(numbers), ElementsAre(Has("11 -> 5,00")));
  sell("V1", {"NUM 11 5"});
  QTest::mouseClick(numbers->findChild<QWidget*>("StatusBar2"), Qt::LeftButton);
  EXPECT_THAT(linesOf(numbers), ElementsAre(Has("11 -> 10,00")));

  // The sales of 11 grow by 5 for each way to refresh: 5 after the timer, 10 after the click, 15
  // after the activation.
  sell("V1", {"NUM 11 5", "NUM 22 1"});
  frame.keys("--");
  parameters.activate();
  frame.activate();
  EXPECT_THAT(linesOf(numbers), ElementsAre(Has("11 -> 15,00"), Has("22 -> 1,00")));

  // ANI was sold in the first ticket, but this monitor was not ticked, clicked or activated since,
  // so it still shows its first reading. Becoming the active window makes it read.
  EXPECT_THAT(linesOf(animals), ElementsAre("No hay Datos para la Consulta"));
  frame.window().findChild<QMdiArea*>()->activateNextSubWindow();
  EXPECT_THAT(linesOf(animals), ElementsAre(Has("05 -> 5,00")));
}

TEST_F(MonitorTest, LeavingTheSecondsOpensAMonitorThatCountsThemDown) {
  // Leaving the box brings the values down to their upper limits, 5 and 60. No lottery is ticked
  // yet, so this first departure opens no monitor.
  parameters.type("Text1", "9").type("Text2", "75").focus("Text3");
  EXPECT_EQ(parameters.text("Text1") + '|' + parameters.text("Text2"), "5|60");
  parameters.pick("Combo3", "1").tick("List1", "NUM").type("Text2", "3").focus("Text3");
  ASSERT_EQ(onLineMonitors().size(), 1);
  QString shown;
  // Six ticks are needed because the starting second is left open: a cycle of three that begins at
  // 2 gives 213213, and 3213 is complete only at the sixth.
  for (int tick = 0; tick < 6; ++tick) {
    fire(monitor.window(), "Timer2");
    shown += monitor.text("StatusBar2(2)");
  }
  EXPECT_THAT(shown, Has("3213"));
  fire(monitor.window(), "Timer1");
  EXPECT_FALSE(monitor.window().findChild<QTimer*>("Timer2")->isActive());  // nothing was sold
}

TEST_F(MonitorTest, TheFrameNumbersArrangesAndClosesItsMonitors) {
  parameters.tick("List1", "ANI");
  watch("1", "NUM");
  frame.press(Qt::Key_Escape);
  choose("mnuopciones");
  EXPECT_THAT(parameters.ticked("List1"), IsEmpty());
  watch("1", "DOS");
  parameters.close();
  choose("mnuopciones");
  watch("1", "NUM");
  QStringList opened;
  // Two windows carry the same tag, so the title is joined to it, and sorting frees the check from
  // the order of the children.
  for (const QWidget* each : onLineMonitors()) {
    opened << each->property("Tag").toString() + ' ' + each->windowTitle();
  }
  opened.sort();
  EXPECT_THAT(opened, ElementsAre("2 ANI - Animales", "2 NUM - Números", "4 DOS - Otros"));

  choose("Mosaico");
  const auto children = frame.window().findChild<QMdiArea*>()->subWindowList();
  // QRect::topRight gives the last column inside the rectangle: a window at x 0 with width 100
  // ends at 99. One more pixel is where a neighbour without gap or overlap begins.
  EXPECT_EQ(children[2]->pos(), children[1]->geometry().topRight() + QPoint(1, 0));
  choose("Cascada");
  EXPECT_GT(children[1]->y(), children[0]->y());
  frame.close();
  EXPECT_EQ(ui::Window::find("Form34"), nullptr);
}

TEST_F(MonitorTest, ALostServerIsToldOnceForAllMonitorsAndTicks) {
  sell("V1", {"NUM 11 5"});
  // ANI stays ticked, so the next call opens line monitors for ANI and NUM beside the risk
  // monitor: three windows that lose the server together.
  watch("X", "ANI");
  watch("2", "NUM");
  const auto tickAll = [] {
    for (QWidget* each : onLineMonitors()) fire(*each, "Timer1");
    fire(Screen("monitor_riesgo").window(), "Timer1");
  };
  for (int outage = 0; outage < 2; ++outage) {
    stopServing();
    tickAll();
    tickAll();
    // Two rounds over three monitors make six failed readings but one report of two messages. The
    // lines last read stay on show.
    EXPECT_THAT(messages(), ElementsAre(testing::_, Has("Ocurrieron Errores")));
    EXPECT_THAT(linesOf(onLineMonitors()[1]), ElementsAre(Has("11 -> 5,00")));
    resumeServing();
    // One reading that succeeds ends the outage, so that the next loss is told again in the second
    // pass.
    fire(monitor.window(), "Timer1");
  }
}

TEST(MonitorListing, WrapsItemsAndSkipsWhatIsNotSold) {
  const db::Value null;
  // A null or zero special amount falls back to the normal one. The rows with no amount or a
  // negative one are left out of lines and total: 1 + 2 + 5 + 6 = 14. The four digits 0512 are a
  // pair and are shown by the names of both animals.
  const db::Recordset rows({"numero_normal", "xmontoespecial", "xmonto_normal", "descjugada"},
                           {{"01", null, 1, null},
                            {"02", 0, 2, null},
                            {"03", null, null, null},
                            {"04", null, -4, null},
                            {"0512", null, 5, null},
                            {"06", null, 6, null}});
  EXPECT_THAT(
      listadoDeMonitor(rows, 2).lineas,
      ElementsAre("01 -> 1,00\t\t 02 -> 2,00\t\t ", "Araña/Mariposa -> 5,00\t06 -> 6,00\t\t "));
  EXPECT_EQ(listadoDeMonitor(rows, 2).total, 14);
  // Zero items to a line must still end: each item then gets its own line, after an empty first
  // one.
  EXPECT_THAT(listadoDeMonitor(rows, 0).lineas,
              ElementsAre("", Has("01"), Has("02"), Has("Ara"), Has("06")));
  EXPECT_EQ(separarmiles("1234567") + ' ' + separarmiles("-123"), "1,234,567 -,123");
}

class RiskTest : public MonitorTest {
 protected:
  void SetUp() override {
    MonitorTest::SetUp();
    // Today's valid sales of 05 are 10 and 2.5 from V1 and 20 from V2, 32.50 in all. The sale of
    // DOS, yesterday's 300 and the annulled 900 are there to be left out.
    sell("V1", {"ANI 05 10", "ANI 05 2.5", "ANI 07 100", "DOS 05 1"});
    sell("V2", {"ANI 05 20"});
    sell("V2", {"ANI 05 300"}, 1);
    sql("SELECT muestra.anular('V1', '" + sell("V1", {"ANI 05 900"}) + "')");
    watch("X", "ANI");
  }

  QStringList rows() const { return risk.rows("L_ticket"); }
  void refresh() const { fire(risk.window(), "Timer1"); }

  // Looks for one strongly red pixel along the middle of the row's first cell, as painted on the
  // screen, so the test sees what the operator sees and not just the model's colour.
  bool isRed(int row) const {
    const auto& grid = risk.get<QTableView>("L_ticket");
    const QImage cell =
        grid.viewport()->grab(grid.visualRect(grid.model()->index(row, 0))).toImage();
    for (int x = 0; x < cell.width(); ++x) {
      const QColor colour = cell.pixelColor(x, cell.height() / 2);
      if (colour.red() > 200 && colour.green() < 100) return true;
    }
    return false;
  }

  const Screen risk{"monitor_riesgo"};
  const Screen detail{"detalle_monitor"};
  // Commission is 12.5 x 10% + 20 x 20% = 5.25 and the prize 12.5 x 30 + 20 x 28.5 = 945. The last
  // column takes the prize from the whole lottery's sales less commission: 132.50 - 15.25 - 945 =
  // -827.75. The count is 2 although 05 was played three times.
  const QString kSpider = "05 - Araña|32,50|2|5,25|945,00|-827,75";
  const QString kTotals = "Totales Bs.|132,50|-|15,25|-|-";
};

TEST_F(RiskTest, ListsEveryAnimalAndKeepsTheTotalsWhateverTheFilter) {
  // 32 animals and the row of totals. An animal without sales is listed too, and its last column
  // is the untouched 132.50 - 15.25 = 117.25.
  ASSERT_EQ(rows().size(), 33);
  EXPECT_THAT(rows().first(3), ElementsAre("07 - Perro|100,00|1|10,00|3.000,00|-2.882,75", kSpider,
                                           "01 - Pajáro|0,00||0,00|0,00|117,25"));
  // The open monitor reads the parameters anew at each refresh. Number and minimum choose which
  // animals are listed and leave the totals alone.
  parameters.type("Text4", "20");
  refresh();
  EXPECT_THAT(rows(), ElementsAre(Has("Perro"), kSpider, kTotals));
  parameters.type("Text3", "05").pick("Combo3", "1");
  refresh();
  EXPECT_THAT(rows(), ElementsAre(kSpider, kTotals));
  // A seller, unlike the other filters, changes the sums themselves: 20 - 4 - 570 = -554, and the
  // totals become V2's own.
  parameters.pick("Combo2", "V2");
  refresh();
  EXPECT_THAT(rows(), ElementsAre("05 - Araña|20,00|1|4,00|570,00|-554,00", Has("20,00|-|4,00")));
  parameters.pick("List1", "NUM");
  refresh();
  EXPECT_THAT(rows(), IsEmpty());
}

// A combo is no animal's, but it is the lottery's sale and the lottery pays it.
TEST_F(RiskTest, TheTotalsAreTheLotterysWholeSalesCombosIncluded) {
  // The combo adds 10 to sales and 1 to commission, so the spider's last column becomes 142.50 -
  // 16.25 - 945 = -818.75, while its own sales stay at 32,50.
  sell("V1", {"ANI 0705 10", "DOS 0705 50"});
  sql("SELECT muestra.anular('V1', '" + sell("V1", {"ANI 0507 400"}) + "')");
  sell("V2", {"ANI 0102 40"}, 2);
  refresh();
  const QString totals = "Totales Bs.|142,50|-|16,25|-|-";
  const QString spider = "05 - Araña|32,50|2|5,25|945,00|-818,75";
  ASSERT_EQ(rows().size(), 33);
  EXPECT_EQ(rows()[1], spider);
  EXPECT_EQ(rows().last(), totals);
  parameters.type("Text3", "05").type("Text4", "20");
  refresh();
  EXPECT_THAT(rows(), ElementsAre(spider, totals));

  // A day of combos alone is a day with sales, and every animal then keeps all of them.
  const auto animals = datos::riesgoPorAnimal(sesion(), {today().addDays(-2), "X", "ANI"});
  // V2's combo of 40 two days ago costs 4 in commission, the lottery's 10 percent, not the 20 that
  // V2 gets on single animals.
  ASSERT_EQ(animals.size(), 32);
  for (const db::Record& animal : animals) {
    EXPECT_EQ(animal["venta"].decimal().grouped() + '|' + animal["total_vta"].decimal().grouped() +
                  '|' + animal["total_comision"].decimal().grouped(),
              "0,00|40,00|4,00")
        << animal["numero_normal"].text().toStdString();
  }
}

TEST_F(RiskTest, ThePrizesAreWhatProcessingPaysOnceTheAnimalIsDrawn) {
  // Replaces the day's draw, runs the prize processing, refreshes the monitor and returns what was
  // really paid on 05. trim_scale drops trailing zeros, so the result compares as plain text.
  const auto draw = [&](const QString& columns, const QString& values) {
    sql("DELETE FROM premiar; INSERT INTO premiar (cod_lot, fechapremio, " + columns +
        ") VALUES ('ANI', current_date, " + values + ')');
    sql("SELECT procesepremios2(to_char(current_date, 'DD/MM/YYYY'), 'ANI')");
    refresh();
    return value(R"(SELECT trim_scale(sum(montopremio)) FROM tickdeta
                    WHERE fechaticket = current_date AND numero = '05')");
  };
  EXPECT_EQ(draw("pri_triple, pri_terminal, premio_simple", "'005', '05', '05'"), "945");
  EXPECT_EQ(rows()[1], kSpider);
  EXPECT_TRUE(isRed(1));
  EXPECT_FALSE(isRed(0));

  // As one of a drawn pair the animal pays the lottery's 12 for both sellers, 32.50 x 12 = 390,
  // and the forecast has to follow.
  EXPECT_EQ(draw("premio_para, premio_parb", "'07', '05'"), "390");
  EXPECT_THAT(rows()[1], Has("|390,00|"));
  EXPECT_TRUE(isRed(0));  // also while it is the current row
}

TEST_F(RiskTest, TheCaptionAndTheDrillDownBelongToTheRowsShown) {
  parameters.pick("List1", "DOS").pick("Combo2", "V2");
  // Timer2 moves the countdown without reading sales, so the caption must keep naming ANI, whose
  // rows are still on show, although the parameters already say DOS.
  fire(risk.window(), "Timer2");
  EXPECT_THAT(risk.title(), Has("Monitoreando ANI - Animales [Actualizando en "));
  // The row of totals and an animal without sales have nothing to drill into.
  risk.select(32, "L_ticket").select(2, "L_ticket");
  EXPECT_FALSE(detail.isOpen());

  risk.select(1, "L_ticket");
  EXPECT_EQ(detail.title() + '|' + detail.text("Label1"), "ANI - Animales|05 - Araña");
  // Both sellers are listed although V2 is now picked, because the rows being opened were read
  // before that.
  EXPECT_THAT(detail.rows("L_ticket"), ElementsAre("V2 - Luis|20,00", "V1 - Ana|12,50"));
  EXPECT_THAT(detail.rows("ListView1"), IsEmpty());
  EXPECT_THAT(
      detail.select(1, "L_ticket").rows("ListView1"),
      ElementsAre("10:00:00|CAJA1|0000000001|10,00|0,00", "10:00:00|CAJA1|0000000001|2,50|0,00"));
  // While the detail is open a refresh leaves the rows as they are; once it closes, the next one
  // takes up DOS and V2, who sold nothing there.
  refresh();
  EXPECT_EQ(rows()[1], kSpider);
  detail.press(Qt::Key_Escape);
  refresh();
  EXPECT_THAT(risk.title(), Has("DOS - Otros"));
  EXPECT_THAT(rows(), IsEmpty());
}

// A grid's cell shows what a sales point wrote with nothing that would turn it around.
TEST_F(RiskTest, TheDrillDownShowsNoCharacterThatTurnsACellAround) {
  sql("UPDATE tickets SET usuario = E'\\u202ECA\\uFDD0A' WHERE vendedor = 'V2'");
  risk.select(1, "L_ticket");
  EXPECT_THAT(detail.select(0, "L_ticket").rows("ListView1"),
              ElementsAre(QString("10:00:00|?CA?A|0000000001|20,00|0,00")));
  detail.press(Qt::Key_Escape);
}

TEST_F(RiskTest, KeepsWatchingWhenItsParametersAreGone) {
  parameters.pick("List1", "DOS").click("Command1");
  EXPECT_THAT(rows()[0], Has("05 - Araña|1,00"));
  parameters.click("Option2").focus("List1");
  refresh();
  // Refreshing must work from the last parameters and must not bring their window back. The amount
  // goes from 1,00 to 1 + 2 = 3,00, and the scroll position stays.
  parameters.close();
  sell("V2", {"DOS 05 2"});
  QScrollBar& bar = *risk.get<QTableView>("L_ticket").verticalScrollBar();
  bar.setValue(5);
  refresh();
  EXPECT_THAT(rows()[0], Has("05 - Araña|3,00"));
  EXPECT_EQ(bar.value(), 5);
  EXPECT_FALSE(parameters.isOpen());
}

TEST_F(RiskTest, WithoutSecondsItNeverRefreshesByItself) {
  EXPECT_EQ(risk.window().findChild<QTimer*>("Timer1")->interval(), 60'000);
  risk.close();
  // Negative seconds become 0, which must mean a stopped timer: a running QTimer with interval 0
  // fires at each pass of the event loop.
  parameters.type("Text2", "-5").focus("Text3");
  EXPECT_THAT(risk.title(), Has("[Actualizando en 0 segundos...]"));
  EXPECT_FALSE(risk.window().findChild<QTimer*>("Timer1")->isActive());
}

TEST_F(Gallery, Monitors) {
  const Screen parameters = open("Form33").setDate("DTPicker1", today().addDays(-1));
  parameters.tick("List1", "A10").photograph().click("Command1");
  sql("UPDATE premiar SET pri_terminal = '22', seg_terminal = '14' WHERE cod_lot = 'A10'");
  fire(Screen("monitor_riesgo").window(), "Timer1");
  Screen("monitor_riesgo").photograph().select(0, "L_ticket");
  Screen("detalle_monitor").select(0, "L_ticket").photograph().close();
  parameters.setDate("DTPicker1", today())
      .pick("Combo3", "2")
      .tick("List1", "AST")
      .click("Command1");
  parameters.pick("Combo3", "3").tick("List1", "A10").click("Command1");
  for (QWidget* each : onLineMonitors()) fire(*each, "Timer2");
  Screen("MDIForm1").photograph();
  choose("Mosaico");
  Screen("MDIForm1").photograph("mosaico");
}

}  // namespace
}  // namespace quimbara::test
