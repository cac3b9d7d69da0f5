#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include "support/house.h"

namespace quimbara::test {

inline QString inSource(const QString& path) {
  return qEnvironmentVariable("QUIMBARA_SOURCE") + '/' + path;
}

// Runs a program to its end and gives what it printed; throws that when it fails.
inline QString runProgram(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  const bool ended = process.waitForFinished(120'000);
  const QByteArray output = process.readAll().trimmed();
  if (!ended || process.exitCode() != 0) throw std::runtime_error(output.toStdString());
  return output;
}

// Returns once some connection to this database is stopped at that event of pg_stat_activity.
inline void awaitStopAt(const QString& database, const QString& event) {
  db::Connection watcher(addressOf(database));
  const QString stopped =
      "SELECT pid FROM pg_stat_activity WHERE datname = current_database() AND wait_event = '%1'";
  for (const QDeadlineTimer limit(60'000); run(watcher, stopped.arg(event)).isEmpty();) {
    if (limit.hasExpired()) throw std::runtime_error("Nothing stopped at " + event.toStdString());
    QThread::msleep(5);
  }
}

}  // namespace quimbara::test
