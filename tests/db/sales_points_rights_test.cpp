#include "db/sales_point.h"

namespace quimbara::test {
namespace {

class SalesPointRightsTest : public SalesPointTest {
 protected:
  // Sells tickets 1 and 2 of VA001, voids 2, and pays 1 as the sales point.
  void sellVoidAndPay() {
    run(point_, R"(SELECT muestra.vender('VA001', '{NUM 12 1}');
                   SELECT muestra.anular('VA001', muestra.vender('VA001', '{NUM 12 8}')))");
    draw("NUM", "pri_terminal", "'12'");
    sql(processing());
    pay();
  }
  void pay() { run(point_, "SELECT pagaticketnew('SVA0011', 'VA001', 'CAJA1', '1', '1')"); }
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

// What the review did as this login, each of which a sales point must not do.
TEST_F(SalesPointRightsTest, ItWritesNoPrizePaymentDateSummaryOrAssignment) {
  sql("INSERT INTO seriales VALUES ('T1', 'VA001', 'CAJA1'); CREATE TABLE despues (x integer)");
  sellVoidAndPay();
  const QStringList before = books();
  for (const char* refused : {
           "UPDATE tickets SET montopremio = 99999",
           "UPDATE tickdeta SET montopremio = 5000",
           "UPDATE tickets SET pagado = 'N'",
           "UPDATE tickdeta SET num_normal = '13', cod_lot = 'ANI'",
           "UPDATE tickets SET fechaticket = fechaticket - 1",
           "SELECT muestra.anular('VA001', '0000000001')",
           "UPDATE tickets SET estadoticket = 'ACT' WHERE estadoticket = 'ELI'",
           "INSERT INTO tickets (nroticket, vendedor, serial, pagado, montopremio) "
           "VALUES ('0000000009', 'VA001', 'S9', 'S', 500)",
           "INSERT INTO tickdeta (nroticket, vendedor, fechaticket, cod_lot, num_normal, "
           "monto_normal, montopremio) VALUES ('0000000001', 'VA001', current_date, 'NUM', '12', "
           "1, 500)",
           "INSERT INTO tickdeta (nroticket, vendedor, fechaticket, cod_lot, num_normal, "
           "monto_normal) VALUES ('0000000001', 'VA001', current_date, 'NUM', '12', 100)",
           "UPDATE resumen_diario SET premios = 0",
           "SELECT sumar_al_resumen(ARRAY[('VA001', current_date, 0, 0, 0, -5000, NULL)"
           "::resumen_diario])",
           "UPDATE seriales SET codvendedor = 'VB002'",
           "INSERT INTO seriales VALUES ('T2', 'VB002', 'CAJA1')",
           "INSERT INTO bitacora (operador, accion) VALUES ('ADMIN', 'PAGAR')",
           "INSERT INTO despues VALUES (1)",
       }) {
    EXPECT_THROW(run(point_, refused), Error) << refused;
  }
  EXPECT_EQ(books(), before);

  run(point_, "INSERT INTO seriales (serial, usuario) VALUES ('T3', 'CAJA1')");
  EXPECT_EQ(value("SELECT codvendedor IS NULL FROM seriales WHERE serial = 'T3'"), "t");
}

// Only the program's login can set a paid ticket back to unpaid; the books still show it.
TEST_F(SalesPointRightsTest, ATicketPaidTwiceIsListed) {
  sellVoidAndPay();
  EXPECT_THAT(discrepancies(), IsEmpty());
  sql("UPDATE tickets SET pagado = 'N'");
  pay();
  EXPECT_THAT(discrepancies(), ElementsAre("tickets_paid_once: VA001|0000000001|2|120"));
}

// A house whose login had the earlier rights, every table made later among them, is upgraded to
// these; and an upgrade, which makes the procedures again, leaves the login able to pay.
TEST_F(SalesPointRightsTest, AnUpgradeGivesTheRightsOfThisRelease) {
  sql(QString(R"(DROP TABLE logins_taquilla;
                 DELETE FROM cambios_aplicados WHERE archivo = 'schema/007_sales_point_logins.sql';
                 ALTER DEFAULT PRIVILEGES GRANT SELECT, INSERT, UPDATE ON TABLES TO %1;
                 GRANT INSERT, UPDATE ON tickets, tickdeta, resumen_diario TO %1)")
          .arg(login_));
  runProgram(inSource("scripts/db"), {"upgrade", database()});

  sellVoidAndPay();
  EXPECT_EQ(value("SELECT pagado FROM tickets WHERE nroticket = '0000000001'"), "S");
  EXPECT_THROW(run(point_, "UPDATE tickets SET montopremio = 99999"), Error);
  EXPECT_EQ(value("SELECT count(*) FROM pg_default_acl"), "0");
}

}  // namespace
}  // namespace quimbara::test
