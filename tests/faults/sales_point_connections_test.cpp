#include "db/sales_point.h"
#include "support/script.h"

namespace quimbara::test {
namespace {

// The house and its sales points' login on a server of their own, whose connections the test may
// fill.
class SalesPointConnectionsFault : public OnOwnServer<SalesPointTest> {
 protected:
  SalesPointConnectionsFault() : OnOwnServer("connections") {}
};

// The login opens connections until the server refuses it one; the back office still has room for
// every workstation of a house, and can work.
TEST_F(SalesPointConnectionsFault, TheSalesPointsLeaveTheBackOfficeRoomToConnect) {
  std::vector<std::unique_ptr<db::Connection>> idle;
  for (bool refused = false; !refused && idle.size() < 200;) {
    try {
      idle.push_back(std::make_unique<db::Connection>(pointAddress()));
    } catch (const db::ConnectError&) {
      refused = true;
    }
  }
  EXPECT_LT(idle.size(), 200U);

  std::vector<std::unique_ptr<db::Connection>> desks;
  for (int desk = 0; desk < 10; ++desk) {
    ASSERT_NO_THROW(desks.push_back(std::make_unique<db::Connection>(addressOf(database()))));
  }
  EXPECT_EQ(run(*desks.back(), "SELECT mensajessp1('VA001', 'Hola', '*****', '0')"),
            QStringList{"0"});
  EXPECT_TRUE(logIn().isOpen());
}

}  // namespace
}  // namespace quimbara::test
