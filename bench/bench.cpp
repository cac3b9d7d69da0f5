/*
 * Times pieces of work and prints them as rows of one Markdown table. A measurement is the median
 * of five repetitions, each with its own untimed preparation, and print() sets it against a floor,
 * a query timed once per process on the same machine. Writes are timed between a savepoint and a
 * rollback to it, so every repetition starts from the same rows.
 */
#include "bench.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <array>
#include <iostream>

#include "platform/system/files.h"
#include "support/script.h"

namespace quimbara::test {
namespace {

double timeOf(const ui::Handler& prepare, const ui::Handler& work) {
  // Runs before the clock starts, so its cost stays out of the figure; an empty handler is
  // skipped.
  if (prepare) prepare();
  QElapsedTimer clock;
  clock.start();
  work();
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double median(const std::function<double()>& repetition) {
  std::array<double, 5> times{};
  std::ranges::generate(times, repetition);
  std::ranges::sort(times);
  // Index 5 / 2 = 2 is the middle of the five, so up to two slow outliers don't become the figure.
  return times[times.size() / 2];
}

}  // namespace

void printRow(const QStringList& cells) {
  static bool headed = false;
  // exchange() returns the old value, so only the first row of the process prints the heading.
  if (!std::exchange(headed, true)) {
    std::cout << "| operation | median | ratio | limit |  |\n| --- | --- | --- | --- | --- |\n";
  }
  std::cout << "| " << cells.join(" | ").toStdString() << " |" << std::endl;
}

double medianOf(QList<double> figures) {
  std::ranges::sort(figures);
  // Four figures give the mean of indexes 1 and 2, five give index 2. The list must not be empty.
  const auto middle = figures.size() / 2;
  return figures.size() % 2 ? figures[middle] : (figures[middle - 1] + figures[middle]) / 2;
}

QString benchSql(const QString& name) {
  return sys::readText(inSource("bench/sql/" + name + ".sql"));
}

QString bareCopies(const QStringList& tables) {
  return benchSql("bare_copies") +
         QString("; SELECT pg_temp.bare_copies('{%1}')").arg(tables.join(','));
}

void Bench::measure(const QString& what, Limit limit, const ui::Handler& work,
                    const ui::Handler& prepare) {
  print(what, limit, median([&] { return timeOf(prepare, work); }));
}

void Bench::measureRolledBack(const QString& what, Limit limit, const ui::Handler& work,
                              const ui::Handler& prepare) {
  print(what, limit, median([&] { return timeRolledBack(work, prepare); }));
}

double Bench::timeRolledBack(const ui::Handler& work, const ui::Handler& prepare) {
  double time = 0;
  sesion().conexion.transaction([&] {
    sesion().conexion.execute("SAVEPOINT bench");
    // The preparation runs after the savepoint too, so its writes are undone with those of the
    // work.
    time = timeOf(prepare, work);
    sesion().conexion.execute("ROLLBACK TO bench");
  });
  return time;
}

void Bench::measureOpening(const QString& window, const ui::Handler& request, Limit limit) {
  const Screen screen(window);
  const auto close = [&] {
    if (screen.isOpen()) screen.close();
  };
  const auto show = [&] {
    request ? request() : void(open(window));
    // repaint() paints at once instead of queueing it, which brings the painting into the measured
    // time.
    screen.window().repaint();
  };
  measure("open " + window, limit, show, close);
  // The preparation closes the window only before a repetition, so the last one leaves it open.
  close();
}

void Bench::report(const QString& what, const QString& figure, const QString& limit, bool within) {
  printRow({what, figure, "", limit, within ? "ok" : "OVER"});
}

void Bench::print(const QString& what, Limit limit, double time) {
  // The first call also prints the floor's row, which therefore comes before the row being
  // measured.
  const double ratio = time / floorTime();
  printRow({what, QString::number(time, 'f', 1) + " ms", QString::number(ratio, 'f', 3) + " F",
            QString::number(limit.amount) + (limit.inFloors ? " F" : " ms"),
            (limit.inFloors ? ratio : time) < limit.amount ? "ok" : "OVER"});
}

double Bench::floorTime() {
  static const double time = [this] {
    const double floor = median([this] {
      return timeOf({}, [this] {
        sql("SET LOCAL max_parallel_workers_per_gather = 0;"
            "SELECT sum(monto_normal) FROM tickdeta WHERE fechaticket = current_date");
      });
    });
    printRow({"floor F", QString::number(floor, 'f', 1) + " ms", "1 F", "", ""});
    return floor;
  }();
  return time;
}

double Bench::residentMegabytes() {
  QFile status("/proc/self/status");
  status.open(QIODevice::ReadOnly);
  // The kernel gives this figure in kB: 51200 becomes 50 MB.
  return QRegularExpression(R"(VmRSS:\s*(\d+))").match(status.readAll()).captured(1).toDouble() /
         1024;
}

}  // namespace quimbara::test
