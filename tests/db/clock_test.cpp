#include <QDeadlineTimer>
#include <QThread>

#include "db/sales_point.h"

namespace quimbara::test {
namespace {

// The hours that matter, by a clock that the test sets for its own connections and the sales
// point's: a draw of NUM that closes just before midnight of 10/03/2026, and midnight itself.
class ClockTest : public SalesPointTest {
 protected:
  static constexpr const char* kDay = "2026-03-10";

  // Sets the clock to that time after the day's midnight ('23:59', '1 day 00:01'), running on
  // from it, for this test's connection and the sales point's.
  void clockAt(const QString& time) {
    const QString moment = QString("timestamp '%1' + interval '%2'").arg(kDay, time);
    if (key_.isEmpty()) {
      key_ = value("SELECT fijar_reloj(" + moment + ")");
      sql("SET quimbara.reloj = '" + key_ + "'");
      run(point_, "SET quimbara.reloj = '" + key_ + "'");
    } else {
      sql(QString("SELECT fijar_reloj(%1, '%2')").arg(moment, key_));
    }
  }

  // A date, days after the day, as an SQL value.
  static QString day(int days = 0) { return QString("date '%1' + %2").arg(kDay).arg(days); }

  // A sales point's ticket n, of 10 on NUM 57, of that date.
  static QString sale(int n, int days = 0) {
    return saleWith({{"fechaticket", day(days)}},
                    {{"nroticket", QString("lpad('%1', 10, '0')").arg(n)},
                     {"serial", QString("'S%1'").arg(n)},
                     {"fechaticket", day(days)}});
  }
  static QString voiding(int n) {
    return QString(
               "UPDATE tickets SET estadoticket = 'ELI', usuario_anulacion = 'CAJA1' "
               "WHERE nroticket = lpad('%1', 10, '0')")
        .arg(n);
  }

  // A ticket of the back office's, sold `days` after the day, that wins 600 on NUM 57.
  QString winner(int days) {
    const QString ticket =
        value(QString("SELECT muestra.vender('VA001', '{NUM 57 10}', %1)").arg(day(days)));
    sql(QString("INSERT INTO premiar (cod_lot, fechapremio, pri_terminal) VALUES ('NUM', %1, '57');"
                "SELECT procesepremios2(to_char(%1, 'DD/MM/YYYY'))")
            .arg(day(days)));
    return ticket;
  }
  // What the desk answers for it, without paying.
  static QString asking(const QString& ticket) {
    return QString(
               "SELECT return_value FROM pagaticketnew('SVA001%1', 'VA001', 'CAJA1', '0', '%2')")
        .arg(ticket.toInt())
        .arg(ticket);
  }

  // Returns once the clock reads the next day: a transaction begun before stays open across it.
  void awaitMidnight() {
    for (const QDeadlineTimer limit(10'000); value("SELECT hoy() > " + day()) != "t";) {
      if (limit.hasExpired()) throw std::runtime_error("The clock never reached midnight");
      QThread::msleep(10);
    }
  }

  // What scripts/db check prints of this house, by this clock.
  QString checkedByScript() {
    qputenv("PGOPTIONS", "-c quimbara.reloj=" + key_.toUtf8());
    const auto unset = qScopeGuard([] { qunsetenv("PGOPTIONS"); });
    try {
      return runProgram(inSource("scripts/db"), {"check", database()});
    } catch (const std::runtime_error& listed) {
      return listed.what();
    }
  }

  QString key_;
};

TEST_F(ClockTest, ASaleAndAVoidAtTheDrawsClosingAndAtMidnight) {
  closeAt("NUM", "'23:59:30'");
  const QString closed = "El sorteo de NUM del 10/03/2026 ya cerró";
  const struct {
    QString clock, statements, refused;
  } steps[] = {
      {"23:59", sale(1), ""},
      {"23:59", sale(2), ""},
      {"23:59:10", voiding(1), ""},
      {"23:59:40", sale(3), closed},
      {"23:59:40", voiding(2), closed + ": el ticket 0000000002 no se puede anular"},
      {"1 day 00:01", sale(4), "El ticket 0000000004 tiene fecha anterior a hoy"},
      {"1 day 00:01", voiding(2),
       "El ticket 0000000002 tiene fecha anterior a hoy y no se puede anular"},
      {"1 day 00:01", sale(5, 1), ""},
  };
  for (const auto& [clock, statements, refused] : steps) {
    clockAt(clock);
    const std::string what = (clock + ": " + statements).toStdString();
    if (refused.isEmpty()) {
      EXPECT_EQ(asPoint(statements), "") << what;
    } else {
      EXPECT_THAT(asPoint(statements), Has(refused)) << what;
    }
  }
  EXPECT_THAT(
      sql(R"(SELECT t.nroticket, t.fechaticket, to_char(d.grabada_el, 'HH24:MI'),
                            t.estadoticket, t.hora_anulacion
                     FROM tickets t JOIN tickdeta d USING (vendedor, nroticket) ORDER BY 1)"),
      ElementsAre("0000000001|10/03/2026|23:59|ELI|23:59:10",
                  "0000000002|10/03/2026|23:59|ACT|NULL", "0000000005|11/03/2026|00:01|ACT|NULL"));
}

// A ticket of 5 days ago is paid on the fifth day after its sale, to its last minutes, and is
// expired a minute after midnight, at the desk and in the expired tickets' report.
TEST_F(ClockTest, APaymentAndTheExpiredTicketsAtMidnight) {
  clockAt("23:59");
  const QString ticket = winner(-5);
  const QString listed = "SELECT count(*) FROM hcaduca('0', '01/03/2026', '11/03/2026', 'VA001')";
  const struct {
    QString clock, answer, expired;
  } hours[] = {{"23:59", "0", "0"}, {"1 day 00:01", "7", "1"}, {"23:59:50", "0", "0"}};
  for (const auto& [clock, answer, expired] : hours) {
    clockAt(clock);
    EXPECT_EQ(run(point_, asking(ticket)).join(""), answer) << clock.toStdString();
    EXPECT_EQ(value(listed), expired) << clock.toStdString();
  }
}

// A transaction begun before midnight is judged by the moment of each statement, after it.
TEST_F(ClockTest, ATransactionBegunBeforeMidnightIsJudgedByEachStatementAfterIt) {
  closeAt("NUM", "''");
  clockAt("23:58");
  const QString paid = winner(-5);
  ASSERT_EQ(asPoint(sale(11)), "");
  const struct {
    QString statements, answer;
  } cases[] = {
      {asking(paid), "7"},
      {voiding(11), "El ticket 0000000011 tiene fecha anterior a hoy y no se puede anular"},
      {sale(12), "El ticket 0000000012 tiene fecha anterior a hoy"},
  };
  for (const auto& [statements, answer] : cases) {
    clockAt("23:59:59");
    QString answered;
    const QString refused = refusal([&] {
      point_.transaction([&] {
        run(point_, "SELECT 1");  // the transaction has begun
        awaitMidnight();
        answered = run(point_, statements).join("");
      });
    });
    EXPECT_EQ(refused.isEmpty() ? answered : refused.section('\n', 0, 0), answer)
        << statements.toStdString();
  }
}

// What scripts/db check lists, by the same clock: a line of the back office stored after
// midnight on the day before, and a sales point's sale stored before its draw closed and
// committed after it, past the grace, which wins nothing when the day is processed.
TEST_F(ClockTest, TheChecksAndProcessingAcrossTheClosingAndMidnight) {
  closeAt("NUM", "'23:59:55'");
  clockAt("23:59:40");
  ASSERT_EQ(asPoint(sale(1)), "");
  EXPECT_THAT(discrepancies(), IsEmpty());
  clockAt("23:59:50");
  point_.transaction([&] {
    run(point_, sale(2));
    clockAt("1 day 00:00:10");
  });
  sql("SELECT muestra.vender('VA001', '{NUM 57 10}', " + day() + ")");
  EXPECT_THAT(discrepancies(), ElementsAre(Has("late_commits: jugada|VA001|0000000002|"),
                                           Has("lines_after_closing: VA001|0000000003|")));
  const QString checked = checkedByScript();
  EXPECT_THAT(checked, Has("late_commits.sql:\njugada|VA001|0000000002|"));
  EXPECT_THAT(checked, testing::Not(Has("|0000000001|")));

  sql("INSERT INTO premiar (cod_lot, fechapremio, pri_terminal) VALUES ('NUM', " + day() +
      ", '57'); SELECT procesepremios2('10/03/2026')");
  EXPECT_THAT(sql("SELECT nroticket, montopremio FROM tickdeta ORDER BY 1"),
              ElementsAre("0000000001|600", "0000000002|0", "0000000003|600"));
}

// Any login may set quimbara.reloj in its session, but the sales points' names no clock: only the
// back office keeps them, and they are not the sales points' to read.
TEST_F(ClockTest, TheSalesPointsLoginCannotMoveTheClock) {
  const QString key = value("SELECT fijar_reloj(timestamp '2000-01-01 10:00')");
  const QString real = "SELECT abs(extract(epoch FROM grabada_el - ahora())) < 60 FROM tickdeta";
  for (const QString& setting : {QString("'no-such-clock'"), QString("'-2 days'"),
                                 QString("'2000-01-01 10:00'"), QString("''")}) {
    run(point_, "SET quimbara.reloj = " + setting);
    EXPECT_EQ(asPoint(saleWith({})), "") << setting.toStdString();
    EXPECT_EQ(value(real), "t") << setting.toStdString();
    sql("DELETE FROM tickets");
  }
  for (const QString& statements : QStringList{
           "SELECT fijar_reloj(timestamp '2000-01-01 10:00')", "SELECT * FROM relojes_de_prueba",
           "INSERT INTO relojes_de_prueba VALUES ('mine', clock_timestamp(), interval '-1 day')",
           "UPDATE relojes_de_prueba SET desvio = interval '-1 day'",
           "SELECT set_config('quimbara.reloj', '" + key +
               "', false); SELECT desvio_de_prueba(now())"}) {
    EXPECT_THAT(asPoint(statements), Has("permission denied")) << statements.toStdString();
  }
  EXPECT_EQ(value("SELECT count(*) FROM relojes_de_prueba WHERE clave = '" + key +
                  "' AND desvio < interval '-1 year'"),
            "1");
}

}  // namespace
}  // namespace quimbara::test
