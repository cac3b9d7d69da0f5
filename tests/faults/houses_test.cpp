#include "support/script.h"

namespace quimbara::test {
namespace {

// Houses on a private server of the test's own, each with a sales points' login, as
// docs/installing.md makes them. The server gives 17 connections to whoever is no superuser.
class HousesFault : public testing::Test {
 protected:
  void SetUp() override {
    db({"start"});
    administer("ALTER SYSTEM SET max_connections = 20");
    db({"stop"});
    db({"start"});
  }

  static QString db(const QStringList& arguments) { return OwnServer::db(arguments); }
  static QString said(const QStringList& arguments) { return OwnServer::said(arguments); }

  // A house with its sales points' login, taquillas_ and its name.
  static void house(const QString& name) {
    db({"create", name});
    giveLogin(name);
  }
  static void giveLogin(const QString& name) {
    administer(QString("CREATE ROLE taquillas_%1 LOGIN PASSWORD 'clave'").arg(name));
    db({"psql", name, "-q", "-v", "login=taquillas_" + name, "-f",
        inSource("db/sales_points_rights.sql")});
  }
  static db::Address asPoint(const QString& name) {
    db::Address address = addressOf(name);
    address.user = "taquillas_" + name;
    address.password = "clave";
    return address;
  }
  static QStringList limits() {
    db::Connection house(addressOf("una"));
    return run(house,
               "SELECT rolname, rolconnlimit FROM pg_roles WHERE rolconnlimit >= 0 "
               "ORDER BY 1");
  }
  static void dumpAs(const QString& from, const QString& to) {
    const QString file = serverFolder() + "/house.dump";
    runProgram("bash", {"-c", R"("$0" dump "$1" >"$3" && "$0" restore "$2" <"$3")",
                        inSource("scripts/db"), from, to, file});
  }

  // Every house's sales points open all the connections that they may: each back office still
  // connects, all at once.
  static void expectRoomForEveryBackOffice(const QStringList& houses) {
    std::vector<std::unique_ptr<db::Connection>> held;
    for (const QString& name : houses) {
      for (bool refused = false; !refused && held.size() < 40;) {
        try {
          held.push_back(std::make_unique<db::Connection>(asPoint(name)));
        } catch (const db::ConnectError&) {
          refused = true;
        }
      }
    }
    for (const QString& name : houses) {
      EXPECT_NO_THROW(held.push_back(std::make_unique<db::Connection>(addressOf(name))))
          << name.toStdString();
    }
  }

 private:
  OwnServer own_{"houses"};
};

// Three quarters of the server go to the sales points of all its houses together, in equal shares,
// however the houses came there; scripts/db create, upgrade and restore give them so again where a
// house of an earlier release gave its own three quarters.
TEST_F(HousesFault, TheSalesPointsOfAllHousesLeaveEveryBackOfficeRoom) {
  house("una");
  house("otra");
  EXPECT_EQ(limits(), (QStringList{"taquillas_otra|6", "taquillas_una|6"}));
  expectRoomForEveryBackOffice({"una", "otra"});

  dumpAs("una", "tercera");
  giveLogin("tercera");
  const QStringList shares{"taquillas_otra|4", "taquillas_tercera|4", "taquillas_una|4"};
  EXPECT_EQ(limits(), shares);
  expectRoomForEveryBackOffice({"una", "otra", "tercera"});

  for (const QStringList& command :
       {QStringList{"upgrade", "tercera"}, QStringList{"create", "cuarta"}}) {
    administer("ALTER ROLE taquillas_una CONNECTION LIMIT 12");
    db(command);
    EXPECT_EQ(limits(), shares) << command.join(' ').toStdString();
  }
  administer("ALTER ROLE taquillas_una CONNECTION LIMIT 12");
  dumpAs("otra", "quinta");
  EXPECT_EQ(limits(), shares);
  db({"upgrade", "quinta"});  // it forgot the login of the house that it was dumped from
}

// What a sales point left behind before its login was refused large objects: the upgrade goes
// through and says so, the check lists it, and a dump restores with it, in one transaction.
TEST_F(HousesFault, AHouseGoesOnWithTheLargeObjectsThatASalesPointLeft) {
  house("una");
  db({"psql", "una", "-q", "-c",
      "SELECT lo_from_bytea(4242, 'datos'); ALTER LARGE OBJECT 4242 OWNER TO taquillas_una"});

  EXPECT_THAT(said({"upgrade", "una"}),
              Has("una holds large objects that nothing of the house uses (1): scripts/db check "
                  "una lists them\nsucceeded"));
  const QString check = said({"check", "una"});
  EXPECT_THAT(check, Has("large_objects.sql:\n4242|taquillas_una|nothing of the house uses it"));
  EXPECT_THAT(check, testing::Not(Has("succeeded")));

  const QString file = serverFolder() + "/una.dump";
  const QString restored = runProgram(
      "bash",
      {"-c", R"("$0" dump una >"$1" && "$0" restore copia <"$1")", inSource("scripts/db"), file});
  EXPECT_THAT(restored, testing::Not(Has("transaction in progress")));
  EXPECT_THAT(said({"check", "copia"}), Has("4242|"));
}

// A transaction that a session prepares outlives it: the scripts name a server that allows them.
TEST_F(HousesFault, AServerThatLetsTransactionsBePreparedIsNamed) {
  db({"create", "una"});
  EXPECT_TRUE(said({"check", "una"}).endsWith("succeeded"));
  administer("ALTER SYSTEM SET max_prepared_transactions = 2");
  db({"stop"});
  db({"start"});
  const QStringList commands[] = {{"create", "otra"}, {"upgrade", "una"}, {"check", "una"}};
  for (const QStringList& command : commands) {
    EXPECT_THAT(said(command), Has("(max_prepared_transactions = 2). One that a sales point "
                                   "prepares outlives its session"))
        << command.join(' ').toStdString();
  }
  EXPECT_THAT(said({"check", "una"}), testing::Not(Has("succeeded")));
}

}  // namespace
}  // namespace quimbara::test
