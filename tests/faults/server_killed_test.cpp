#include <sys/wait.h>

#include <csignal>

#include "platform/system/files.h"
#include "prizes/prize_house.h"
#include "support/script.h"

namespace quimbara::test {
namespace {

// The house on a server of its own, which the test may kill.
class ServerKilledFault : public OnOwnServer<PrizeHouseTest> {
 protected:
  ServerKilledFault() : OnOwnServer("killed") {}

  static void server(const QStringList& arguments) { OwnServer::db(arguments); }

  static void killServer(db::Connection& connection) {
    QStringList processes = run(connection, "SELECT pid FROM pg_stat_activity");
    processes.prepend(
        sys::readText(serverFolder() + "/postgres/data/postmaster.pid").section('\n', 0, 0));
    for (const QString& process : processes) {
      ASSERT_GT(process.toInt(), 1);
      kill(process.toInt(), SIGKILL);
    }
    while (wait(nullptr) > 0 || errno == EINTR) {
    }
  }

  // Everything that processing writes.
  QString books() {
    return value(R"(SELECT (SELECT sum(montopremio) FROM tickdeta),
                           (SELECT sum(montopremio) FROM tickets),
                           (SELECT sum(premios) FROM resumen_diario),
                           (SELECT procesado FROM premiar), (SELECT count(*) FROM bitacora))");
  }
};

TEST_F(ServerKilledFault, ProcessingLeavesNothingSaysSoAndCanBeRepeatedWhenItReturns) {
  sell("VA001", {"NUM 12 1", "NUM 13 1"});
  sell("VB002", {"NUM 12 2"});
  draw("NUM", "pri_terminal", "'12'");
  // The usage log is the last thing written, so by then all the prizes are.
  sql(R"(CREATE FUNCTION stall() RETURNS trigger LANGUAGE plpgsql
         AS $$ BEGIN PERFORM pg_sleep(90); RETURN NULL; END $$;
         CREATE TRIGGER stall AFTER INSERT ON bitacora EXECUTE FUNCTION stall())");
  const Screen window = open("Form37").tick("LALOTERIA", "NUM");
  const QString question = "Desea procesar resultados?";

  auto killer = elsewhere([this](db::Connection& own) {
    awaitStopAt(database(), "PgSleep");
    administer("CHECKPOINT");  // the unfinished work reaches the files
    killServer(own);
  });
  window.click("Command1");
  killer.get();
  EXPECT_THAT(messages(), ElementsAre(question, errorMessage(Fault::Unreachable)));

  window.click("Command1");
  EXPECT_EQ(messages(), QStringList{question} + kNoServerMessages);
  EXPECT_FALSE(ended());

  server({"start"});
  EXPECT_THAT(sys::readText(serverFolder() + "/postgres/server.log"), Has("automatic recovery"));
  EXPECT_EQ(books(), "0|0|0|N|0");
  EXPECT_THAT(discrepancies(), IsEmpty());

  sql("DROP TRIGGER stall ON bitacora");
  window.click("Command1");
  EXPECT_THAT(messages(), ElementsAre(question, "Premios procesados con exito!"));
  EXPECT_EQ(books(), "190|190|190|S|1");
  EXPECT_THAT(discrepancies(), IsEmpty());

  // Processing has a connection of its own; the shared one comes back too.
  option("Command2");
  EXPECT_THAT(Screen("Form51").rows(), Contains(Has("-58,20")));
}

}  // namespace
}  // namespace quimbara::test
