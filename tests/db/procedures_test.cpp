#include "platform/system/files.h"
#include "support/house.h"

namespace quimbara::test {
namespace {

using ProceduresTest = ProgramTest;

// PostgreSQL resolves a statement's names and types only when it first runs, so a slip in a rare
// branch would otherwise wait for an operator to find it.
TEST_F(ProceduresTest, EveryStatementPassesPlpgsqlCheck) {
  db::Connection superuser;
  superuser.open({"127.0.0.1", qEnvironmentVariable("QUIMBARA_PORT"), database(), "postgres",
                  sys::readText(serverFolder() + "/postgres.password").trimmed()});
  run(superuser, "CREATE EXTENSION plpgsql_check");
  // A lottery's accumulation table carries a trigger of its own, which is checked on it.
  sql("INSERT INTO loterias (cod_lot) VALUES ('CHK')");
  // A function that several triggers share is checked with every transition table they give it.
  EXPECT_THAT(sql(R"(
      SELECT p.proname, c.lineno, c.message, c.detail
      FROM pg_proc p JOIN pg_language l ON l.oid = p.prolang
      LEFT JOIN (SELECT tgfoid, tgrelid, max(tgoldtable::text) AS old, max(tgnewtable::text) AS new
                 FROM pg_trigger GROUP BY 1, 2) t ON t.tgfoid = p.oid,
      plpgsql_check_function_tb(p.oid, coalesce(t.tgrelid, 0), oldtable => t.old, newtable => t.new,
                                fatal_errors => false, extra_warnings => false,
                                security_warnings => true) c
      WHERE l.lanname = 'plpgsql' AND p.pronamespace = 'public'::regnamespace)"),
              IsEmpty());
}

}  // namespace
}  // namespace quimbara::test
