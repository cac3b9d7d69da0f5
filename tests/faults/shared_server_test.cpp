#include "platform/system/files.h"
#include "support/script.h"

namespace quimbara::test {
namespace {

// A house on a server that it shares with others, played by a server of the test's own whose
// postgres database lets PUBLIC connect, as a server's does unless told otherwise.
class SharedServerFault : public testing::Test {
 protected:
  void SetUp() override {
    OwnServer::db({"create", "banca"});
    administer("GRANT CONNECT ON DATABASE postgres TO PUBLIC");
    administer("CREATE ROLE " + kLogin + " LOGIN PASSWORD 'clave'");
    OwnServer::db({"psql", "banca", "-q", "-v", "login=" + kLogin, "-f",
                   inSource("db/sales_points_rights.sql")});
    qputenv("QUIMBARA_HOST", "127.0.0.1");
    qputenv("QUIMBARA_SUPERUSER_PASSWORD",
            sys::readText(serverFolder() + "/postgres.password").trimmed().toUtf8());
  }
  void TearDown() override {
    qunsetenv("QUIMBARA_HOST");
    qunsetenv("QUIMBARA_SUPERUSER_PASSWORD");
  }

  static QString said(const QStringList& arguments) { return OwnServer::said(arguments); }
  static db::Address asPoint(const QString& database) {
    db::Address address = addressOf(database);
    address.user = kLogin;
    address.password = "clave";
    return address;
  }

  static inline const QString kLogin = "taquillas";

 private:
  OwnServer own_{"shared"};
};

// An upgrade leaves the server's other databases to the superuser: other users may need them. In
// the house's own it takes the sales points' signals away; the check names the database that the
// login may still reach, and what the superuser must do; once he has, it is silent.
TEST_F(SharedServerFault, TheOtherDatabasesAreNamedForTheSuperuserToClose) {
  OwnServer::db({"upgrade", "banca"});
  db::Connection house(asPoint("banca"));
  db::Connection elsewhere(asPoint("postgres"));
  const QString cancel = "SELECT pg_cancel_backend(%1)";
  EXPECT_THROW(run(house, cancel.arg(run(elsewhere, "SELECT pg_backend_pid()")[0])), Error);
  EXPECT_EQ(run(elsewhere, cancel.arg(run(house, "SELECT pg_backend_pid()")[0])), QStringList{"t"});

  const QString check = said({"check", "banca"});
  EXPECT_THAT(check, Has("taquillas|may connect to database postgres|as the superuser: REVOKE "
                         "CONNECT ON DATABASE postgres FROM PUBLIC"));
  EXPECT_THAT(check, testing::Not(Has("succeeded")));

  administer("REVOKE CONNECT ON DATABASE postgres FROM PUBLIC");
  EXPECT_TRUE(said({"check", "banca"}).endsWith("succeeded"));
  EXPECT_THROW(db::Connection{asPoint("postgres")}, db::ConnectError);
}

// A house whose server rights an earlier release gave: its login may make large objects and writes
// temporary files without a bound. The check names both, and an upgrade with the superuser's
// password bounds them.
TEST_F(SharedServerFault, TheCheckNamesALoginThatTheServerDoesNotBoundYet) {
  administer("REVOKE CONNECT ON DATABASE postgres FROM PUBLIC");
  db::Address superuser = addressOf("banca");
  superuser.user = "postgres";
  superuser.password = sys::readText(serverFolder() + "/postgres.password").trimmed();
  db::Connection house(superuser);
  run(house,
      "GRANT EXECUTE ON FUNCTION lo_create(oid) TO PUBLIC; "
      "ALTER ROLE " +
          kLogin + " RESET temp_file_limit");

  const QString check = said({"check", "banca"});
  EXPECT_THAT(check, Has("taquillas|may make large objects|scripts/db upgrade with "
                         "QUIMBARA_SUPERUSER_PASSWORD"));
  EXPECT_THAT(check, Has("taquillas|writes temporary files without a bound|"));

  OwnServer::db({"upgrade", "banca"});
  const QString after = said({"check", "banca"});
  EXPECT_TRUE(after.endsWith("succeeded")) << after.toStdString();
}

}  // namespace
}  // namespace quimbara::test
