/*
 * Runs the daily balance calculation on a house with one lottery and reads back the rows left in
 * saldosdias and movimientos. Each test adds its own sellers, then sales or movements. Both repeat
 * the calculation to show that a second run on the same day adds no rows.
 */
#include "prizes/saldos_del_dia.h"
#include "support/house.h"

namespace quimbara::test {
namespace {

class DailyBalancesTest : public EmptyHouseTest {
 protected:
  void SetUp() override {
    EmptyHouseTest::SetUp();
    sql("INSERT INTO loterias (cod_lot, desc_lot, comi_tri, comi_ter, comi_digito) "
        "VALUES ('AAA', 'Una', 15.05, 10, 10)");
  }
};

TEST_F(DailyBalancesTest, FloorsEachFamilyAndSkipsVoidedTicketsAndZeroBalances) {
  calcularSaldosDelDia(sesion(), "ZZZ");
  calcularSaldosDelDia(sesion(), "AAA");
  EXPECT_THAT(messages(),
              ElementsAre("Esta loteria no esta parametrizada", "NO HAY VENDEDORES SELECCIONADOS"));

  sql("INSERT INTO vendedor (codvendedor, nombre_vend) VALUES ('00001', 'O''Hara')");
  sell("00001", {"AAA 123 1000", "AAA 12 100.75", "AAA 1 100"});
  // The digit sale comes to zero, 100 less 10 commission less 90 in prizes, so it gets no row.
  sql("UPDATE tickdeta SET montopremio = 90 WHERE clase = 'Dg'");
  sql("SELECT muestra.anular('00001', '" + sell("00001", {"AAA 123 500"}) + "')");
  calcularSaldosDelDia(sesion(), " aaa ");
  calcularSaldosDelDia(sesion(), "AAA");
  // The sale of 100.75 is booked as 100 and its commission of 10.075 as 10. The 89 is 100 less the
  // uncut 10.075, cut in turn; starting from 100.75 it would be 90.
  EXPECT_THAT(sql("SELECT tipo_jugada, total_venta, comision, subtotal FROM saldosdias ORDER BY 1"),
              ElementsAre("Te|100|10|89", "Tp|1000|150|849"));
  const auto shown = Has("'100', '10', '0', '89', 'AAA', 'Te', 'O'Hara', 'Una')");
  EXPECT_THAT(messages(), ElementsAre(shown, shown));
}

TEST_F(DailyBalancesTest, BooksOneInstalmentADayAndNoMoreThanIsOwed) {
  // Every seller starts with 500 owed and an instalment of 100. DEBE pays 100, POCO only the 50
  // left after 450, NADA owes nothing, and HOY already has a movement today. The seeded rows use
  // 'x', so '000000' finds just the booked ones.
  sql(R"(INSERT INTO vendedor (codvendedor) VALUES ('DEBE'), ('POCO'), ('NADA'), ('HOY');
         INSERT INTO movimientos (nromov, descri_mov, monto_mov, cod_vendedor, fecha_mov)
         SELECT 'x', tipo, monto, codvendedor, current_date - 9
         FROM vendedor, (VALUES ('2', 500), ('4', 100)) AS m (tipo, monto)
         UNION ALL VALUES ('x', '3', 450, 'POCO', current_date - 1),
           ('x', '5', 500, 'NADA', current_date - 1), ('x', '5', 100, 'HOY', current_date))");
  calcularSaldosDelDia(sesion(), "AAA");
  calcularSaldosDelDia(sesion(), "AAA");
  EXPECT_THAT(sql("SELECT cod_vendedor, tipo, monto_mov FROM movimientos WHERE nromov = '000000' "
                  "ORDER BY 1"),
              ElementsAre("DEBE|3|100", "POCO|3|50"));
}

}  // namespace
}  // namespace quimbara::test
