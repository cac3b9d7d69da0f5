/*
 * Upgrades a house from a copy of scripts/ and db/ that each test may alter, and compares the
 * database before and after. An upgrade that is interrupted or refused must leave the structure,
 * the functions, the accounts and the list of applied changes as they were. One that succeeds must
 * apply the added change once, however often it is run.
 */
#include <unistd.h>

#include <csignal>

#include "platform/system/files.h"
#include "support/script.h"

namespace quimbara::test {
namespace {

// The sample house, and a later release of db/ that changes a table and its rows.
class UpgradeFault : public ProgramTest {
 protected:
  UpgradeFault() : ProgramTest("muestra") {}

  void SetUp() override {
    ProgramTest::SetUp();
    runProgram("cp", {"-r", inSource("scripts"), inSource("db"), file("")});
    sys::writeFile(change_,
                   "ALTER TABLE cuentas ADD nota text;"
                   "UPDATE cuentas SET banco_cuenta = 'Nuevo ' || banco_cuenta;");
  }

  void upgrade() { runProgram(file("scripts/db"), {"upgrade", database()}); }

  QStringList structure() {
    return sql(R"(SELECT table_name || '.' || column_name FROM information_schema.columns
                  WHERE table_schema = 'public'
                  UNION ALL SELECT indexdef FROM pg_indexes WHERE schemaname = 'public'
                  UNION ALL SELECT conname FROM pg_constraint
                  UNION ALL SELECT tgname FROM pg_trigger
                  UNION ALL SELECT oid::regprocedure::text FROM pg_proc
                  WHERE pronamespace = 'public'::regnamespace ORDER BY 1)");
  }
  // A function that was made again has another oid.
  QStringList everything() {
    return structure() + sql("SELECT sum(oid::bigint) FROM pg_proc") +
           sql("SELECT * FROM cuentas ORDER BY 1") + sql("SELECT * FROM cambios_aplicados");
  }

  // Signals the script and its children when all but the commit has been done.
  void interruptUpgrade(int signal) {
    // This file stays in the copy: once the gate's transaction is over, later upgrades get the
    // lock at once and pass it.
    sys::writeFile(file("db/procedures/zzz.sql"), "SELECT pg_advisory_xact_lock(1);");
    db::Connection gate(addressOf(database()));
    gate.transaction([&] {
      gate.execute("SELECT pg_advisory_xact_lock(1)");
      QProcess script;
      script.setChildProcessModifier([] {
        // Makes the script the leader of a process group of its own, numbered by its pid, so that
        // the kill of the negative pid reaches its children too and spares the test.
        setsid();
        std::signal(SIGINT, SIG_DFL);  // ignored in whatever a shell starts in the background
      });
      script.start(file("scripts/db"), {"upgrade", database()});
      ASSERT_TRUE(script.waitForStarted());
      awaitStopAt(database(), "advisory");
      kill(-static_cast<pid_t>(script.processId()), signal);
      ASSERT_TRUE(script.waitForFinished());
      EXPECT_TRUE(script.exitStatus() == QProcess::CrashExit || script.exitCode() != 0);
    });
    // The server may still be undoing the work of a client that has died, and holding its locks.
    sql("SELECT pg_advisory_xact_lock(hashtext('upgrade'))");  // its transaction has ended
  }

  void expectRefusal(const char* reason) {
    const QStringList before = everything();
    EXPECT_THAT([this] { upgrade(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    EXPECT_EQ(everything(), before);
  }

  const QString change_ = file("db/schema/999_notes.sql");
};

TEST_F(UpgradeFault, InterruptedItChangesNothingAndCanBeRunAgain) {
  const QStringList before = everything();
  for (const int signal : {SIGINT, SIGKILL}) {
    interruptUpgrade(signal);
    EXPECT_EQ(everything(), before) << "signal " << signal;
  }

  const QStringList expected = structure() << "cuentas.nota";
  upgrade();
  upgrade();
  // In any order, since the new column was appended to a sorted list.
  EXPECT_THAT(structure(), testing::UnorderedElementsAreArray(expected));
  // A change applied twice would give 'Nuevo Nuevo ...', which the lookahead rejects.
  EXPECT_EQ(value("SELECT bool_and(banco_cuenta ~ '^Nuevo (?!Nuevo)') FROM cuentas"), "t");
  EXPECT_THAT(discrepancies(), IsEmpty());
}

TEST_F(UpgradeFault, ChangedMissingOrFailingSchemaFileIsRefused) {
  upgrade();
  // The DROP succeeds before the division fails, so the books stay equal only if both are undone
  // together.
  sys::writeFile(file("db/schema/999_wrong.sql"), "DROP TABLE gastos; SELECT 1 / 0;");
  expectRefusal("division by zero");
  // Left in place, it could fail the next upgrade for its own reason.
  QFile::remove(file("db/schema/999_wrong.sql"));

  sys::writeFile(change_, "ALTER TABLE cuentas ADD otra text;");
  expectRefusal("999_notes.sql was changed after it was applied");

  // An older release would put its procedures over the newer tables.
  QFile::remove(change_);
  expectRefusal("999_notes.sql was applied");
}

}  // namespace
}  // namespace quimbara::test
