#pragma once

#include "prizes/prize_house.h"
#include "support/script.h"

namespace quimbara::test {

// The prize house with a sales points' login of its own, connected as point_.
class SalesPointTest : public PrizeHouseTest {
 protected:
  void SetUp() override {
    PrizeHouseTest::SetUp();
    administer(QString("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(login_, adminPassword()));
    runProgram(inSource("scripts/db"), {"psql", database(), "-v", "login=" + login_, "-f",
                                        inSource("db/sales_points_rights.sql")});
    sql("GRANT USAGE ON SCHEMA muestra TO " + login_);
    sql("INSERT INTO usuarios (codvendedor, usuario) VALUES ('VA001', 'CAJA1')");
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

}  // namespace quimbara::test
