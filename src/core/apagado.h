#pragma once

#include "platform/system/power.h"

namespace quimbara {

// Logs the user off, or shuts down, restarts or powers off the machine.
class clsReboot {
 public:
  explicit clsReboot(sys::Power& sistema) : sistema_(sistema) {}

  // 1 shuts down, 2 restarts, 3 powers off; any other mode logs off.
  void ShutdownSystem(int modo);

 private:
  void SetShutdownPriviledge();

  sys::Power& sistema_;
  bool mPrivilegeError = false;  // never cleared
};

}  // namespace quimbara
