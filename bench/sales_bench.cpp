#include "bench.h"

namespace quimbara::test {
namespace {

// A sale's triggers judged against the same work without them, in turns on one connection: the
// machine moves both alike within a turn, as it does not move a sale and the floor.
TEST_F(Bench, Sale) {
  const auto sellHundred = [&](const QString& copy) {
    run(sesion().conexion, benchSql("hundred_sales").arg(copy));
  };
  // As a sales point, on draws that are still open and have had no result.
  const auto asSalesPoint = [&] {
    run(sesion().conexion,
        "INSERT INTO logins_taquilla VALUES (session_user); " + benchSql("open_draws"));
  };
  const auto sale = [&] { return timeRolledBack([&] { sellHundred(""); }, asSalesPoint); };
  const auto bare = [&] {
    return timeRolledBack([&] { sellHundred("_bare"); },
                          [&] {
                            run(sesion().conexion, bareCopies({"tickets", "tickdeta"}));
                          });
  };
  // The first turn prepares the triggers' plans, and is not counted.
  sale();
  bare();
  QList<double> sales, bares, ratios;
  for (int turn = 0; turn < 11; ++turn) {
    sales << sale();
    bares << bare();
    ratios << sales.last() / bares.last();
  }
  const double ratio = medianOf(ratios);
  printRow({"100 sales of five lines, in 11 turns with bare copies",
            QString::number(medianOf(sales), 'f', 1) + " ms",
            QString::number(ratio, 'f', 2) + " x the bare, " +
                QString::number(medianOf(bares), 'f', 1) + " ms",
            "6 x, goal 3 x", ratio < 6 ? "ok" : "OVER"});
}

}  // namespace
}  // namespace quimbara::test
