/*
 * Times the monitors' queries by type of play, then the refreshing of ten open monitors and the
 * memory that it takes.
 */
#include "bench.h"
#include "monitoring/datos.h"

namespace quimbara::test {
namespace {

TEST_F(Bench, MonitoringQueries) {
  const std::pair<QString, QString> typesAndLotteries[] = {
      {"1", "L01"}, {"2", "L01"}, {"3", "L26"}, {"4", "L26"}, {"5", "L01"}};
  for (const auto& [type, lottery] : typesAndLotteries) {
    const ConsultaMonitor query{today(), type, lottery};
    measure("monitoronline, type " + type, floors(0.5),
            [&] { datos::montosPorNumero(sesion(), query); });
  }
  const ConsultaMonitor risk{today(), kTipoAnimalitos, "L31"};
  measure("monitoronline, type X", floors(0.5), [&] { datos::riesgoPorAnimal(sesion(), risk); });
  measure("monitoronline, one animal", floors(0.5),
          [&] { datos::ventasDeAnimal(sesion(), risk, "05"); });
}

TEST_F(Bench, MonitoringWindows) {
  measureOpening("Form14");
  measureOpening("Form33");
  const Screen parameters = open("Form33").pick("Combo3", "1");
  // Ticks L10 to L19, ten lotteries, which the count of timers below relies on.
  for (int lottery = 10; lottery < 20; ++lottery) {
    parameters.tick("List1", 'L' + QString::number(lottery));
  }
  parameters.click("Command1");
  const auto timers = Screen("MDIForm1").window().findChildren<QTimer*>("Timer1");
  ASSERT_EQ(timers.size(), 10);
  const auto refresh = [&](int times) {
    for (int turn = 0; turn < times; ++turn) {
      // Emits the timer's signal at once instead of waiting for its interval. Turns go round the
      // monitors: with ten, turn 13 refreshes index 3.
      QMetaObject::invokeMethod(timers[turn % timers.size()], "timeout");
      settle();
    }
  };
  // Input is served between one monitor's refresh and the next.
  measure("refresh one of ten monitors", milliseconds(100), [&] { refresh(1); });
  // Ten refreshes for each monitor before the first reading, so that memory taken once at the
  // start doesn't count as growth; the 1,000 that follow are a hundred each.
  refresh(100);
  const double before = residentMegabytes();
  refresh(1000);
  const double growth = residentMegabytes() - before;
  report("growth over 1,000 refreshes", QString::number(growth, 'f', 1) + " MB", "2 MB",
         growth < 2);
}

}  // namespace
}  // namespace quimbara::test
