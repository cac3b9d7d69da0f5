#include <QRegularExpression>
#include <QThread>
#include <atomic>

#include "db/sales_point.h"

namespace quimbara::test {
namespace {

// Sales points that take what the back office writes in turns, each before the last lets go.
class SalesPointTurnsTest : public SoldTicketTest {
 protected:
  // Sales points, each on a connection of its own, that take `held` in turns: each holds it for
  // 0.3 s, and the next takes it 0.15 s after the last did, until the work is done or, should it
  // never be, for 30 s. One whose session is ended connects again and takes its turns on.
  struct Turns {
    std::atomic<bool> done = false;
    std::atomic<bool> gaveUp = false;  // the work outlasted their 30 s
    std::atomic<int> ended = 0;
    std::vector<std::future<void>> takers;
  };
  void takeInTurns(Turns& turns, const QStringList& held) {
    for (qsizetype i = 0; i < held.size(); ++i) {
      turns.takers.push_back(
          std::async(std::launch::async, [&, i, address = pointAddress(), statement = held[i]] {
            QThread::msleep(150 * i);
            const QDeadlineTimer limit(30'000);
            db::Connection point(address);
            while (!turns.done && !limit.hasExpired()) {
              try {
                point.transaction([&] {
                  run(point, kGiveUp + ";" + statement);
                  QThread::msleep(150 * held.size());
                });
              } catch (const Error&) {
                ++turns.ended;
                point.open(address);
              }
            }
            if (!turns.done) turns.gaveUp = true;
          }));
    }
  }
  // Runs `work` while the sales points take `held` in turns. Gives what it answered, how many of
  // their transactions were ended, and whether the work outlasted their turns.
  struct Outcome {
    QString answer;
    int ended = 0;
    bool outlasted = false;
  };
  Outcome whileInTurns(const QStringList& held, const std::function<QString()>& work) {
    Turns turns;
    takeInTurns(turns, held);
    QThread::msleep(400);  // so that they hold it in turns by now
    Outcome outcome;
    try {
      outcome.answer = work();
    } catch (const Error& error) {
      outcome.answer = error.description();
    }
    turns.done = true;
    for (auto& taker : turns.takers) taker.get();
    outcome.ended = turns.ended;
    outcome.outlasted = turns.gaveUp;
    return outcome;
  }
};

// A ticket that sales points take in turns, in modes that the rights to void allow, keeps neither
// processing nor the desk's payment waiting past the patience in all: those who hold it up then
// lose their transactions. Open sales in turns, which share their date's turn, keep no recording
// of a result waiting past it either: it goes on alone, and the sales stand.
TEST_F(SalesPointTurnsTest, TakenInTurnsItStopsNeitherProcessingNorPaymentNorRecording) {
  const QString ticket = "SELECT FROM tickets WHERE nroticket = '0000000001' FOR %1";
  const QString payment =
      "SELECT return_value FROM pagaticketnew('SVA0011', 'VA001', '%1', '1', '1')";
  // The key that a sale of VB002 takes for his summary of today, which any session can take.
  const QString key =
      "SELECT pg_advisory_xact_lock(hashtextextended('resumen_diario VB002 ' || "
      "(current_date - date '2000-01-01'), 0))";
  struct Case {
    QStringList held;
    QString work;
    bool ends;
    bool bySalesPoint = false;
  };
  // Processing first, so that the desk has a prize to pay.
  for (const auto& [held, work, ends, bySalesPoint] : {
           Case{{ticket.arg("SHARE"), ticket.arg("SHARE"), ticket.arg("KEY SHARE")},
                processing(),
                true},
           Case{{ticket.arg("SHARE"), ticket.arg("SHARE")}, payment.arg("ADMIN"), true},
           Case{{"SELECT muestra.vender('VB002', '{PAR 13 1}')",
                 "SELECT muestra.vender('VC003', '{PAR 14 1}')"},
                terminalResult("ANI", "13"),
                false},
           // A sale keeps its own patience, each time it waits, over the whole of that wait.
           Case{{key, key}, "SELECT muestra.vender('VB002', '{PAR 15 1}')", true, true},
       }) {
    const Outcome outcome = whileInTurns(held, [&] {
      if (!bySalesPoint) return value(work);
      db::Connection point(pointAddress());
      return run(point, kGiveUp + ";" + work).join('\n');
    });
    // A sale answers its ticket's number.
    EXPECT_EQ(outcome.answer.contains(QRegularExpression("^(0|[0-9]{10})$")), true)
        << outcome.answer.toStdString();
    EXPECT_FALSE(outcome.outlasted) << work.toStdString();
    EXPECT_EQ(outcome.ended > 0, ends) << work.toStdString();
  }
  EXPECT_EQ(value("SELECT pagado_por FROM pagos"), "ADMIN");
  EXPECT_EQ(value("SELECT count(*) FROM premiar WHERE cod_lot = 'ANI'"), "1");
  EXPECT_NE(value("SELECT count(*) FROM tickdeta WHERE cod_lot = 'PAR'"), "0");
  EXPECT_EQ(value("SELECT count(*) FROM tickdeta WHERE num_normal = '15'"), "1");
  EXPECT_THAT(discrepancies(), IsEmpty());
}

}  // namespace
}  // namespace quimbara::test
