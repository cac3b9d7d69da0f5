#include "db/sales_point.h"

namespace quimbara::test {
namespace {

// What the sales points' shared login can do to the server itself, beyond the house's tables:
// to its own sessions, to its own role, and from another database.
class SalesPointLoginTest : public SalesPointTest {
 protected:
  void SetUp() override {
    SalesPointTest::SetUp();
    // The settings that the superuser gives it, kept as the rights are given again.
    administer(QString(R"(ALTER ROLE %1 SET lock_timeout = '10s';
                          ALTER ROLE %1 SET search_path = public, "$user")")
                   .arg(login_));
    giveRights();
  }

  void giveRights() {
    runProgram(inSource("scripts/db"), {"psql", database(), "-q", "-v", "login=" + login_, "-f",
                                        inSource("db/sales_points_rights.sql")});
  }

  static QString pidOf(db::Connection& connection) {
    return run(connection, "SELECT pg_backend_pid()").join("");
  }
  bool gone(const QString& pid) {
    return value("SELECT count(*) FROM pg_stat_activity WHERE pid = " + pid) == "0";
  }

  // What a sales point that connects now with that password gets, and whether it can sell.
  QString newSession(const QString& password = adminPassword()) {
    db::Address address = pointAddress();
    address.password = password;
    try {
      db::Connection point(address);
      const QString settings =
          run(point,
              "SELECT current_setting('default_transaction_read_only'), "
              "current_setting('lock_timeout'), current_setting('search_path')")
              .join("");
      const QString sold =
          refusal([&] { run(point, "SELECT muestra.vender('VA001', '{NUM 12 1}')"); });
      return settings + (sold.isEmpty() ? "|sells" : "|" + sold.section('\n', 0, 0));
    } catch (const db::ConnectError&) {
      return "refused";
    }
  }
  static inline const QString kAsGiven = R"(off|10s|public, "$user"|sells)";
};

// PostgreSQL lets a login end or cancel any session of its own; every sales point shares one.
// The back office still ends a sales point's session, as its patience needs.
TEST_F(SalesPointLoginTest, NoSalesPointEndsOrCancelsAnothersSession) {
  db::Connection other(pointAddress());
  const QString victim = pidOf(point_);
  for (const QString signal :
       {"pg_terminate_backend(%1)", "pg_terminate_backend(%1, 1000)", "pg_cancel_backend(%1)"}) {
    EXPECT_THAT(refusal([&] { run(other, "SELECT " + signal.arg(victim)); }),
                Has("permission denied for function"))
        << signal.toStdString();
  }
  EXPECT_FALSE(gone(victim));
  EXPECT_THAT(discrepancies(), IsEmpty());

  EXPECT_EQ(value("SELECT pg_terminate_backend(" + victim + ", 5000)"), "t");
  EXPECT_TRUE(gone(victim));
}

// From another database it could end the sales points' sessions all the same: on the house's own
// server it connects to none.
TEST_F(SalesPointLoginTest, ItConnectsToNoOtherDatabase) {
  for (const QString other : {"postgres", "template1"}) {
    db::Address address = pointAddress();
    address.database = other;
    EXPECT_THROW(db::Connection{address}, db::ConnectError) << other.toStdString();
  }
}

// A sales point may change the shared login's password, which would shut the others out, or a
// setting that stops every new sale; PostgreSQL lets any login do so. The checks name it, and the
// next operator's login or processing puts it back as its rights gave it, ending the sessions
// that may have taken the changed settings.
TEST_F(SalesPointLoginTest, APasswordOrSettingThatItChangesItselfIsPutBack) {
  ASSERT_EQ(newSession(), kAsGiven);
  const struct {
    QString change;
    QString seen;
    bool byProcessing;
  } cases[] = {
      {"ALTER ROLE CURRENT_USER SET default_transaction_read_only = on",
       R"(on|10s|public, "$user"|cannot execute INSERT in a read-only transaction)", false},
      {"ALTER ROLE CURRENT_USER IN DATABASE " + database() +
           " SET default_transaction_read_only = on",
       R"(on|10s|public, "$user"|cannot execute INSERT in a read-only transaction)", true},
      {"ALTER ROLE CURRENT_USER PASSWORD 'otra'", "refused", false},
      {"ALTER ROLE CURRENT_USER RESET ALL", R"(off|0|"$user", public|sells)", true},
  };
  for (const auto& each : cases) {
    db::Connection changer(pointAddress());
    const QString pid = pidOf(changer);
    run(changer, each.change);
    EXPECT_EQ(newSession(), each.seen) << each.change.toStdString();
    EXPECT_THAT(discrepancies(), ElementsAre(Has(login_ + "|password or settings changed")))
        << each.change.toStdString();

    if (each.byProcessing) {
      sql(processing());
    } else {
      ASSERT_TRUE(logIn().isOpen());
    }
    EXPECT_EQ(newSession(), kAsGiven) << each.change.toStdString();
    EXPECT_TRUE(gone(pid)) << each.change.toStdString();
    EXPECT_THAT(discrepancies(), IsEmpty()) << each.change.toStdString();
  }
}

// The house changes the password as the superuser, and gives the rights again: that one is kept.
TEST_F(SalesPointLoginTest, APasswordThatTheSuperuserSetsIsKeptOnceTheRightsAreGivenAgain) {
  administer("ALTER ROLE " + login_ + " PASSWORD 'nueva'");
  giveRights();
  ASSERT_TRUE(logIn().isOpen());
  EXPECT_EQ(newSession("nueva"), kAsGiven);
  EXPECT_EQ(newSession(), "refused");
  EXPECT_THAT(discrepancies(), IsEmpty());
}

// A large object is the server's: nothing of the house owns or cleans one. Client libraries' import
// makes one with lo_creat, the server's lo_import reads the server's files.
TEST_F(SalesPointLoginTest, ItMakesNoLargeObject) {
  for (const QString making : {"lo_creat(-1)", "lo_create(0)", "lo_from_bytea(0, 'datos')",
                               "lo_import('/etc/hostname')"}) {
    EXPECT_THAT(asPoint("SELECT " + making), Has("permission denied for function"))
        << making.toStdString();
  }
  EXPECT_EQ(value("SELECT count(*) FROM pg_largeobject_metadata"), "0");
}

// A sort or a hash that spills to temporary files stops at the login's bound, which it can lift
// neither in its session nor on its role.
TEST_F(SalesPointLoginTest, ItsTemporaryFilesAreBounded) {
  for (const QString& lifting : QStringList{
           "SET temp_file_limit = -1", "SET SESSION temp_file_limit = '100GB'",
           "ALTER ROLE CURRENT_USER SET temp_file_limit = -1",
           "ALTER ROLE CURRENT_USER IN DATABASE " + database() + " SET temp_file_limit = -1"}) {
    EXPECT_THAT(asPoint(lifting), Has("permission denied to set parameter"))
        << lifting.toStdString();
  }
  run(point_, "ALTER ROLE CURRENT_USER RESET ALL");
  db::Connection point(pointAddress());
  EXPECT_EQ(run(point, "SHOW temp_file_limit"), QStringList{"128MB"});
  EXPECT_THAT(refusal([&] {
                run(point, R"(SELECT count(*) FROM (SELECT repeat(g::text, 100) FROM
                                                    generate_series(1, 300000) g ORDER BY 1) s)");
              }),
              Has("temporary file size exceeds temp_file_limit"));
}

}  // namespace
}  // namespace quimbara::test
