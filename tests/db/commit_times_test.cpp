#include "db/sales_point.h"

namespace quimbara::test {
namespace {

// A sales point's sale and void count as they commit, not as they are stored: these hold the
// sales points' login's transactions open across the draw, as someone at a sales point can.
class CommitTimesTest : public SalesPointTest {
 protected:
  void SetUp() override {
    SalesPointTest::SetUp();
    sql("INSERT INTO usuarios (codvendedor, usuario) VALUES ('VB002', 'CAJA2')");
    closeAt("NUM", inMinutes(60));
  }

  void startAgain() {
    sql("DELETE FROM pagos; DELETE FROM tickets; DELETE FROM premiar; "
        "DELETE FROM primeros_resultados; DELETE FROM resumen_diario");
    closeAt("NUM", inMinutes(60));
  }

  static QString sale(const QString& seller, int ticket, const QString& number,
                      const QString& lottery = "NUM") {
    return saleOf(seller, ticket, lottery, number);
  }
  // The result of today's draw of a lottery withdrawn, as the back office does.
  static QString withdrawal(const QString& lottery) { return terminalResult(lottery, ""); }
  QString voiding(int ticket) {
    return QString(
               "UPDATE tickets SET estadoticket = 'ELI', usuario_anulacion = 'CAJA1' "
               "WHERE vendedor = 'VA001' AND nroticket = lpad('%1', 10, '0')")
        .arg(ticket);
  }

  // The payment of VA001's ticket, by its user at the sales point or by ADMIN at the desk.
  QString pay(int ticket, db::Connection& desk) {
    const QString user = &desk == &point_ ? "CAJA1" : "ADMIN";
    return run(desk, QString("SELECT return_value FROM pagaticketnew('SVA001%1', 'VA001', '%2', "
                             "'1', '%1')")
                         .arg(ticket)
                         .arg(user))
        .join("");
  }
  QString pay(int ticket) { return pay(ticket, point_); }

  QString prize(const QString& seller, int ticket) {
    return value(QString("SELECT estadoticket || ' ' || trim_scale(montopremio) FROM tickets "
                         "WHERE vendedor = '%1' AND nroticket = lpad('%2', 10, '0')")
                     .arg(seller)
                     .arg(ticket));
  }

  // What db/checks/ lists as committed too late: the kind of write, its seller and ticket.
  QStringList lateCommits() {
    QStringList found;
    for (const QString& row : discrepancies()) {
      if (row.startsWith("late_commits: ")) found << row.section('|', 0, 2);
    }
    return found;
  }

  // Stores each sale after a savepoint of its own, on as many connections of the sales points'
  // login, held open together while the back office runs `meanwhile`. Then it takes back every sale
  // from the `kept`-th on, and commits the rest.
  void holdOpen(const QStringList& sales, int connections, const QString& meanwhile, int kept) {
    std::vector<std::unique_ptr<db::Connection>> others;
    for (int i = 1; i < connections; ++i) {
      others.push_back(std::make_unique<db::Connection>(pointAddress()));
    }
    const auto on = [&](qsizetype sale) -> db::Connection& {
      return sale % connections == 0 ? point_ : *others[sale % connections - 1];
    };
    std::function<void(qsizetype)> hold = [&](qsizetype sale) {
      if (sale < sales.size()) {
        on(sale).transaction([&] {
          run(on(sale), QString("SAVEPOINT venta%1; ").arg(sale) + sales[sale]);
          hold(sale + 1);
        });
        return;
      }
      if (!meanwhile.isEmpty()) sql(meanwhile);
      for (qsizetype back = sales.size() - 1; back >= kept; --back) {
        run(on(back), QString("ROLLBACK TO SAVEPOINT venta%1").arg(back));
      }
    };
    hold(0);
  }
};

// The tickets on 12 and 13 are held open, on one connection or on two, and only the winner is
// committed. Another lottery's result then has every lottery of the date processed at once.
TEST_F(CommitTimesTest, ASaleCommittedAfterItsDrawClosedOrHadAResultWinsNothing) {
  const struct {
    const char* meanwhile;
    QString statements;
    bool wins;
  } cases[] = {
      {"its result is recorded and processed", terminalResult("NUM", "12") + "; " + processing(),
       false},
      {"its result is recorded and withdrawn",
       terminalResult("NUM", "12") + "; " + withdrawal("NUM"), false},
      {"its result is recorded, processed, withdrawn and processed",
       terminalResult("NUM", "12") + "; " + processing() + "; " + withdrawal("NUM") + "; " +
           processing(),
       false},
      {"its draw closes a minute before", closing("NUM", inMinutes(-1)), false},
      {"its draw closes within the grace", closing("NUM", fromNow("-2 seconds")), true},
      {"nothing", "", true},
  };
  for (const auto& [meanwhile, statements, wins] : cases) {
    for (const int connections : {1, 2}) {
      const std::string what = std::string(meanwhile) + ", " + std::to_string(connections);
      startAgain();
      const QString loser = connections == 1 ? sale("VA001", 2, "13") : sale("VB002", 1, "13");
      holdOpen({sale("VA001", 1, "12"), loser}, connections, statements, 1);
      sql(terminalResult("NUM", "12") + "; " + terminalResult("ANI", "40") + "; " + processing());

      EXPECT_EQ(value("SELECT count(*) FROM tickets"), "1") << what;
      EXPECT_EQ(prize("VA001", 1), wins ? "ACT 600" : "ACT 0") << what;
      // A late line is still a sale, with its commission.
      EXPECT_EQ(value("SELECT ventas, premios FROM resumen_diario WHERE vendedor = 'VA001'"),
                wins ? "10|600" : "10|0")
          << what;
      EXPECT_EQ(pay(1), wins ? "0" : "3") << what;
      if (wins) {
        EXPECT_THAT(lateCommits(), IsEmpty()) << what;
      } else {
        EXPECT_THAT(lateCommits(), ElementsAre("late_commits: jugada|VA001|0000000001")) << what;
      }
    }
  }
}

// A line that counts, committed after its draw's processing looked, has a prize that is not yet
// known, at the desk and at the sales point, until the draw is processed again.
TEST_F(CommitTimesTest, APrizeThatProcessingHasNotSeenIsNotYetKnown) {
  run(point_, sale("VA001", 1, "13"));
  sql(terminalResult("NUM", "12") + "; " + processing());
  // The back office's own login may sell on a draw with a result, and its lines count.
  sql(sale("VA001", 2, "12"));
  EXPECT_EQ(pay(2, point_), "4");
  EXPECT_EQ(pay(2, sesion().conexion), "4");

  sql(processing());
  EXPECT_EQ(prize("VA001", 2), "ACT 600");
  EXPECT_EQ(pay(2, point_), "0");
  EXPECT_EQ(pay(1, sesion().conexion), "3");
}

// Processing the date again gives what the first processing found, whatever the terms say by then:
// the server forgets commit times once their transactions are old.
TEST_F(CommitTimesTest, TheVerdictIsKeptOnceReached) {
  closeAt("ANI", inMinutes(60));
  run(point_, sale("VA001", 1, "12", "ANI"));
  holdOpen({sale("VA001", 2, "12")}, 1, closing("NUM", inMinutes(-1)), 1);
  const QString both =
      terminalResult("NUM", "12") + "; " + terminalResult("ANI", "12") + "; " + processing();
  sql(both);
  ASSERT_EQ(prize("VA001", 1), "ACT 250");
  ASSERT_EQ(prize("VA001", 2), "ACT 0");

  // Judged by these closing times, the late line would be in time, and the other late; each draw
  // is corrected and processed, and then corrected back.
  closeAt("NUM", inMinutes(60));
  closeAt("ANI", "'00:00:00'");
  sql(terminalResult("NUM", "13") + "; " + terminalResult("ANI", "13") + "; " + processing());
  sql(both);
  EXPECT_EQ(prize("VA001", 1), "ACT 250");
  EXPECT_EQ(prize("VA001", 2), "ACT 0");
  EXPECT_THAT(lateCommits(), ElementsAre("late_commits: jugada|VA001|0000000002"));
  EXPECT_EQ(value("SELECT ventas, premios FROM resumen_diario"), "20|250");
}

// A draw's first result closes it for good: once it is withdrawn, a sales point may neither sell on
// the draw nor void a ticket of it, and a new result pays what the first would have.
TEST_F(CommitTimesTest, AWithdrawnResultLeavesItsDrawClosed) {
  run(point_, sale("VA001", 1, "12"));
  sql(terminalResult("NUM", "13") + "; " + withdrawal("NUM"));
  ASSERT_EQ(value("SELECT count(*) FROM premiar"), "0");
  const QString closed =
      "El sorteo de NUM del " + today().toString("dd/MM/yyyy") + " ya tiene resultado";
  const QStringList before = books();
  EXPECT_THAT(asPoint(sale("VA001", 2, "12")), Has(closed));
  EXPECT_THAT(asPoint(voiding(1)), Has(closed + ": el ticket 0000000001 no se puede anular"));
  EXPECT_EQ(books(), before);

  sql(terminalResult("NUM", "12") + "; " + processing());
  EXPECT_EQ(prize("VA001", 1), "ACT 600");
  EXPECT_EQ(pay(1), "0");
}

// Processing judges every sales point's line of its draws, whatever its number: one that came too
// late on a number that the result missed wins nothing once the result is corrected to it, though
// the server has forgotten when it committed (the frozen id says only that it did), and one sold in
// time still wins. A line that no processing judged while the server knew when it committed wins
// nothing. The checks list what wins nothing.
TEST_F(CommitTimesTest, EveryLineOfAProcessedDrawKeepsItsVerdict) {
  run(point_, sale("VA001", 3, "13"));
  holdOpen({sale("VA001", 1, "13")}, 1, terminalResult("NUM", "12"), 1);
  run(point_, sale("VA001", 2, "12", "ANI"));
  sql(processing());
  ASSERT_EQ(value("SELECT sum(montopremio) FROM tickets"), "0");

  sql("UPDATE tickdeta SET venta = '2'");
  sql(terminalResult("NUM", "13") + "; " + terminalResult("ANI", "12") + "; " + processing());
  EXPECT_EQ(prize("VA001", 1), "ACT 0");
  EXPECT_EQ(prize("VA001", 2), "ACT 0");
  EXPECT_EQ(prize("VA001", 3), "ACT 600");
  EXPECT_THAT(lateCommits(), ElementsAre("late_commits: jugada|VA001|0000000001",
                                         "late_commits: jugada|VA001|0000000002"));
  EXPECT_EQ(value("SELECT ventas, premios FROM resumen_diario"), "30|600");
}

// A void held open past its ticket's closing time or result takes nothing out of the books: until
// processing judges it the payment waits, and then pays the ticket. The sales points' login voids
// any ticket; this one the back office sold, whose lines count whenever they commit, so that the
// void's commit alone is judged.
TEST_F(CommitTimesTest, AVoidCommittedAfterItsDrawClosedOrHadAResultTakesNothingOut) {
  const struct {
    const char* meanwhile;
    QString statements;
    bool late;
  } cases[] = {
      {"its draw closes a minute before", closing("NUM", inMinutes(-1)), true},
      {"its result is recorded", terminalResult("NUM", "12"), true},
      {"its result is recorded and withdrawn",
       terminalResult("NUM", "12") + "; " + withdrawal("NUM"), true},
      {"nothing", "", false},
  };
  for (const auto& [meanwhile, statements, late] : cases) {
    startAgain();
    sql(sale("VA001", 1, "12"));
    point_.transaction([&] {
      run(point_, voiding(1));
      if (!statements.isEmpty()) sql(statements);
    });
    EXPECT_EQ(pay(1), late ? "4" : "9") << meanwhile;

    sql(terminalResult("NUM", "12") + "; " + processing());
    EXPECT_EQ(prize("VA001", 1), late ? "ACT 600" : "ELI 0") << meanwhile;
    EXPECT_EQ(value("SELECT ventas, premios FROM resumen_diario"), late ? "10|600" : "0|0")
        << meanwhile;
    EXPECT_EQ(pay(1), late ? "0" : "9") << meanwhile;
    if (late) {
      EXPECT_THAT(lateCommits(), ElementsAre("late_commits: anulación|VA001|0000000001"))
          << meanwhile;
    } else {
      EXPECT_THAT(lateCommits(), IsEmpty()) << meanwhile;
    }
  }
}

// A ticket brought back from a void that came too late books its prizes by the same pass as every
// other ticket: together with its own lines and with its seller's others of the date. Two lines of
// 9·10¹² on 12 win 5,4·10¹⁴ each; VA001's tickets of 10¹³ on 12 win 6·10¹⁴ each. Neither pair
// could be stored together, so no ticket, line nor the seller's summary books a prize, and the
// checks list them.
TEST_F(CommitTimesTest, ATicketBroughtBackFromALateVoidBooksItsPrizesWithTheOthers) {
  const struct {
    const char* what;
    QString voided, other;
  } cases[] = {
      {"with its own lines", "{NUM 12 9000000000000, NUM 12 9000000000000}", ""},
      {"with its seller's other ticket", "{NUM 12 10000000000000}", "{NUM 12 10000000000000}"},
  };
  for (const auto& [what, voided, other] : cases) {
    startAgain();
    sql("SELECT muestra.vender('VA001', '" + voided + "')");
    point_.transaction([&] {
      run(point_, "UPDATE tickets SET estadoticket = 'ELI', usuario_anulacion = 'CAJA1'");
      sql(terminalResult("NUM", "12"));
    });
    // The back office's own sale, which no bound refuses.
    if (!other.isEmpty()) sql("SELECT muestra.vender('VA001', '" + other + "')");
    sql(processing());
    EXPECT_EQ(prize("VA001", 1), "ACT 0") << what;
    EXPECT_THAT(sql("SELECT DISTINCT montopremio FROM tickdeta"), ElementsAre("0")) << what;
    EXPECT_EQ(value("SELECT premios FROM resumen_diario"), "0") << what;
    EXPECT_THAT(discrepancies(), Contains(Has("prizes_too_large: VA001|0000000001"))) << what;
    if (!other.isEmpty()) {
      EXPECT_EQ(prize("VA001", 2), "ACT 0") << what;
    }
  }
}

}  // namespace
}  // namespace quimbara::test
