#include <unistd.h>

#include <QTcpServer>
#include <csignal>

#include "platform/system/files.h"
#include "support/script.h"

namespace quimbara::test {
namespace {

// A house on a server of the test's own, which the test may kill or stop.
class PrivateServerFault : public testing::Test {
 protected:
  void SetUp() override { db({"create", "vacia"}); }

  static void db(const QStringList& arguments) { OwnServer::db(arguments); }

  static bool answers() {
    try {
      db::Connection house(addressOf("vacia"));
      return run(house, "SELECT 1") == QStringList{"1"};
    } catch (const Error&) {
      return false;
    }
  }

  static QString pidFile() { return serverFolder() + "/postgres/data/postmaster.pid"; }

  // Stops the server, and leaves its pid file naming the process `pid` instead.
  static void leavePidFileNaming(qint64 pid) {
    const QString lines = sys::readText(pidFile());
    db({"stop"});
    sys::writeFile(pidFile(), (QString::number(pid) + lines.mid(lines.indexOf('\n'))).toUtf8());
  }

  static quint16 port() { return qEnvironmentVariableIntValue("QUIMBARA_PORT"); }

 private:
  OwnServer own_{"private"};
};

// A process of the server's own user that is not the server.
struct Stranger {
  Stranger() {
    const QStringList sleep{"sleep", "600"};
    if (getuid() == 0) {
      process.start(
          "setpriv",
          QStringList{"--reuid", "postgres", "--regid", "postgres", "--init-groups"} + sleep);
    } else {
      process.start(sleep[0], sleep.mid(1));
    }
    process.waitForStarted();
  }
  ~Stranger() {
    process.kill();
    process.waitForFinished();
  }
  QProcess process;
};

TEST_F(PrivateServerFault, StartSucceedsOnlyWithAServerThatAnswers) {
  const struct {
    const char* pidFile;
    std::function<void(Stranger&)> leave;
  } cases[] = {
      {"names the server, killed and not yet reaped",
       [](Stranger&) { kill(sys::readText(pidFile()).section('\n', 0, 0).toInt(), SIGKILL); }},
      {"names another process, which took the pid of a server that ended",
       [](Stranger& stranger) { leavePidFileNaming(stranger.process.processId()); }},
      {"names a process that has gone",
       [](Stranger& stranger) {
         const qint64 pid = stranger.process.processId();
         stranger.process.kill();
         stranger.process.waitForFinished();
         leavePidFileNaming(pid);
       }},
  };
  for (const auto& each : cases) {
    Stranger stranger;
    each.leave(stranger);
    QString said;
    EXPECT_NO_THROW(said = OwnServer::db({"start"})) << each.pidFile;
    EXPECT_EQ(said, "") << each.pidFile;
    EXPECT_TRUE(answers()) << each.pidFile;
  }
}

TEST_F(PrivateServerFault, StartNamesAPortThatAnotherProgramHolds) {
  db({"stop"});
  QTcpServer other;
  ASSERT_TRUE(other.listen(QHostAddress::LocalHost, port()));
  const std::string reason = "port " + std::to_string(port()) +
                             " is in use, by another house's server perhaps: QUIMBARA_PORT "
                             "chooses another";
  for (const QStringList& command : {QStringList{"start"}, QStringList{"upgrade", "vacia"}}) {
    EXPECT_THAT([&] { db(command); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)))
        << command.join(' ').toStdString();
  }
  other.close();
  db({"start"});
  EXPECT_TRUE(answers());
}

// scripts/run on a machine with no display makes the house ready and fails before the program: the
// run ends there as it does when the program closes.
TEST_F(PrivateServerFault, RunStopsOnlyTheServerThatItStarted) {
  const struct {
    const char* server;
    const char* before;
    bool answersAfter;
  } cases[] = {
      {"stopped, and started by the run", "stop", false},
      {"running before the run", "start", true},
  };
  for (const auto& each : cases) {
    db({each.before});
    EXPECT_THAT(
        [] {
          runProgram("env", {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM",
                             inSource("scripts/run")});
        },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")))
        << each.server;
    EXPECT_EQ(answers(), each.answersAfter) << each.server;
  }
}

TEST_F(PrivateServerFault, UpgradeStartsAStoppedServer) {
  db({"stop"});
  db({"upgrade", "vacia"});
  EXPECT_TRUE(answers());
}

}  // namespace
}  // namespace quimbara::test
