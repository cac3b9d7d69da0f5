#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QThread>
#include <cerrno>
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

// A socket of another program on the server's port: listening, listening with its queue full (a
// program that is stopped, or too busy to take connections), or bound without listening.
struct PortHolder {
  PortHolder(quint16 port, bool listens, int queued) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int reuse = listens ? 1 : 0;  // as a server would; one bound alone keeps it from others
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    // Without SO_REUSEADDR the port is not free while a connection that the stopped server closed
    // lingers in TIME_WAIT, a minute at most.
    QElapsedTimer waited;
    waited.start();
    while (!(bound = bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) &&
           errno == EADDRINUSE && !listens && waited.elapsed() < 70'000) {
      QThread::msleep(200);
    }
    bound = bound && (!listens || listen(socket, 0) == 0);
    for (int n = 0; n < queued; ++n) {
      clients.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
      ::connect(clients.back(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
  }
  ~PortHolder() {
    for (const int client : clients) close(client);
    close(socket);
  }
  PortHolder(const PortHolder&) = delete;
  PortHolder& operator=(const PortHolder&) = delete;

  int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  std::vector<int> clients;
  bool bound = false;
};

// It says so at once, whatever holds the port, and names what chooses another.
TEST_F(PrivateServerFault, StartNamesAPortThatAnotherProgramHolds) {
  db({"stop"});
  const struct {
    const char* holder;
    bool listens;
    int queued;
  } cases[] = {
      {"is bound to it and does not listen", false, 0},
      {"listens", true, 0},
      {"listens, and its queue is full", true, 4},
  };
  const std::string reason = "port " + std::to_string(port()) +
                             " is in use, by another house's server perhaps: QUIMBARA_PORT "
                             "chooses another";
  for (const auto& each : cases) {
    const PortHolder other(port(), each.listens, each.queued);
    ASSERT_TRUE(other.bound) << each.holder;
    for (const QStringList& command : {QStringList{"start"}, QStringList{"upgrade", "vacia"}}) {
      QElapsedTimer took;
      took.start();
      EXPECT_THAT([&] { db(command); },
                  testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)))
          << each.holder << ": " << command.join(' ').toStdString();
      EXPECT_LT(took.elapsed(), 30'000) << each.holder << ": " << command.join(' ').toStdString();
    }
  }
  db({"start"});
  EXPECT_TRUE(answers());
}

// A server that runs on another port than the one asked for is named with its port, at once.
TEST_F(PrivateServerFault, StartNamesThePortThatItsServerRunsOn) {
  const QByteArray own = qgetenv("QUIMBARA_PORT");
  const QByteArray asked =
      runProgram("bash", {"-c", R"(. "$0"; free_port)", inSource("scripts/lib/common.sh")})
          .toUtf8();
  qputenv("QUIMBARA_PORT", asked);
  QString said;
  try {
    db({"start"});
  } catch (const std::runtime_error& failed) {
    said = failed.what();
  }
  qputenv("QUIMBARA_PORT", own);
  EXPECT_THAT(said, Has("the server runs on port " + own + ", not on " + asked +
                        ": QUIMBARA_PORT=" + own + " reaches it"));
  EXPECT_TRUE(answers());
}

// A connection that never logs in holds a place of the server's until it is ended: the private
// server ends it within seconds.
TEST_F(PrivateServerFault, AConnectionThatNeverLogsInIsEnded) {
  QTcpSocket silent;
  silent.connectToHost(QHostAddress::LocalHost, port());
  ASSERT_TRUE(silent.waitForConnected(10'000));
  QElapsedTimer held;
  held.start();
  while (silent.state() == QAbstractSocket::ConnectedState && held.elapsed() < 40'000) {
    silent.waitForDisconnected(1'000);
  }
  EXPECT_LT(held.elapsed(), 40'000);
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
