/*
 * Covers the operational sales reports: tickets by seller, lists by number, the line-up, prizes by
 * number and draws without a result. Each test stores known sales with sell() and sql(), opens a
 * report window, sets its criteria and clicks Command1. The page that results is read through
 * pageHeader(), pageRows() and page(), where a row is its cells joined by "|". Amounts are chosen
 * so that a ticket counted wrongly shows in the total. Windows stay open between clicks, so later
 * steps in a test build on the criteria set before.
 */
#include "casa.h"

namespace quimbara::test {
namespace {

class SalesPointReportTest : public OperationalReportTest {
 protected:
  void SetUp() override {
    OperationalReportTest::SetUp();
    // The last argument of sell() is the age in days: this ticket is from yesterday, the ones
    // without it are from today.
    sell("00001", {"AAA 11 1000.5"}, 1);
    for (const char* line : {"AAA 12 20", "AAA 13 30", "AAA 14 40"}) sell("00001", {line});
    sell("00002", {"AAA 15 7"});
    sell("00003", {"AAA 16 3"});
    // Of the tickets of 00001, the one for 20 is void, the one for 30 has an unpaid prize and the
    // one for 40 a paid one. The state PRE on the second must still be listed as ACTIVO and
    // PREMIADO.
    sql(R"(SELECT muestra.anular('00001', '0000000002', 'CAJA2');
           UPDATE tickets SET premiado = 'S', montopremio = montoticket * 10
           WHERE montoticket IN (20, 30, 40);
           UPDATE tickets SET estadoticket = 'PRE' WHERE montoticket = 30;
           UPDATE tickets SET pagado = 'S' WHERE montoticket = 40)");
  }
};

TEST_F(SalesPointReportTest, ListsASellersTicketsByState) {
  option("Command19");
  const Screen report("Form23");
  report.setDate("Desdes", today().addDays(-1)).click("Command1");
  const QString unpaid = "0000000003|30,00|10:00:00|CAJA1|ACTIVO|PREMIADO|300,00";
  const QString paid = "0000000004|40,00|10:00:00|CAJA1|ACTIVO|PREMIADO|400,00|PAGADO";
  EXPECT_THAT(pageHeader(), ElementsAre("Vendedor: 00001 - Jefe",
                                        "Fecha Desde: " + day(1) + "            Hasta: " + day()));
  EXPECT_THAT(pageRows(),
              ElementsAre("0000000001|1.000,50|10:00:00|CAJA1|ACTIVO||0,00",
                          "0000000002|20,00|10:00:00|CAJA1|ANULADO|PREMIADO|200,00", unpaid, paid));
  // The void ticket is listed but not added: 1000,50 + 30 + 40 = 1.070,50, and the prizes are 300
  // + 400 = 700.
  EXPECT_THAT(page(), AllOf(Has("TOTAL VENTA   BS: 1.070,50"), Has("TOTAL PREMIOS BS: 700,00"),
                            Has("<td width=\"9%\">")));

  // Combo2 narrows the list: 1 to void tickets, 2 to prizes still unpaid, 3 to paid ones.
  report.pick("Combo2", "1").click("Command1");
  EXPECT_THAT(pageRows(), ElementsAre(Has("|ANULADO10:02:00 - CAJA2|")));
  report.pick("Combo2", "2").click("Command1");
  EXPECT_THAT(pageRows(), ElementsAre(unpaid));
  report.pick("Combo2", "3").click("Command1");
  EXPECT_THAT(pageRows(), ElementsAre(paid));

  // An unknown code merely finds no rows, while a code after a leading space is refused as no
  // seller at all.
  report.type("Combo1", "ZZZZZ").click("Command1").type("Combo1", " 00001").click("Command1");
  EXPECT_THAT(messages(), ElementsAre(kNoRowsMessage, Has("Debera Seleccionar un Vendedor")));
}

TEST_F(SalesPointReportTest, TotalsEverySellerOneSellerOrAGroup) {
  // Check2 gives the group of 00001, so 00003 is in and 00002 is not. The date was left at today,
  // hence 30 + 40 = 70 without the 1000,50 of yesterday.
  const Screen report = open("Form23").click("Check2").click("Command1");
  EXPECT_THAT(pageRows(), ElementsAre("00001 - Jefe|70,00", "00003 - Socio|3,00"));
  EXPECT_THAT(page(), AllOf(Has("BS: 73,00"), Has(">2 Centros de Apuestas"),
                            Has("FECHA DE IMPRESION: " + day() + " - ")));

  report.click("Check1").click("Command1");
  EXPECT_THAT(pageRows(), testing::SizeIs(3));
  // Picking a seller narrows the report again after Check1 had listed all three.
  report.pick("Combo1", "00001").click("Command1");
  EXPECT_THAT(pageRows(), ElementsAre("00001 - Jefe|70,00"));
  report.click("Check2").pick("Combo1", "00002").click("Command1");
  EXPECT_THAT(pageRows(), ElementsAre("00002 - <b>Peña|7,00"));
}

// The criteria are shared through the session as an optional value: it follows the window's fields
// and is empty again once the window closes, so the ticket views must check it before use.
TEST_F(SalesPointReportTest, HandsItsCriteriaToTheTicketViewsWhileOpen) {
  const Screen report = open("Form23").pick("Combo1", "00003").setDate("Desdes", QDate(2020, 3, 5));
  EXPECT_EQ(sesion().ventaConsultada().vendedor, "00003 - Socio");
  EXPECT_EQ(sesion().ventaConsultada().fecha, QDate(2020, 3, 5));
  report.press(Qt::Key_Escape);
  EXPECT_FALSE(sesion().ventaConsultada);
}

TEST_F(OperationalReportTest, ListsSumEachNumberOfThePlayType) {
  // Every play has its own amount, so a figure in the list shows which play it came from. Two
  // digits, three digits, one digit and the plays marked ZO or CO belong to different play types.
  sell("00001", {"AAA 01 1", "AAA 02 2", "AAA 03 3", "AAA 04 4", "AAA 123 9", "AAA 7 8",
                 "AAA 456 6 ZO 02", "AAA 56 5 CO 01", "BBB 01 50"});
  sell("00002", {"AAA 05 5", "AAA 01 10"});
  // This sale of yesterday must stay out: 01 would otherwise rise by 99.
  sell("00001", {"AAA 01 99"}, 1);
  sql("INSERT INTO ven_lot (codvendedor, cod_lot, lim_ter) VALUES ('00002', 'AAA', 1500)");
  const Screen report = open("Form40").pick("VEND", "00002").click("Command1");
  EXPECT_THAT(pageHeader(),
              ElementsAre("Vendedor: 00002 - <b>Peña Cupo Bs.: 1.500,00",
                          "Para la Loteria: AAA - Día , Tipo de Jugada: 2 - Terminales",
                          "Fecha: " + day()));
  EXPECT_THAT(pageRows(), ElementsAre("01|10,00|05|5,00"));
  // The limit was stored for AAA only, so with BBB the label goes empty when the focus moves on.
  EXPECT_EQ(report.pick("LALOTERIA", "BBB").focus("Combo1").text("Label5"), "");

  report.pick("LALOTERIA", "AAA").type("VEND", "").click("Command1");
  EXPECT_EQ(pageHeader().first(), "");
  // Without a seller both are added up, 01 as 1 + 10 = 11. The numbers run from the highest amount
  // to the lowest, four to a line, and the fifth starts a new one.
  EXPECT_THAT(pageRows(), ElementsAre("01|11,00|05|5,00|04|4,00|03|3,00", "02|2,00"));
  EXPECT_THAT(page(), Has("BS: 25,00"));

  for (const auto& [type, row] : QList<std::pair<QString, QString>>{
           {"1", "123|9,00"}, {"3", "456|Tau|6,00"}, {"4", "56|Azu|5,00"}, {"5", "**7|8,00"}}) {
    report.type("Combo1", type).click("Command1");
    EXPECT_THAT(pageRows(), ElementsAre(row));
    // The last four characters of the row are its amount, such as 9,00, which is also the total
    // because each of these types has one play.
    EXPECT_THAT(page(), Has("BS: " + row.right(4)));
  }
  // Quotes and dashes in the lottery code must do no more than find no rows.
  report.type("LALOTERIA", "A\";--").click("Command1");
  EXPECT_THAT(messages(), ElementsAre(kNoRowsMessage));
}

TEST_F(OperationalReportTest, LineUpAsksBeforeBookingAFutureDate) {
  sell("00001", {"AAA 11 1505"});
  sell("00002", {"AAA 11 10"});
  sql(R"(INSERT INTO movimientos (nromov, descri_mov, monto_mov, cod_vendedor)
         VALUES ('1', '2.- Prestamo', 900, '00003'), ('2', '4.- Cuota', 100, '00003'))");
  const Screen report = open("Form42").click("Command1");
  EXPECT_THAT(pageHeader(), ElementsAre(sesion().nombre_operador, "Fecha Desde : " + day()));
  // Net of 10 % commission, 1505 gives 1354,5.
  EXPECT_EQ(pageRows().first(), "Jefe|" + day() + "|0|1354,5|0|0|1354,5|0|1354,5");
  // The total row takes 1354,5 + 9 = 1363,5 from sales. The loan of 900 less the instalment of 100
  // is 800, which brings the balance to 2163,5; the instalment also makes the 1463,5.
  EXPECT_EQ(pageRows().last(), "- -|- -|0|1463,5|0|0|1363,5|800|2163,5");
  EXPECT_THAT(page(), Has("<td width='6%'>"));

  const QString booked = "SELECT count(*) FROM movimientos WHERE fecha_mov > current_date";
  // The answer holds for the next question only. The first click is declined and books nothing;
  // the second is accepted and books one movement.
  answer(ui::Answer::No);
  report.setDate("Desdes", today().addDays(1)).click("Command1");
  EXPECT_EQ(value(booked), "0");
  report.click("Command1");
  EXPECT_EQ(value(booked), "1");
  EXPECT_THAT(messages(), ElementsAre(Has("procesar esta fecha?"), Has("procesar esta fecha?")));
}

TEST_F(OperationalReportTest, PrizesByNumberNarrowsOnlyTheSpecialLines) {
  sell("00001", {"AAA 05 10.5", "AAA 05 2 ZO 01", "AAA 05 4 ZO 02", "AAA 05 8 CO 01", "AAA 5 1",
                 "BBB 05 1"});
  sell("00002", {"AAA 05 3"});
  sql("SELECT muestra.anular('00002', '" + sell("00002", {"AAA 05 100"}) +
      "'); UPDATE tickdeta SET montopremio = monto * 100");
  const Screen report = open("rpn").type("Text1", "05").click("Command1");
  // For 00001 the special plays are 2 + 4 + 8 = 14, and with the plain 10,5 the prizes are 24,5 *
  // 100 = 2.450. The one-digit 5, the BBB play and the void ticket of 100 do not count.
  EXPECT_THAT(pageRows(),
              ElementsAre("00001-Jefe|05|10,5|14,00|2.450,00", "00002-<b>Peña|05|3|0,00|300,00"));
  EXPECT_THAT(page(), Has("TOTAL PREMIOS BS: 2.750,00"));

  // Combo2 gets its entries for the chosen special play when it receives the focus, so the focus
  // has to come before its text or items are read.
  EXPECT_EQ(report.pick("Combo1", "CO").focus("Combo2").text("Combo2"), "01 - Azul");
  report.pick("Combo1", "ZO").pick("Combo2", "02").pick("VEND", "00001").focus("Combo2");
  EXPECT_THAT(report.items("Combo2"), ElementsAre("01 - Aries", "02 - Tauro"));
  report.click("Command1");
  EXPECT_THAT(pageHeader(),
              ElementsAre("Reporte de Premios por El Número: 05 De la Fecha: " + day(),
                          "Loteria: AAA - Día Especial: ZO - Zodiacal Jugada: 02 - Tauro"));
  // Only the special part shrinks, to the 4 of ZO 02. The plain 10,5 stays, so the prizes are 14,5
  // * 100.
  EXPECT_THAT(pageRows(), ElementsAre("00001-Jefe|05|10,5|4,00|1.450,00"));
}

TEST_F(OperationalReportTest, PrizesByNumberChecksItsCriteriaAndTheShortcutsRight) {
  const Screen report = open("rpn");
  EXPECT_EQ(report.click("Command1").focused(), "Text1");
  EXPECT_EQ(report.type("LALOTERIA", "").click("Command1").focused(), "LALOTERIA");
  report.click("XPButton1");
  EXPECT_TRUE(Screen("Form38").isOpen());
  // The rights are looked up on each click, so a change takes effect in a window that is already
  // open.
  sesion().permisos_operador = "29-";
  report.click("XPButton1");
  EXPECT_THAT(messages(), ElementsAre("Debe teclear un número!", "Debe seleccionar una loteria!",
                                      "Permiso de acceso denegado"));
}

TEST_F(OperationalReportTest, DrawsWithoutResultLeaveOutTheDaysThatHaveOne) {
  sell("00001", {"AAA 11 1", "BBB 11 2"}, 1);
  sell("00001", {"AAA 11 4", "BBB 11 8 ZO 01"});
  sell("00002", {"AAA 11 16"});
  // Only AAA has a result for yesterday. That removes the sale of 1 but keeps the AAA sales of
  // today and both days of BBB; the void 32 is out as well.
  sql("SELECT muestra.anular('00003', '" + sell("00003", {"AAA 11 32"}) +
      "'); INSERT INTO premiar (cod_lot, fechapremio) VALUES ('AAA', current_date - 1)");
  const Screen report = open("Reporte_no_premiado").setDate("Desdes", today().addDays(-1));
  report.pick("VEND", "00002").click("Command1");
  EXPECT_EQ(pageHeader().first(), "Vendedor: 00002 - <b>Peña");
  EXPECT_THAT(pageRows(), ElementsAre("00002 - <b>Peña|AAA - Día|16,00"));

  report.click("Check1").click("Command1");
  EXPECT_EQ(pageHeader().first(), "Vendedor: < TODOS LOS VENDEDORES >");
  // BBB adds yesterday's 2 to today's 8. With 4 and 16 from AAA the total is 30.
  EXPECT_THAT(pageRows(), ElementsAre("00001 - Jefe|AAA - Día|4,00",
                                      "00001 - Jefe|BBB - Noche|10,00", Has("16,00")));
  EXPECT_THAT(page(), Has("BS: 30,00"));
}

TEST_F(Gallery, OperationalSalesReports) {
  const Screen viewer("Form15");
  const Screen sales = open("Form23").setDate("Desdes", today().addDays(-3)).photograph();
  sales.click("Command1");
  viewer.photograph("punto-de-venta");
  sales.setDate("Desdes", today().addDays(-27)).pick("Combo2", "1").click("Command1");
  viewer.photograph("anulados");
  sales.click("Check1").click("Command1");
  viewer.photograph("totales");
  const Screen lists = open("Form40").pick("VEND", "00001").pick("LALOTERIA", "A13").photograph();
  lists.type("VEND", "").click("Command1");
  viewer.photograph("listas");
  lists.pick("LALOTERIA", "AST").type("Combo1", "4").click("Command1");
  viewer.photograph("listas-especiales");
  open("Form42").photograph().click("Command1");
  viewer.photograph("lineup");
  // The report needs a number that won, so the last winning line is looked up. Its lottery, number
  // and age in days come back as one text and are split at the blanks, which relies on the sample
  // house having such a line.
  const QStringList winner =
      value(R"(SELECT concat_ws(' ', cod_lot, numero, current_date - fechaticket)
      FROM tickdeta WHERE montopremio > 0 AND clase = 'Te' ORDER BY linea DESC LIMIT 1)")
          .split(u' ');
  const Screen prizes = open("rpn").pick("LALOTERIA", winner[0]).type("Text1", winner[1]);
  prizes.setDate("Desdes", today().addDays(-winner[2].toInt())).photograph().click("Command1");
  viewer.photograph("premios-por-numero");
  open("Reporte_no_premiado").photograph().click("Command1");
  viewer.photograph("no-premiadas");
}

}  // namespace
}  // namespace quimbara::test
