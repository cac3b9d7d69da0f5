#pragma once

#include "support/house.h"

namespace quimbara::test {

// What a measurement should stay under.
struct Limit {
  double amount;
  bool inFloors;
};
constexpr Limit floors(double times) { return {times, true}; }
constexpr Limit milliseconds(double amount) { return {amount, false}; }

// One row of the table: what, its figure, its ratio, its limit and whether it is within it.
void printRow(const QStringList& cells);
double medianOf(QList<double> figures);

// The statements of a file of bench/sql/, which scripts/instructions runs too.
QString benchSql(const QString& name);
// Makes "<table>_bare" of each table, the same without our triggers (bench/sql/bare_copies.sql).
QString bareCopies(const QStringList& tables);

// Logged in on the large house itself, which later runs use again: leave it as it was found.
class Bench : public EmptyHouseTest {
 protected:
  Bench() : EmptyHouseTest("grande", /*copy=*/false) {}

  // Prints one row: the median time of `work` and its ratio to the floor. `prepare` runs before
  // each repetition and is not timed.
  void measure(const QString& what, Limit limit, const ui::Handler& work,
               const ui::Handler& prepare = {});
  // The same for writes, on the program's connection: each repetition is rolled back.
  void measureRolledBack(const QString& what, Limit limit, const ui::Handler& work,
                         const ui::Handler& prepare = {});
  // The time of one such repetition, in milliseconds.
  double timeRolledBack(const ui::Handler& work, const ui::Handler& prepare = {});
  // From the request to the painted window; it is closed before each repetition.
  void measureOpening(const QString& window, const ui::Handler& request = {},
                      Limit limit = milliseconds(100));
  // A row for a figure that is no time.
  void report(const QString& what, const QString& figure, const QString& limit, bool within);

  static double residentMegabytes();

 private:
  void print(const QString& what, Limit limit, double time);
  // F: the time to sum today's million lines without parallel workers.
  double floorTime();
};

}  // namespace quimbara::test
