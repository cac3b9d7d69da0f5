#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/system/files.h"
#include "support/script.h"

namespace quimbara::test {
namespace {

// A house on a private server of the test's own, which the test may kill or stop.
class PrivateServerFault : public testing::Test {
 protected:
  void SetUp() override {
    // So that a killed server is ours to reap, and stays unreaped until we do.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    qputenv("QUIMBARA_DIR", sharedFolder_ + "/private" + QByteArray::number(getpid()));
    qputenv("QUIMBARA_PORT",
            runProgram("bash", {"-c", R"(. "$0"; free_port)", inSource("scripts/lib/common.sh")})
                .toUtf8());
    db({"create", "vacia"});
  }

  void TearDown() override {
    EXPECT_NO_THROW(db({"stop"}));
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    qputenv("QUIMBARA_DIR", sharedFolder_);
    qputenv("QUIMBARA_PORT", sharedPort_);
    prctl(PR_SET_CHILD_SUBREAPER, 0);
  }

  static void db(const QStringList& arguments) { runProgram(inSource("scripts/db"), arguments); }

  static bool answers() {
    try {
      db::Connection house(addressOf("vacia"));
      return run(house, "SELECT 1") == QStringList{"1"};
    } catch (const Error&) {
      return false;
    }
  }

  static QString pidFile() { return serverFolder() + "/postgres/data/postmaster.pid"; }

 private:
  const QByteArray sharedFolder_ = qgetenv("QUIMBARA_DIR");
  const QByteArray sharedPort_ = qgetenv("QUIMBARA_PORT");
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
       [](Stranger& stranger) {
         const QString lines = sys::readText(pidFile());
         db({"stop"});
         const QString pid = QString::number(stranger.process.processId());
         sys::writeFile(pidFile(), (pid + lines.mid(lines.indexOf('\n'))).toUtf8());
       }},
  };
  for (const auto& each : cases) {
    Stranger stranger;
    each.leave(stranger);
    EXPECT_NO_THROW(db({"start"})) << each.pidFile;
    EXPECT_TRUE(answers()) << each.pidFile;
  }
}

TEST_F(PrivateServerFault, UpgradeStartsAStoppedServer) {
  db({"stop"});
  db({"upgrade", "vacia"});
  EXPECT_TRUE(answers());
}

}  // namespace
}  // namespace quimbara::test
