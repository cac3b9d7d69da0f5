#include "db/sales_point.h"

namespace quimbara::test {
namespace {

// A payment pays what the committed results give, once they give it all, whoever calls it and in
// whatever transaction.
class PaymentTest : public SalesPointTest {
 protected:
  void SetUp() override {
    SalesPointTest::SetUp();
    desk_.open(addressOf(database()));
  }

  // A sales point's ticket n of VA001, dated `date`, of 10 on each lottery and terminal.
  QString sale(int n, const QString& date, const QList<std::pair<QString, QString>>& lines) {
    const QString ticket = QString("lpad('%1', 10, '0')").arg(n);
    QString statements = insertInto("tickets", {{"nroticket", ticket},
                                                {"vendedor", "'VA001'"},
                                                {"usuario", "'CAJA1'"},
                                                {"fechaticket", date},
                                                {"montoticket", QString::number(10 * lines.size())},
                                                {"serial", QString("'SVA001%1'").arg(n)}});
    for (const auto& [lottery, number] : lines) {
      statements += ";" + insertInto("tickdeta", {{"nroticket", ticket},
                                                  {"vendedor", "'VA001'"},
                                                  {"fechaticket", date},
                                                  {"cod_lot", "'" + lottery + "'"},
                                                  {"num_normal", "'" + number + "'"},
                                                  {"monto_normal", "10"}});
    }
    return statements;
  }

  // Ticket n's answers in modes '0' and '1', at the sales point or at the back office's desk.
  QString answers(int n, db::Connection& caller) {
    const QString user = &caller == &desk_ ? "ADMIN" : "CAJA1";
    const QString call =
        "SELECT return_value FROM pagaticketnew('SVA001%1', 'VA001', '%2', '%3', '%1')";
    const QString checked = run(caller, call.arg(n).arg(user, "0"))[0];
    return checked + run(caller, call.arg(n).arg(user, "1"))[0];
  }
  QString payments() {
    return value(
        "SELECT coalesce(string_agg(nroticket || ' ' || pagado_por || ' ' || trim_scale(monto), "
        "', ' ORDER BY nroticket), '') FROM pagos");
  }

  // A sales point's ticket 1 of NUM 12, which wins 600 until correct() takes its prize away: the
  // back office corrects the result to 13 and processes it.
  void sellAWinner() {
    run(point_, sale(1, "current_date", {{"NUM", "12"}}));
    sql(terminalResult("NUM", "12") + ";" + processing());
  }
  void correct() { sql(terminalResult("NUM", "13") + ";" + processing()); }

  db::Connection desk_;  // the back office's, as the desk calls it
};

// Tickets 1 and 2 are paid at the sales point, 3 and 4 at the desk; 1 and 3 are on three draws of
// today, 2 and 4 on one of tomorrow.
TEST_F(PaymentTest, ATicketIsPaidOnceEveryDrawOfItsCountingLinesIsProcessed) {
  const QList<std::pair<QString, QString>> three{{"ANI", "07"}, {"NUM", "12"}, {"PAR", "05"}};
  for (const int n : {1, 3}) run(point_, sale(n, "current_date", three));
  for (const int n : {2, 4}) run(point_, sale(n, "current_date + 1", {{"NUM", "12"}}));
  const QString tomorrows =
      "INSERT INTO premiar (cod_lot, fechapremio, pri_terminal) "
      "VALUES ('NUM', current_date + 1, '12');"
      "SELECT procesepremios2(to_char(current_date + 1, 'DD/MM/YYYY'))";
  const struct {
    QString change;
    QString today, tomorrow;  // the answers in modes '0' and '1'
  } steps[] = {
      // ANI processed and winning, NUM recorded and not processed, PAR open
      {terminalResult("ANI", "07") + ";" + processing("'ANI'") + ";" + terminalResult("NUM", "12"),
       "44", "44"},
      {processing(), "44", "44"},  // PAR alone open
      {terminalResult("PAR", "05"), "44", "44"},
      {processing(), "00", "44"},
      {tomorrows, "66", "00"},
  };
  for (const auto& [change, today, tomorrow] : steps) {
    sql(change);
    for (db::Connection* caller : {&point_, &desk_}) {
      const int first = caller == &point_ ? 1 : 3;
      EXPECT_EQ(answers(first, *caller) + " " + answers(first + 1, *caller), today + " " + tomorrow)
          << change.toStdString() << (caller == &point_ ? " at the sales point" : " at the desk");
    }
  }
  // 10 x (25 + 60 + 13), and 10 x 60
  EXPECT_EQ(payments(),
            "0000000001 CAJA1 980, 0000000002 CAJA1 600, 0000000003 ADMIN 980, "
            "0000000004 ADMIN 600");
  EXPECT_THAT(discrepancies(), IsEmpty());
}

// Only lines that count hold a ticket: one whose sale committed after its draw closed wins nothing,
// whatever the draw's result, and its ticket is paid on the others.
TEST_F(PaymentTest, ALineThatCommittedTooLateHoldsNoPayment) {
  closeAt("NUM", inMinutes(60));
  point_.transaction([&] {
    run(point_, sale(1, "current_date", {{"ANI", "07"}, {"NUM", "12"}}));
    closeAt("NUM", inMinutes(-1));
  });
  sql(terminalResult("ANI", "07") + ";" + processing());
  EXPECT_EQ(answers(1, point_), "00");
  EXPECT_EQ(payments(), "0000000001 CAJA1 250");
}

// A transaction that sees the books as they were before the correction would pay its prize: the
// payment refuses every isolation but read committed, which reads them as they are.
TEST_F(PaymentTest, APaymentNeverPaysFromAnOldSnapshot) {
  const QString payment =
      "SELECT return_value FROM pagaticketnew('SVA0011', 'VA001', 'CAJA1', '%1', '1')";
  for (const char* isolation : {"REPEATABLE READ", "SERIALIZABLE"}) {
    sellAWinner();
    point_.transaction([&] {
      run(point_, QString("SET TRANSACTION ISOLATION LEVEL %1; SELECT count(*) FROM tickets")
                      .arg(isolation));
      correct();
      EXPECT_EQ(run(point_, payment.arg("0")), QStringList{"12"}) << isolation;
      EXPECT_EQ(run(point_, payment.arg("1")), QStringList{"12"}) << isolation;
    });
    EXPECT_EQ(payments(), "") << isolation;
    EXPECT_EQ(run(point_, payment.arg("1")), QStringList{"3"}) << isolation;
    sql("DELETE FROM tickets; DELETE FROM premiar; DELETE FROM primeros_resultados; "
        "DELETE FROM resumen_diario");
  }

  // A snapshot exported by a transaction of the sales points' login before the correction.
  db::Connection exporter(pointAddress());
  sellAWinner();
  exporter.transaction([&] {
    const QString snapshot = run(exporter,
                                 "SET TRANSACTION ISOLATION LEVEL REPEATABLE READ;"
                                 "SELECT pg_export_snapshot()")[0];
    correct();
    point_.transaction([&] {
      run(point_,
          "SET TRANSACTION ISOLATION LEVEL REPEATABLE READ;"
          "SET TRANSACTION SNAPSHOT '" +
              snapshot + "'");
      EXPECT_EQ(run(point_, "SELECT trim_scale(montopremio) FROM tickets"), QStringList{"600"});
      EXPECT_EQ(run(point_, payment.arg("1")), QStringList{"12"});
    });
  });
  EXPECT_EQ(payments(), "");
  EXPECT_EQ(run(point_, payment.arg("1")), QStringList{"3"});
}

}  // namespace
}  // namespace quimbara::test
