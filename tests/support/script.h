#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <optional>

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

// While it lasts, scripts/db and addressOf() reach a private server of the test's own, which the
// test may kill: a killed process is the test's to reap, and stays unreaped until it does. Its
// folder lies within the shared one, so that the server goes with that should the test crash.
class OwnServer {
 public:
  explicit OwnServer(const QByteArray& name) {
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    qputenv("QUIMBARA_DIR", sharedFolder_ + '/' + name + QByteArray::number(getpid()));
    qputenv("QUIMBARA_PORT",
            runProgram("bash", {"-c", R"(. "$0"; free_port)", inSource("scripts/lib/common.sh")})
                .toUtf8());
  }
  OwnServer(const OwnServer&) = delete;
  OwnServer& operator=(const OwnServer&) = delete;
  ~OwnServer() {
    EXPECT_NO_THROW(db({"stop"}));
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    qputenv("QUIMBARA_DIR", sharedFolder_);
    qputenv("QUIMBARA_PORT", sharedPort_);
    prctl(PR_SET_CHILD_SUBREAPER, 0);
  }

  static QString db(const QStringList& arguments) {
    return runProgram(inSource("scripts/db"), arguments);
  }
  // What scripts/db printed, and "succeeded" on a line of its own when it did.
  static QString said(const QStringList& arguments) {
    try {
      return db(arguments) + "\nsucceeded";
    } catch (const std::runtime_error& failed) {
      return failed.what();
    }
  }

 private:
  const QByteArray sharedFolder_ = qgetenv("QUIMBARA_DIR");
  const QByteArray sharedPort_ = qgetenv("QUIMBARA_PORT");
};

// A fixture whose house, made from the sales points' sample, is on a server of the test's own,
// named `name`; Base sets the house up there as it would on the shared server.
template <class Base>
class OnOwnServer : public Base {
 protected:
  explicit OnOwnServer(QByteArray name) : name_(std::move(name)) {}

  void SetUp() override {
    own_.emplace(name_);
    OwnServer::db({"create", "vacia"});
    OwnServer::db({"psql", "vacia", "-f", inSource("db/sample/sales_point.sql")});
    Base::SetUp();
  }

  void TearDown() override {
    EXPECT_NO_THROW(Base::TearDown());
    own_.reset();
  }

 private:
  const QByteArray name_;
  std::optional<OwnServer> own_;
};

}  // namespace quimbara::test
