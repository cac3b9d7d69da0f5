/*
 * Checks which exit calls clsReboot makes, and in what order, without shutting anything down.
 * FakePower stands between them: a test sets the system version and the refusals beforehand, and
 * reads the recorded calls afterwards.
 */
#include "core/apagado.h"

#include "support/house.h"

namespace quimbara::test {
namespace {

struct FakePower : sys::Power {
  Version version() const override { return system; }
  // Gives the refusal once and nothing from then on, so a second request for the privilege would
  // succeed.
  std::optional<Refusal> enableShutdownPrivilege() override { return std::exchange(refusal, {}); }
  void terminateDesktopOwner() override { calls << "desktop"; }
  bool exit(int flags, unsigned /*reason*/) override {
    calls << QString::number(flags);
    // Succeeds once the refusals are used up: with refusedExits at 2, the first two calls fail and
    // the third works.
    return refusedExits-- == 0;
  }

  Version system{true, 5};
  std::optional<Refusal> refusal;
  int refusedExits = 0;
  QStringList calls;
};

TEST(Shutdown, ModesAndFallbacks) {
  const struct {
    sys::Power::Version system;
    int mode, refusedExits;
    const char* calls;
  } cases[] = {{{true, 5}, 3, 0, "9"},       {{true, 5}, -1, 0, "0"},
               {{true, 5}, 2, 2, "2 18 17"}, {{true, 4}, 2, 2, "2 6 5"},
               {{true, 5}, 1, 1, "1 17"},    {{false, 4}, 4, 0, "desktop 0"}};
  for (const auto& each : cases) {
    FakePower power;
    power.system = each.system;
    power.refusedExits = each.refusedExits;
    clsReboot(power).ShutdownSystem(each.mode);
    EXPECT_EQ(power.calls.join(' '), each.calls);
  }
}

TEST_F(ProgramTest, RefusedShutdownPrivilegeDisablesTheObjectForGood) {
  FakePower power;
  power.refusal = {sys::Power::Refusal::Adjust, "Denied"};
  clsReboot reboot(power);
  reboot.ShutdownSystem(1);
  reboot.ShutdownSystem(1);
  // The privilege would have been granted the second time, so an empty list shows that the object
  // did not try again.
  EXPECT_THAT(power.calls, IsEmpty());
  EXPECT_THAT(messages(), ElementsAre("Denied\r\nModule:  clsReboot.SetShutdownPriviledge\r\n"
                                      "API Call:  AdjustTokenPrivileges()"));
}

}  // namespace
}  // namespace quimbara::test
