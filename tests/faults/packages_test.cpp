#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/system/files.h"
#include "support/script.h"

namespace quimbara::test {
namespace {

// A user who is not root, on a machine without sudo, where two of the packages are missing: the
// commands that the installing runs are the machine's own, or stand-ins that say so.
TEST(MissingPackages, WithoutSudoTheyAreNamedWithTheCommandThatInstallsThem) {
  const QTemporaryDir commands;
  for (const char* real : {"bash", "sed", "dirname", "basename"}) {
    QFile::link(QStandardPaths::findExecutable(real), commands.filePath(real));
  }
  const auto standIn = [&](const QString& name, const QByteArray& script) {
    sys::writeFile(commands.filePath(name),
                   "#!" + QStandardPaths::findExecutable("bash").toUtf8() + "\n" + script);
    QFile::setPermissions(commands.filePath(name), QFile::ReadOwner | QFile::ExeOwner);
  };
  standIn("id", "echo 1000");
  standIn("dpkg-query", R"(case $4 in xdotool | xvfb) ;; *) printf installed ;; esac)");

  QProcess installing;
  installing.setProcessChannelMode(QProcess::MergedChannels);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("PATH", commands.path());
  installing.setProcessEnvironment(environment);
  installing.start(commands.filePath("bash"),
                   {"-c", R"(. "$1"; install_packages)", "run", inSource("scripts/lib/common.sh")});
  ASSERT_TRUE(installing.waitForFinished());
  EXPECT_EQ(QString(installing.readAll()),
            "run: these packages are missing, and there is no sudo: xdotool xvfb\n"
            "Install them as root with:\n"
            "  apt-get update && apt-get install -y --no-install-recommends xdotool xvfb\n");
  EXPECT_EQ(installing.exitCode(), 1);
}

}  // namespace
}  // namespace quimbara::test
