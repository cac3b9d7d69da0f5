#include "platform/system/files.h"
#include "support/house.h"
#include "support/script.h"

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

// The life of a sale at the head of sales.sql names the triggers of the tables a sale writes in
// the order they fire, which depends on their names: a trigger added, renamed or moved to another
// moment must be written there too, with what it does.
TEST_F(ProceduresTest, TheLifeOfASaleListsItsTriggersInTheOrderTheyFire) {
  const QStringList head = sys::readText(inSource("db/procedures/sales.sql")).split('\n');
  const QRegularExpression row(R"(^--   (\S+)\s+(\S+)\s+(\S.*\S)\s+(\S+)$)");
  QStringList written;
  for (const QString& line : head) {
    if (const QRegularExpressionMatch found = row.match(line); found.hasMatch()) {
      written << found.capturedTexts().mid(1).join('|');
    }
  }
  ASSERT_THAT(written, Not(IsEmpty()));
  EXPECT_EQ(sql(R"(
      SELECT c.relname, e.evento, f.momento, t.tgname
      FROM pg_trigger t
      JOIN pg_class c ON c.oid = t.tgrelid
      CROSS JOIN (VALUES (4, 'INSERT', 1), (16, 'UPDATE', 2), (8, 'DELETE', 3)) AS e (bit, evento, orden),
      LATERAL (SELECT CASE WHEN t.tginitdeferred THEN 'at commit'
                           WHEN t.tgtype & 2 <> 0 AND t.tgtype & 1 <> 0 THEN 'before each row'
                           WHEN t.tgtype & 2 <> 0 THEN 'before the statement'
                           WHEN t.tgtype & 1 <> 0 THEN 'after each row'
                           ELSE 'after the statement' END) AS f (momento)
      WHERE c.relnamespace = 'public'::regnamespace AND NOT t.tgisinternal
        AND c.relname IN ('tickets', 'tickdeta', 'resumen_diario', 'resumen_pendiente')
        AND t.tgtype & e.bit <> 0
      ORDER BY array_position(ARRAY['tickets', 'tickdeta', 'resumen_diario', 'resumen_pendiente'],
                              c.relname::text),
               e.orden,
               array_position(ARRAY['before the statement', 'before each row', 'after each row',
                                    'after the statement', 'at commit'], f.momento),
               t.tgname COLLATE "C")"),
            written);
}

}  // namespace
}  // namespace quimbara::test
