/*
 * Ends the Windows session or stops the machine through sys::Power. ShutdownSystem obtains the
 * shutdown privilege where the system has such privileges, then tries ever stronger requests until
 * one is accepted.
 */
#include "core/apagado.h"

#include <array>

#include "platform/ui/message_box.h"

namespace quimbara {
namespace {

using sys::Power;

int banderasDe(int modo) {
  switch (modo) {
    case 1:
      return Power::ShutDown;
    case 2:
      return Power::Restart;
    case 3:
      return Power::ShutDown | Power::PowerOff;
    default:
      return Power::LogOff;
  }
}

}  // namespace

void clsReboot::ShutdownSystem(int modo) {
  const Power::Version version = sistema_.version();
  const bool conPrivilegios = version.hasPrivileges && version.major >= 4;
  if (conPrivilegios) SetShutdownPriviledge();
  // Without the privilege nothing is attempted, and since the flag stays set, later calls on this
  // object stop here too.
  if (mPrivilegeError) return;

  const int banderas = banderasDe(modo);
  if (banderas == Power::LogOff && !conPrivilegios) sistema_.terminateDesktopOwner();
  // Major version 4 gets Force; from 5 on, with privileges, ForceIfHung is used.
  const int forzar = conPrivilegios && version.major > 4 ? Power::ForceIfHung : Power::Force;
  // The plain request goes first, and the forced one runs only if that is refused.
  if (sistema_.exit(banderas, ~0U) || sistema_.exit(banderas | forzar, 0)) return;
  sistema_.exit(Power::ShutDown | forzar, 0);  // the last resort, whatever was asked for
}

void clsReboot::SetShutdownPriviledge() {
  const auto negativa = sistema_.enableShutdownPrivilege();
  if (!negativa) return;
  // Indexed by the step that failed, so the order must match the steps of enableShutdownPrivilege.
  constexpr std::array kLlamadas{"OpenProcessToken()", "LookupPrivilegeValue()",
                                 "AdjustTokenPrivileges()"};
  ui::tell(negativa->reason + "\r\nModule:  clsReboot.SetShutdownPriviledge\r\nAPI Call:  " +
               kLlamadas[negativa->step],
           ui::Icon::Warning, "Error detected");
  mPrivilegeError = true;
}

}  // namespace quimbara
