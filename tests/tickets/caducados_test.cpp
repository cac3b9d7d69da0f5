/*
 * Tests the report of expired prizes and the ticket history against eight tickets whose ages lie
 * on both sides of their sellers' limits. Both windows show their result in Form15, which shown()
 * reads with its white space collapsed, so that the expected texts can be written on one line.
 * Ages count back from the current date, so the cases do not depend on the day they run. The
 * gallery case uses the sample house instead.
 */
#include "tickets/caducados.h"

#include "support/house.h"

namespace quimbara::test {
namespace {

// Zamora's tickets last the usual five days; those of Álamo, whose code is short, ten.
class ExpiredTicketsTest : public EmptyHouseTest {
 protected:
  void SetUp() override {
    EmptyHouseTest::SetUp();
    // The ticket amounts are powers of two, so a total tells which tickets it includes: 21 is 1 +
    // 4 + 16, that is T1, T3 and T5.
    sql(R"(INSERT INTO vendedor (codvendedor, nombre_vend, diascaduca) VALUES
             ('00001', 'Zamora', NULL), ('0002', 'Álamo', 10), ('00003', 'bello', 5);
           INSERT INTO tickets (vendedor, nroticket, fechaticket, montoticket, montopremio, pagado,
                                estadoticket)
           SELECT v, n, current_date - dias, monto, premio, pagado, estado FROM (VALUES
             ('00001', 'T1', 6, 1, 1000.5, 'N', 'ACT'), ('00001', 'T2', 5, 2, 200, 'N', 'ACT'),
             ('00001', 'T3', 6, 4, 300, 'S', 'ACT'),    ('00001', 'T4', 6, 8, 400, 'N', 'ELI'),
             ('00001', 'T5', 6, 16, 0, 'N', 'ACT'),     ('00001', 'T6', 12, 32, 600, 'N', 'ACT'),
             ('0002', 'T7', 10, 64, 700, 'N', 'ACT'),   ('0002', 'T8', 11, 128, 800, 'N', 'PRE'))
             AS t (v, n, dias, monto, premio, pagado, estado))");
    // The sellers were added after the first login; logging in again reads the shared lists with
    // them in.
    logIn();
  }

  QString ago(int days) { return dateText(today().addDays(-days)); }
  static QString shown() { return Screen("Form15").text("WebBrowser1").simplified(); }
};

TEST_F(ExpiredTicketsTest, ReportsTheTickedSellersInTheOrderOfTheList) {
  const Screen report = open("RPTTCKCADUCO").setDate("Desdes", today().addDays(-11));
  report.click("Imprimir");
  const QList<ui::Message> refusal = boxes();
  // Stops the test here if there is no message, since the next line reads the first.
  ASSERT_EQ(refusal.size(), 1);
  EXPECT_EQ(refusal[0].title, "Serventa Administrativo - BACK OFFICE");

  report.click("Option1").tick("VEND", "00001").tick("VEND", "0002").tick("VEND", "00003");
  report.click("Imprimir");
  // With the report starting 11 days ago, T1 (6 days, limit 5) and T8 (11 days, limit 10) remain.
  // T2 and T7 are exactly at their limits, T3 is paid, T4 is voided, T5 has no prize and T6 is too
  // old. Bello has no tickets and gets no section.
  EXPECT_THAT(shown(), Has("PREMIO Bs. 0002 - - Álamo T8 " + ago(11) +
                           " ACT 128,00 800,00 Total Bs. 800,00 00001 - - Zamora T1 " + ago(6) +
                           " ACT 1,00 1.000,50 Total Bs. 1.000,50 TOTAL BS: 1.800,50"));
  EXPECT_THAT(page(), Has("<table border=0 width="));

  // This second tick removes Álamo's. The totals by day then take 1 + 4 + 16 for six days ago,
  // without the voided 8, and 2 for five days ago.
  report.tick("VEND", "0002").pick("Combo1", "2").click("Imprimir");
  EXPECT_THAT(shown(), Has("VENDEDOR - - - Cantidad Monto Bs. 00001 - - Zamora " + ago(6) +
                           " 3,00 21,00 " + ago(5) + " 1,00 2,00 Total Bs. 23,00 TOTAL BS: 23,00"));
}

TEST_F(ExpiredTicketsTest, OrdersTheSellersAndPreselectsThoseOfOneHouse) {
  const Screen report = open("RPTTCKCADUCO");
  EXPECT_THAT(report.ticked("VEND"), IsEmpty());
  sesion().basedatos = "ridodi ";
  EXPECT_THAT(report.click("Option2").ticked("VEND"), ElementsAre("00001 - Zamora"));
  EXPECT_THAT(report.click("Option1").ticked("VEND"), IsEmpty());
  // The report orders by name, with no regard to case or accent. The shared list below goes by
  // code as text, where 00003 precedes 0002 because their fourth characters are 0 and 2.
  EXPECT_THAT(report.items("VEND"), ElementsAre("0002 - Álamo", "00003 - bello", "00001 - Zamora"));
  // The list that every window shares keeps the order it was read in.
  EXPECT_THAT(open("caducados").items("Combo1"),
              ElementsAre("00001 - Zamora", "00003 - bello", "0002 - Álamo"));
}

TEST_F(ExpiredTicketsTest, TheHistoryListsOneSellersTicketsByState) {
  const Screen history = open("caducados").setDate("Desdes", today().addDays(-11));
  // With no state chosen, the voided T4 is listed but its 8 and its prize of 400 stay out of the
  // totals: 1 + 4 + 16 = 21 and 1000.5 + 300 = 1300.5.
  for (const auto& [state, tickets, totals] :
       {std::tuple{"", "T1 T3 T4 T5", "21,00 TOTAL PREMIOS BS: 1.300,50"},
        {"1.- Anulados", "T4", "8,00 TOTAL PREMIOS BS: 0,00"},
        {"2.- Por Pagar", "T1", "1,00 TOTAL PREMIOS BS: 1.000,50"},
        {"3.- Pagados", "T3", "4,00 TOTAL PREMIOS BS: 300,00"}}) {
    history.type("Combo2", state).click("Command1");
    // Keeps only whole words such as T1, so that TOTAL and the other words of the page drop out.
    EXPECT_EQ(shown().split(' ').filter(QRegularExpression("^T\\d$")).join(' '), tickets);
    EXPECT_THAT(shown(), Has(QString("TOTAL VENTA BS: ") + totals));
  }
  EXPECT_TRUE(Screen("Form15").shows("VERTICKET1"));

  history.type("Combo1", "  ").click("Command1");
  // The quote must reach the query as part of the name, which matches no seller, instead of ending
  // the SQL text early.
  history.type("Combo1", "x'y").click("Command1");
  EXPECT_THAT(messages(), ElementsAre(Has("Debera Seleccionar un Vendedor"), Has("No hay datos")));
}

TEST_F(ExpiredTicketsTest, TheHistoryTotalsTheSellersSales) {
  sql("INSERT INTO loterias (cod_lot) VALUES ('AAA')");
  sell("00003", {"AAA 123 7.5"});
  const Screen history = open("caducados").pick("Combo1", "00003");
  // The report is called directly on the window; the cast to a reference throws if the window is
  // of another class.
  dynamic_cast<HistoricoDeCaducados&>(history.window()).reportetotales();
  EXPECT_THAT(shown(), Has("TOTAL VENTA BS: 7,50 1 Centros de Apuestas"));
}

TEST_F(Gallery, ExpiredTickets) {
  // Both reports appear in this one viewer, so each is photographed before the next replaces it,
  // and the suffixes keep the two pictures in separate files.
  const Screen viewer("Form15");
  const Screen report = open("RPTTCKCADUCO").setDate("Desdes", today().addDays(-27));
  report.tick("VEND", "00001").tick("VEND", "00002").photograph().click("Imprimir");
  viewer.photograph("caducos");
  open("caducados").setDate("Desdes", today().addDays(-8)).photograph().click("Command1");
  viewer.photograph("caducados");
}

}  // namespace
}  // namespace quimbara::test
