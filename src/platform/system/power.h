#pragma once

#include <QString>
#include <optional>

namespace quimbara::sys {

// What ending the user's session or the machine needs of the operating system.
class Power {
 public:
  // Flags of exit(), to be added together.
  enum Exit { LogOff = 0, ShutDown = 1, Restart = 2, Force = 4, PowerOff = 8, ForceIfHung = 16 };

  struct Version {
    bool hasPrivileges;  // a family in which shutting down is a privilege
    int major;
  };
  struct Refusal {
    enum Step { OpenToken, LookUp, Adjust } step;
    QString reason;
  };

  virtual ~Power() = default;
  virtual Version version() const = 0;
  virtual std::optional<Refusal> enableShutdownPrivilege() = 0;
  virtual void terminateDesktopOwner() = 0;
  virtual bool exit(int flags, unsigned reason) = 0;
};

// The real machine, through systemd's commands.
class MachinePower : public Power {
 public:
  Version version() const override { return {.hasPrivileges = true, .major = 5}; }
  std::optional<Refusal> enableShutdownPrivilege() override;
  void terminateDesktopOwner() override { exit(LogOff, 0); }
  bool exit(int flags, unsigned reason) override;
};

}  // namespace quimbara::sys
