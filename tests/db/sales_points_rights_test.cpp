#include "prizes/prize_house.h"
#include "support/script.h"

namespace quimbara::test {
namespace {

class SalesPointRightsTest : public PrizeHouseTest {
 protected:
  void SetUp() override {
    PrizeHouseTest::SetUp();
    administer(QString("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(login_, adminPassword()));
    runProgram(inSource("scripts/db"), {"psql", database(), "-v", "login=" + login_, "-f",
                                        inSource("db/sales_points_rights.sql")});
    sql("GRANT USAGE ON SCHEMA muestra TO " + login_);
    db::Address address = addressOf(database());
    address.user = login_;
    address.password = adminPassword();
    point_.open(address);
  }

  void TearDown() override {
    PrizeHouseTest::TearDown();
    administer("DROP ROLE " + login_);
  }

  const QString login_ = "taquillas_" + database();
  db::Connection point_;
};

TEST_F(SalesPointRightsTest, ItSellsVoidsAndPaysButReachesNoPasswordResultOrAccount) {
  sql("INSERT INTO loterias (cod_lot) VALUES ('NEW')");
  run(point_, R"(SELECT muestra.vender('VA001', '{NUM 12 1, ESP 123 2 ZO 02, NEW 12 4}');
                 SELECT muestra.anular('VA001', muestra.vender('VA001', '{NUM 12 8}')))");
  draw("NUM", "pri_terminal", "'12'");
  sql(processing());
  run(point_, "SELECT pagaticketnew('SVA0011', 'VA001', 'CAJA1', '1', '1')");
  EXPECT_EQ(value("SELECT pagado_por, monto_pagado FROM tickets WHERE pagado = 'S'"), "CAJA1|60");
  EXPECT_EQ(value("SELECT ventas FROM resumen_diario"), "7");

  for (const char* forbidden :
       {"SELECT claveope FROM operador", "SELECT FROM movimientos", "DELETE FROM tickets",
        "UPDATE premiar SET pri_terminal = '13'", "UPDATE loterias SET p_ter_1 = 999",
        "UPDATE bitacora SET accion = ''"}) {
    EXPECT_THROW(run(point_, forbidden), Error) << forbidden;
  }
}

}  // namespace
}  // namespace quimbara::test
