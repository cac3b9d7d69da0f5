/*
 * Tests the database layer against a real PostgreSQL server: how results are read, what kind of
 * fault an error becomes, and what happens to a connection that dies. Each test works on
 * connection_, opened by SetUp, and uses the table log to see which writes lasted. Server
 * functions written for the purpose raise errors, kill their own session or return cursors, so
 * that a failure comes at an exact moment. A fault matters by its kind, since it tells whether a
 * write was surely undone or may have been stored.
 */
#include "support/house.h"

namespace quimbara::test {
namespace {

class ConnectionTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    connection_.open(addressOf(database()));
    sql("CREATE TABLE log (n integer)");
  }

  db::Command statement(const QString& text) { return db::Command::statement(connection_, text); }
  // Gives the process number of the server session; the same number twice means that the
  // connection was not replaced in between.
  QString backend() { return run(connection_, "SELECT pg_backend_pid()").first(); }

  // Gives nullopt when the work succeeds, so a call that should have failed doesn't match any
  // fault. Exceptions other than Error pass through and fail the test.
  static std::optional<Fault> faultOf(const std::function<void()>& work) {
    try {
      work();
    } catch (const Error& error) {
      return error.fault();
    }
    return std::nullopt;
  }

  db::Connection connection_;
};

TEST_F(ConnectionTest, ProcedureGivesReturnValueOutputsAndResultSets) {
  // The cursor a is never opened, yet it must keep its place as an empty result, so that b is
  // still number 1.
  sql(R"(CREATE FUNCTION p(x text, OUT return_value int, OUT echo text, OUT a refcursor,
                           OUT b refcursor) LANGUAGE plpgsql AS $$ BEGIN
           return_value := 55; echo := x;
           OPEN b FOR SELECT 12.500 AS monto, date '2007-03-01' AS fecha, NULL AS nada;
         END $$)");
  const QString hostile = "ñ'); DROP TABLE log; --";
  const db::Result result = db::Command(connection_, "P").with(hostile).run();
  EXPECT_EQ(result.returnValue, 55);
  // Names match without regard to case, as with "P" and "Monto". The text holds a quote and a
  // second statement, and comes back unchanged because it is bound as a value.
  EXPECT_EQ(result.outputs["ECHO"].text(), hostile);
  EXPECT_TRUE(result.rows(0).isEmpty());
  EXPECT_EQ(result.rows(1)[0]["Monto"].text(), "12,5");
  EXPECT_EQ(result.rows(1)[0][1].text(), "01/03/2007");
  EXPECT_TRUE(result.rows(1)[0]["nada"].isNull());
}

TEST_F(ConnectionTest, FailedTransactionIsRolledBackAndTheConnectionGoesOn) {
  const QString before = backend();
  // Puts an insert before the failing statement, within one transaction, so the count of log shows
  // whether the insert was undone.
  const auto insertThen = [&](const db::Command& next) {
    return faultOf([&] {
      connection_.transaction([&] {
        statement("INSERT INTO log VALUES (1)").run();
        next.run();
      });
    });
  };
  EXPECT_EQ(insertThen(statement("SELECT 1 / 0")), Fault::Server);
  EXPECT_EQ(insertThen(statement("SELECT pg_sleep(30)").timeout(1)), Fault::Timeout);
  EXPECT_EQ(value("SELECT count(*) FROM log"), "0");
  // The session is still the first one: neither the error nor the timeout cost the connection.
  EXPECT_EQ(backend(), before);
}

TEST_F(ConnectionTest, RefusalKeepsTheServersStateAndWordsAndOnlyALossIsALoss) {
  // Raises an error with whatever state it is given, so real connection failures aren't needed to
  // test how states are sorted.
  sql(R"(CREATE FUNCTION raise(state text) RETURNS int LANGUAGE plpgsql AS $$ BEGIN
           RAISE EXCEPTION 'dijo %', state USING ERRCODE = state; END $$)");
  const struct {
    QString state;
    Fault fault;
  } cases[] = {{"23503", Fault::Server},
               {"P0002", Fault::Server},
               {"08006", Fault::Unreachable},
               {"57P01", Fault::Unreachable},
               {"57014", Fault::Timeout}};
  for (const auto& [state, fault] : cases) {
    SCOPED_TRACE(state.toStdString());
    // ServerError is also an Error, so its handler has to come first; the general one would
    // otherwise take the refusals, and their state and words would go unchecked.
    try {
      statement("SELECT raise($1)").with(state).run();
      ADD_FAILURE() << "not refused";
    } catch (const db::ServerError& refusal) {
      EXPECT_EQ(fault, Fault::Server);
      EXPECT_EQ(refusal.state(), state);
      EXPECT_EQ(refusal.description(), "dijo " + state);
    } catch (const Error& error) {
      EXPECT_EQ(error.fault(), fault);
    }
  }
  // A PostgreSQL text can't hold a zero character, so this must fail as a conversion and not be
  // cut short at "a".
  EXPECT_EQ(faultOf([&] { statement("SELECT $1").with(QString("a") + QChar(0)).run(); }),
            Fault::Conversion);
  EXPECT_EQ(value("SELECT 1"), "1");
}

TEST_F(ConnectionTest, DeadConnectionIsReplacedButAnInterruptedWriteIsNotSentAgain) {
  // The second argument makes the server wait up to 5000 milliseconds for the session to end, so
  // the next statement surely meets a dead connection.
  sql("SELECT pg_terminate_backend(" + backend() + ", 5000)");
  statement("INSERT INTO log VALUES (1)").run();

  const QString suicide = "INSERT INTO log SELECT 2 WHERE pg_terminate_backend(pg_backend_pid())";
  // Here the session dies while the insert is running. The statement had already been sent, so the
  // caller gets the fault and no second attempt is made.
  EXPECT_EQ(faultOf([&] { statement(suicide).run(); }), Fault::Unreachable);

  // A deferred trigger runs at commit, so the session dies when the insert itself has finished.
  // The client can't tell whether the commit took effect, hence OutcomeUnknown and not
  // Unreachable. The sleep keeps the commit from finishing before the termination arrives.
  sql(R"(CREATE FUNCTION die() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN
           PERFORM pg_terminate_backend(pg_backend_pid()), pg_sleep(5); RETURN NULL; END $$;
         CREATE CONSTRAINT TRIGGER at_commit AFTER INSERT ON log INITIALLY DEFERRED
         FOR EACH ROW EXECUTE FUNCTION die())");
  EXPECT_EQ(faultOf([&] { statement("INSERT INTO log VALUES (3)").run(); }), Fault::OutcomeUnknown);
  // Only the insert sent over the replaced connection lasted. Reading it here also shows that the
  // connection recovers once more.
  EXPECT_THAT(run(connection_, "SELECT n FROM log"), ElementsAre("1"));
}

// A text comes as it is stored, a leading byte-order mark (U+FEFF) included, which the usual
// decoding of UTF-8 drops: in a row, in a procedure's result set, and bound.
TEST_F(ConnectionTest, TextComesAsStoredWithALeadingByteOrderMark) {
  sql(R"(CREATE FUNCTION p(OUT return_value int, OUT a refcursor) LANGUAGE plpgsql AS $$ BEGIN
           return_value := 0; OPEN a FOR SELECT E'\uFEFF76'; END $$)");
  const QString mark(QChar(0xFEFF));
  // The doubled backslash leaves the escape for the server to read. The mark is tried at the
  // start, in the middle and alone, where dropping it would leave an empty text.
  const db::Record row = statement("SELECT E'\\uFEFF76', E'7\\uFEFF6', E'\\uFEFF', 'ñ'").rows()[0];
  EXPECT_EQ((QStringList{row[0].text(), row[1].text(), row[2].text(), row[3].text()}),
            (QStringList{mark + "76", "7" + mark + "6", mark, "ñ"}));
  EXPECT_EQ(db::Command(connection_, "P").run().rows(0)[0][0].text(), mark + "76");
  // The server counts three characters, the mark, 7 and 6, so the mark was sent as well as read
  // back.
  const db::Record bound = statement("SELECT length($1), $1").with(mark + "76").rows()[0];
  EXPECT_EQ(bound[0].text() + '|' + bound[1].text(), "3|" + mark + "76");
}

TEST_F(ConnectionTest, AddressCannotCarryOptionsAndErrorsHideTheLogin) {
  const db::Address good = addressOf(database());
  // Three addresses, each with one field changed: a list of hosts, a connection option in place of
  // the database name, and a password that doesn't fit. libpq can take the first two as more than
  // plain names, so they have to be refused and not interpreted.
  QList<db::Address> bad(3, good);
  bad[0].host = "127.0.0.9,127.0.0.1";
  bad[1].database = "dbname=" + database();
  bad[2].password = "wrong";
  for (const db::Address& address : bad) {
    try {
      connection_.open(address);
      ADD_FAILURE() << "connected";
    } catch (const db::ConnectError& error) {
      EXPECT_EQ(error.cause().fault(), Fault::Unreachable);
      // The user's name must not appear in the text that describes the error.
      EXPECT_FALSE(error.description().contains(good.user));
    }
  }
}

}  // namespace
}  // namespace quimbara::test
