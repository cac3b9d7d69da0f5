/*
 * Checks the commission on sold lines and the daily summary that adds them up, through sales,
 * voids and changed rates. The fixture loads two lotteries and two sellers, one with rates of its
 * own; tests sell through sell() or insert rows directly, then read back what the database holds.
 */
#include "support/house.h"

namespace quimbara::test {
namespace {

class SalesTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // Va001 has no rates of its own. Vb002 mixes 0 with NULL, because 0 counts as a rate that is
    // set while NULL passes the choice on.
    sql(R"(INSERT INTO loterias (cod_lot, juegapar, comi_digito, comi_tri, comi_ter, comispar)
           VALUES ('NUM', 'N', 1, 2, 3, 4), ('ANI', 'S', NULL, NULL, 5, 6);
           INSERT INTO vendedor (codvendedor) VALUES ('Va001'), ('Vb002');
           INSERT INTO jugadas VALUES ('ZO'); INSERT INTO jugadeta VALUES ('ZO', 'ar');
           INSERT INTO ven_lot (codvendedor, cod_lot, comi_tri, comi_ter, comispar)
           VALUES ('Vb002', 'NUM', 0, NULL, NULL), ('Vb002', 'ANI', NULL, 7, 8);
           INSERT INTO lotespec (cod_lot, especial, comi_tri) VALUES ('NUM', 'ZO', 9);
           INSERT INTO vendespec (codvendedor, cod_lot, especial, comi_tri, comi_ter)
           VALUES ('Vb002', 'NUM', 'ZO', 10, 11))");
  }
  QStringList summary() {
    return sql("SELECT vendedor, ventas, comision, neto FROM resumen_diario ORDER BY 1");
  }
};

TEST_F(SalesTest, EachKindOfLineTakesTheFirstRateThatIsSet) {
  // Every amount is 100, so each commission reads as its percentage.
  const QStringList lines{"NUM 1 100",    "NUM 123 100",       "NUM 12 100",      "ANI 12 100",
                          "ANI 1203 100", "NUM 123 100 ZO ar", "NUM 12 100 ZO ar"};
  sell("Va001", lines);
  sell("Vb002", lines);
  // Vb002's second line earns its own 0, not the lottery's 2. With ZO, the 9 in lotespec wins over
  // the 10 in vendespec, whose 11 applies where lotespec has NULL. Va001 finds neither for the
  // last line and gets 0, not the plain 3.
  EXPECT_THAT(sql("SELECT string_agg(comision::text, ' ' ORDER BY linea) FROM tickdeta "
                  "GROUP BY vendedor ORDER BY vendedor"),
              ElementsAre("1 2 3 6 6 9 0", "1 0 3 7 8 9 11"));
}

TEST_F(SalesTest, SummaryFollowsSalesAndVoidsExactlyAtTheRateOfTheSale) {
  const QString voided = sell("Va001", {"NUM 12 50"});
  sell("Va001", {"NUM 12 0.333"});
  sql("UPDATE loterias SET comi_ter = 50");
  sell("Va001", {"NUM 12 10"});
  // The first two sales keep 3%, 1.5 + 0.00999, and the last earns 50% of 10: 6.50999 in all.
  EXPECT_THAT(summary(), ElementsAre("Va001|60,333|6,50999|53,82301"));

  // The void takes back the 1.5 booked at the sale; at the new rate it would take 25.
  sql("SELECT muestra.anular('Va001', '" + voided + "')");
  EXPECT_THAT(summary(), ElementsAre("Va001|10,333|5,00999|5,32301"));
  EXPECT_THAT(discrepancies(), IsEmpty());

  sql("UPDATE resumen_diario SET ventas = ventas + 0.001");
  EXPECT_THAT(discrepancies(), ElementsAre(Has("summary_matches_lines")));
}

TEST_F(SalesTest, SalesPointMaySpellCodesItsOwnWay) {
  sql(R"(INSERT INTO tickets (nroticket, vendedor, fechaticket, montoticket)
         VALUES ('0000000001', 'VA001', current_date, 15);
         INSERT INTO tickdeta (nroticket, vendedor, fechaticket, cod_lot, tipo_jugada, num_normal,
                               monto_normal, num_especial, montoespecial, especial, jugada)
         VALUES ('0000000001', 'va001', current_date, 'num', '1', '05 ', 10, '', 0, '   ', ''),
                ('0000000001', 'va001', current_date, 'Num', '2', '', 0, '123', 5, 'zo ', 'AR'))");
  EXPECT_THAT(sql("SELECT vendedor, cod_lot, clase, especial, jugada FROM tickdeta ORDER BY linea"),
              ElementsAre("Va001|NUM|Te|NULL|", "Va001|NUM|Tp2|ZO|ar"));
  EXPECT_THROW(sell("Va001", {"XXX 12 5"}), Error);
  EXPECT_THAT(discrepancies(), IsEmpty());
}

TEST_F(SampleHouseTest, SampleBooksAgree) { EXPECT_THAT(discrepancies(), IsEmpty()); }

}  // namespace
}  // namespace quimbara::test
