/*
 * Sells plays to one seller and checks, line by line, the text made from the stored ticket. SetUp
 * writes the lotteries and figures before logIn(), and body() hands the session's lists to the
 * text along with the ticket's rows. The second test changes the tables after the login, so it
 * covers what those lists cannot name.
 */
#include "output/texto_ticket.h"

#include "output/datos_ticket.h"
#include "support/house.h"

namespace quimbara::test {
namespace {

class TicketTextTest : public EmptyHouseTest {
 protected:
  void SetUp() override {
    EmptyHouseTest::SetUp();
    sql(R"(INSERT INTO vendedor (codvendedor) VALUES ('0000A');
           INSERT INTO loterias (cod_lot, desc_lot) VALUES ('AAA', 'Alfa 1'), ('BBB', 'Beta 2PM');
           INSERT INTO jugadas VALUES ('CO'), ('ZO');
           INSERT INTO jugadeta VALUES ('CO', '01', 'Rojo'), ('ZO', '01', 'Aries'))");
    logIn();
  }

  // From the first lottery's heading on.
  QStringList body(const QString& number) {
    return textoDeTicket(datos::xmuestraTICKET(sesion(), today(), "0000a", number),
                         {{}, sesion().rs_loterias, sesion().rs_jugadeta})
        .mid(4);
  }

  const QString rule = QString(40, '=');
};

// Lotteries come out in order whatever the order of sale, plain plays ahead of those with a
// figure. Numbers under three digits are filled with stars, 7 to **7, and figure names are cut to
// three letters.
TEST_F(TicketTextTest, PacksThePlaysOfEachLottery) {
  const QString number =
      sell("0000A", {"BBB 11 1 CO 01", "AAA 999 3 ZO 01", "AAA 123 10", "AAA 45 5", "AAA 7 2",
                     "BBB 222 1 ZO 01", "AAA 0102 1000", "AAA 98 4 ZO 01", "AAA 97 0.5 CO 01"});
  EXPECT_THAT(body(number),
              ElementsAre("              Sorteo:Alfa 1", "123 x 10,00 - *45 x 5,00 - **7 x 2,00 ",
                          "0102 x 1.000,00 - ", "999  Ari x 3,00   ",
                          "*98  Ari x 4,00   *97  Roj x 0,50   ", "            Sorteo:Beta 2PM",
                          "*11  Roj x 1,00   222  Ari x 1,00   ", rule, "Total Bs.: 1.026,50",
                          "REVISE SU TICKET", "", "EL TICKET ESTA ACTIVO"));
}

TEST_F(TicketTextTest, ShowsOddLinesAndWhatWasAddedSinceTheLogin) {
  sql("INSERT INTO loterias (cod_lot, desc_lot) VALUES ('NEW', 'Nueva')");
  const QString number = sell("0000A", {"NEW 123 10"});
  // The AAA line must leave no trace, not even a heading. In the NEW line figure 77 has no name,
  // so its code is printed, and the null amount reads 0,00. The total stays at the 10,00 sold,
  // without the added 7.
  sql(R"(INSERT INTO tickdeta (nroticket, vendedor, fechaticket, cod_lot, tipo_jugada, num_especial,
                               especial, jugada, monto_normal)
         SELECT nroticket, vendedor, fechaticket, l.* FROM tickets,
           (VALUES ('AAA', '9', '11', NULL, NULL, 7), ('NEW', '2', '22', 'ZO', '77', NULL)) l;
         UPDATE tickets SET estadoticket = 'ELI')");
  EXPECT_THAT(body(number),
              ElementsAre("              Sorteo:Nueva", "123 x 10,00 - ", "*22  77 x 0,00   ", rule,
                          "Total Bs.: 10,00", "REVISE SU TICKET", "", "EL TICKET ESTA ANULADO"));
}

}  // namespace
}  // namespace quimbara::test
