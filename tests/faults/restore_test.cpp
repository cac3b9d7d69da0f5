#include "db/sales_point.h"

namespace quimbara::test {
namespace {

// A house with its sales points' login on a server of the test's own, dumped by scripts/db and
// restored on that server and on another. A transaction id names a transaction only on the server
// that gave it: restored elsewhere, it names another one, or none yet.
class RestoreFault : public OnOwnServer<SalesPointTest> {
 protected:
  RestoreFault() : OnOwnServer("dumped") {}

  void SetUp() override {
    OnOwnServer::SetUp();
    sql("INSERT INTO usuarios (codvendedor, usuario) VALUES ('VA001', 'CAJA2')");
  }

  // Gives `count` transaction ids of the current server to subtransactions that roll back.
  static void spendIds(int count) {
    administer(QString("CREATE TEMPORARY TABLE gastadas (n integer); "
                       "DO $$ BEGIN FOR i IN 1 .. %1 LOOP BEGIN INSERT INTO gastadas VALUES (i); "
                       "RAISE SQLSTATE 'P0001'; EXCEPTION WHEN raise_exception THEN END; "
                       "END LOOP; END $$")
                   .arg(count));
  }

  // VA001's ticket n, of 10 on one number of a lottery.
  static QString sale(int n, const QString& lottery, const QString& number) {
    return saleOf("VA001", n, lottery, number, "CAJA2");
  }

  QStringList dumping() const {
    return {"-c", R"("$0" dump "$1" >"$2")", inSource("scripts/db"), database(), dump_};
  }
  void dump() { runProgram("bash", dumping()); }
  // The house restored under that name, at its desk.
  db::Connection restored(const QString& name) {
    runProgram("bash", {"-c", R"("$0" restore "$1" <"$2")", inSource("scripts/db"), name, dump_});
    return db::Connection(addressOf(name));
  }
  // Runs `work` while scripts/db and addressOf() reach another server, given the house's login as
  // docs/installing.md says.
  static void onAnotherServer(const std::function<void()>& work) {
    const QString installation = serverFolder() + "/instalacion.ini";
    OwnServer other("other");
    OwnServer::db({"start"});
    QFile::copy(installation, serverFolder() + "/instalacion.ini");
    work();
  }

  // The desk's answers for tickets 1 to 4; then the draws of ANI and PAR are corrected and recorded
  // and every draw is processed, and the answers, the tickets, their lines, the seller's summary
  // and the checks follow.
  static QStringList story(db::Connection& house) {
    QStringList told = answers(house);
    run(house,
        terminalResult("ANI", "13") + "; " + terminalResult("PAR", "12") + "; " + processing());
    told << answers(house);
    told << run(house, R"(
      SELECT t.nroticket, t.estadoticket, t.montopremio, t.anulacion_tardia,
             t.anulacion_confirmada_el, d.linea, d.de_taquilla, d.grabada_el, d.montopremio,
             d.tardia, d.confirmada_el
      FROM tickets t JOIN tickdeta d USING (vendedor, nroticket) ORDER BY 1, 6)");
    told << run(house, "SELECT r::text FROM resumen_diario r");
    // But for the line of the voided ticket, stored after its draw closed, whose row names when
    // each house recorded PAR's result; and for the login, which a copy on the same server shares
    // with the original, and so may connect to it.
    for (const QString& row : discrepancies(house)) {
      if (!row.startsWith("lines_after_closing: VA001|0000000004|") &&
          !row.startsWith("sales_point_logins: ")) {
        told << row;
      }
    }
    return told;
  }
  static QStringList answers(db::Connection& house) {
    QStringList given;
    for (int n = 1; n <= 4; ++n) {
      given << QString("%1: ").arg(n) +
                   run(house, QString("SELECT return_value FROM pagaticketnew('SVA001%1', 'VA001', "
                                      "'ADMIN', '0', '%1')")
                                  .arg(n))
                       .join("");
    }
    return given;
  }

  QTemporaryDir kept_;
  const QString dump_ = kept_.filePath("casa.dump");
};

// A winner known before the dump; a line stored before its draw's result and committed after it, on
// a number that the result missed, so that it has no kept verdict yet; a line sold after its draw
// was processed; and a void committed after its draw closed, not yet judged. After the dump, the
// original and each copy correct and record results and process them: each copy tells and books
// what the original does, on its own server or on another.
TEST_F(RestoreFault, ARestoredHouseJudgesEveryLineAndVoidAsTheHouseItWasDumpedFrom) {
  spendIds(1000);  // more than the other server will have given when it restores
  for (const QString lottery : {"NUM", "ANI", "PAR"}) closeAt(lottery, inMinutes(60));
  run(point_, sale(1, "NUM", "12"));
  point_.transaction([&] {
    run(point_, sale(2, "ANI", "13"));
    sql(terminalResult("ANI", "40"));
  });
  sql(terminalResult("NUM", "12") + "; " + processing());
  sql(sale(3, "NUM", "12"));
  sql(sale(4, "PAR", "12"));
  point_.transaction([&] {
    run(point_,
        "UPDATE tickets SET estadoticket = 'ELI', usuario_anulacion = 'CAJA2' "
        "WHERE vendedor = 'VA001' AND nroticket = '0000000004'");
    closeAt("PAR", inMinutes(-1));
  });
  dump();

  std::vector<std::pair<const char*, QStringList>> copies;
  const auto restoredStory = [&](const char* where, const QString& name) {
    db::Connection copy = restored(name);
    copies.emplace_back(where, story(copy));
  };
  restoredStory("on the same server", "copia");
  onAnotherServer([&] {
    restoredStory("on a server that has not yet given those ids", "copia");
    spendIds(3000);
    restoredStory("on a server where those ids rolled back", "copia2");
  });

  db::Connection original(addressOf(database()));
  const QStringList told = story(original);
  EXPECT_THAT(told.mid(0, 8), ElementsAre("1: 0", "2: 3", "3: 4", "4: 4",  //
                                          "1: 0", "2: 3", "3: 0", "4: 0"));
  EXPECT_EQ(value("SELECT string_agg(estadoticket || ' ' || trim_scale(montopremio), ', ' "
                  "ORDER BY nroticket) FROM tickets"),
            "ACT 600, ACT 0, ACT 600, ACT 130");
  EXPECT_THAT(told, Contains(Has("late_commits: jugada|VA001|0000000002")));
  EXPECT_THAT(told, Contains(Has("late_commits: anulación|VA001|0000000004")));
  for (const auto& [where, copy] : copies) EXPECT_EQ(copy, told) << where;
}

// A line that came too late on a number its draw's result missed keeps the verdict that processing
// gave it, and a line of a draw not yet processed has none; then the server forgets when both
// committed (the frozen id says only that they did), and the house is dumped. Restored on another
// server, with the results corrected to their numbers, neither wins, and the checks list both.
TEST_F(RestoreFault, ALineWhoseCommitTimeWasLostWinsOnlyByItsVerdict) {
  closeAt("NUM", inMinutes(60));
  point_.transaction([&] {
    run(point_, sale(1, "NUM", "13"));
    sql(terminalResult("NUM", "12"));
  });
  run(point_, sale(2, "ANI", "12"));
  sql(processing() + "; UPDATE tickdeta SET venta = '2'");
  dump();

  onAnotherServer([&] {
    db::Connection copy = restored("copia");
    run(copy,
        terminalResult("NUM", "13") + "; " + terminalResult("ANI", "12") + "; " + processing());
    EXPECT_THAT(run(copy, "SELECT montopremio FROM tickets ORDER BY nroticket"),
                ElementsAre("0", "0"));
    QStringList late;
    for (const QString& row : discrepancies(copy)) {
      if (row.startsWith("late_commits: ")) late << row.section('|', 0, 2);
    }
    EXPECT_THAT(late, ElementsAre("late_commits: jugada|VA001|0000000001",
                                  "late_commits: jugada|VA001|0000000002"));
  });
}

// A sales point's sale held open across its draw's result commits once the dump has recorded the
// commit times, before it takes its snapshot: here, while recording waits for a transaction that
// holds up one of the rows it writes.
TEST_F(RestoreFault, ASaleThatCommitsAsTheDumpBeginsGoesWithItsCommitTime) {
  spendIds(1000);
  for (const QString lottery : {"NUM", "ANI"}) closeAt(lottery, inMinutes(60));
  run(point_, sale(1, "ANI", "12"));
  QProcess dumped;
  db::Connection holder(addressOf(database()));
  struct Undone {};
  try {
    holder.transaction([&] {
      holder.execute(
          "INSERT INTO confirmaciones SELECT venta, localtimestamp FROM tickets WHERE "
          "nroticket = '0000000001'");
      point_.transaction([&] {
        run(point_, sale(2, "NUM", "12"));
        sql(terminalResult("NUM", "12"));
        dumped.start("bash", dumping());
        awaitStopAt(database(), "transactionid");
      });
      throw Undone{};
    });
  } catch (const Undone&) {
  }
  ASSERT_TRUE(dumped.waitForFinished(60'000));
  ASSERT_EQ(dumped.exitCode(), 0) << dumped.readAllStandardError().toStdString();

  onAnotherServer([&] {
    db::Connection copy = restored("copia");
    run(copy, terminalResult("ANI", "12") + "; " + processing());
    EXPECT_THAT(run(copy, "SELECT montopremio FROM tickets ORDER BY nroticket"),
                ElementsAre("250", "0"));
  });
}

}  // namespace
}  // namespace quimbara::test
