#pragma once

#include "prizes/prize_house.h"
#include "support/script.h"

namespace quimbara::test {

using Values = QMap<QString, QString>;  // columns and their SQL values

inline QString insertInto(const QString& table, const Values& values) {
  return QString("INSERT INTO %1 (%2) VALUES (%3)")
      .arg(table, values.keys().join(", "), values.values().join(", "));
}

// The INSERTs of a sales point's ticket of one line of 10 on NUM 57, but for the columns of
// `line` and of `ticket` given.
inline QString saleWith(const Values& line, const Values& ticket = {}) {
  Values header{{"nroticket", "'0000000077'"},
                {"vendedor", "'VA001'"},
                {"usuario", "'CAJA1'"},
                {"montoticket", "10"},
                {"serial", "'S77'"}};
  header.insert(ticket);
  Values detail{{"nroticket", header["nroticket"]},
                {"vendedor", "'VA001'"},
                {"fechaticket", "current_date"},
                {"cod_lot", "'NUM'"},
                {"num_normal", "'57'"},
                {"monto_normal", "10"}};
  detail.insert(line);
  return insertInto("tickets", header) + "; " + insertInto("tickdeta", detail);
}

// A sales point's ticket n of a seller, of 10 on one number of a lottery, sold by his user.
inline QString saleOf(const QString& seller, int n, const QString& lottery, const QString& number,
                      const QString& user = "CAJA1") {
  const QString code = "'" + seller + "'";
  return saleWith(
      {{"vendedor", code}, {"cod_lot", "'" + lottery + "'"}, {"num_normal", "'" + number + "'"}},
      {{"nroticket", QString("lpad('%1', 10, '0')").arg(n)},
       {"vendedor", code},
       {"usuario", "'" + user + "'"},
       {"serial", QString("'S%1%2'").arg(seller).arg(n)}});
}

// Today's result of a lottery, of that first terminal, recorded as the back office does: it waits
// its patience for the sales being stored, and then goes on.
inline QString terminalResult(const QString& lottery, const QString& terminal) {
  return QString(
             "SELECT grabapremios('0', to_char(current_date, 'DD/MM/YYYY'), '', '', '', '%1', '', "
             "'', '', '', '', '', '', '', '', '', '%2')")
      .arg(terminal, lottery);
}

// A special play's line on that number.
inline Values special(const QString& number) {
  return {{"cod_lot", "'ESP'"},     {"tipo_jugada", "'2'"},   {"num_normal", "NULL"},
          {"monto_normal", "NULL"}, {"num_especial", number}, {"montoespecial", "10"},
          {"especial", "'ZO'"},     {"jugada", "'02'"}};
}

// The prize house with a sales points' login of its own, connected as point_.
class SalesPointTest : public PrizeHouseTest {
 protected:
  void SetUp() override {
    PrizeHouseTest::SetUp();
    administer(QString("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(login_, adminPassword()));
    runProgram(inSource("scripts/db"), {"psql", database(), "-v", "login=" + login_, "-f",
                                        inSource("db/sales_points_rights.sql")});
    sql("GRANT USAGE ON SCHEMA muestra TO " + login_);
    sql("INSERT INTO usuarios (codvendedor, usuario) SELECT codvendedor, 'CAJA1' FROM vendedor");
    point_.open(pointAddress());
  }

  void TearDown() override {
    PrizeHouseTest::TearDown();
    administer("DROP ROLE " + login_);
  }

  db::Address pointAddress() {
    db::Address address = addressOf(database());
    address.user = login_;
    address.password = adminPassword();
    return address;
  }

  // A lottery's closing time, every weekday, given as an SQL text.
  void closeAt(const QString& lottery, const QString& time) { sql(closing(lottery, time)); }
  static QString closing(const QString& lottery, const QString& time) {
    return QString(
               "UPDATE loterias SET (hora_1, hora_2, hora_3, hora_4, hora_5, hora_6, hora_7) = "
               "(SELECT t, t, t, t, t, t, t FROM (SELECT %1) AS c (t)) WHERE cod_lot = '%2'")
        .arg(time, lottery);
  }
  // Some time from the server's now (negative: already passed), kept within today.
  static QString inMinutes(int minutes) { return fromNow(QString::number(minutes) + " minutes"); }
  static QString fromNow(const QString& interval) {
    return QString(R"(to_char(greatest(date_trunc('day', ahora()),
                                       least(ahora() + interval '%1',
                                             date_trunc('day', ahora()) + interval '23:59:59')),
                              'HH24:MI:SS'))")
        .arg(interval);
  }

  // The server's words when `statements` are refused, as one transaction; empty when stored.
  QString asPoint(const QString& statements) {
    return refusal([&] { run(point_, statements); });
  }
  QString asBackOffice(const QString& statements) {
    return refusal([&] { sql(statements); });
  }
  static QString refusal(const std::function<void()>& work) {
    try {
      work();
      return {};
    } catch (const Error& error) {
      return error.description();
    }
  }

  // Whatever a refused statement must leave as it was.
  QStringList books() {
    return sql(R"(SELECT t::text FROM tickets t UNION ALL SELECT d::text FROM tickdeta d
                  UNION ALL SELECT r::text FROM resumen_diario r
                  UNION ALL SELECT s::text FROM seriales s ORDER BY 1)");
  }

  const QString login_ = "taquillas_" + database();
  db::Connection point_;
};

// A ticket that the sales point sold, on a draw with its result. Each connection that waits gives
// up after a time-out of the test's own, well past the patience, so that a wait that outlasts the
// patience fails the work instead of stopping the test.
class SoldTicketTest : public SalesPointTest {
 protected:
  void SetUp() override {
    SalesPointTest::SetUp();
    sql(kGiveUp);
    run(point_, "SELECT muestra.vender('VA001', '{NUM 12 1}')");
    draw("NUM", "pri_terminal", "'12'");
  }

  static inline const QString kGiveUp = "SET lock_timeout = '20s'";
};

}  // namespace quimbara::test
