#include "platform/system/power.h"

#include <QProcess>
#include <QStandardPaths>

namespace quimbara::sys {

// systemd decides on the right at each request, so all there is to check is that it is there.
std::optional<Power::Refusal> MachinePower::enableShutdownPrivilege() {
  if (!QStandardPaths::findExecutable("systemctl").isEmpty()) return std::nullopt;
  return Refusal{Refusal::LookUp, "systemctl: command not found"};
}

bool MachinePower::exit(int flags, unsigned /*reason*/) {
  if (!(flags & (ShutDown | Restart))) {
    return QProcess::execute("loginctl",
                             {"terminate-session", qEnvironmentVariable("XDG_SESSION_ID")}) == 0;
  }
  QStringList arguments{flags & Restart ? "reboot" : flags & PowerOff ? "poweroff" : "halt"};
  if (flags & (Force | ForceIfHung)) arguments << "--check-inhibitors=no";
  return QProcess::execute("systemctl", arguments) == 0;
}

}  // namespace quimbara::sys
