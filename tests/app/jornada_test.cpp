/*
 * Plays one whole day through the windows and compares what they show with figures worked out by
 * hand. The steps share one database and build on each other: tickets are sold on the lottery and
 * terms set up first, the draw decides which can be paid, and the balances and reports add up all
 * that came before. choose() opens a window from the main one, and generate() runs a report and
 * returns its text.
 */
#include <QChartView>
#include <QLegendMarker>

#include "platform/text.h"
#include "support/house.h"

namespace quimbara::test {
namespace {

// One day of a new house. Only the sales point writes to the database behind the windows' back.
//
// The lottery pays 30 times the bet and 10% commission; Beto has his own terms, 28 and 12.5%.
// Animal 05 is drawn.
//
//            sales                          commission   prizes                net
//   Ana      10.50 + 100 + 400.30 = 510.80    51.08      10.50 x 30 = 315.00    144.72
//   Beto     20.40 + 200          = 220.40    27.55      20.40 x 28 = 571.20   -378.35
//   house                           731.20    78.63                   886.20   -233.63
//
// Ana pays the house 100 and spends 30; Beto borrows 250.
class WorkingDayTest : public EmptyHouseTest {
 protected:
  void createTheLottery() {
    choose("Command12", "Form5").click("Nuevo");
    const Screen editor = Screen("Form9").type("Text1", "ANI").type("Text2", "Animalitos");
    // Qt counts the days from Monday as 1, so on a Wednesday this ticks Check3, and the lottery
    // plays today.
    editor.click(QString("Check%1").arg(today().dayOfWeek()));
    // Check9 has to be clicked first, as it shows the boxes that are typed into next.
    editor.click("Check9").type("sencillo_pares", "30").type("comision_pares", "10");
    editor.type("Min_pares", "1").type("lim_num_a", "5000").click("Grabar");
    EXPECT_THAT(messages(), ElementsAre(kExito));
    logIn();  // the other windows offer the lotteries that there were at the start
  }

  void createTheSellers() {
    const Screen master = choose("Command13", "Form3");
    for (const auto& [code, name] : {std::pair{"00001", "Ana"}, {"00002", "Beto"}}) {
      master.click("Nuevo");
      Screen("Form11").type("Text1", code).type("Text2", name).click("Grabar");
      EXPECT_THAT(messages(), ElementsAre(Has("Se Agrego perfectamente")));
    }
    // Row 1 is Beto, added second. His 12.5 and 28 replace the lottery's 10 and 30 for him alone.
    master.select(1).press(Qt::Key_F4);
    const Screen parameters = Screen("Form44").click("XPButton2");
    Screen("Form12")
        .type("Text16", "900")
        .type("Text18", "12.5")
        .type("Text22", "28")
        .click("Grabar");
    EXPECT_THAT(parameters.rows(), ElementsAre("ANI|Animalitos|900|12,5|28|0"));
  }

  void createAUserAndAnAccount() {
    choose("Command14", "Form4").press(Qt::Key_F2);
    const Screen user = Screen("Form13").pick("Combo1", "00001").type("Text1", "CAJA1");
    user.type("Text2", "Carla").type("Text6", "clave").click("Grabar");
    choose("XPButton20", "mastercuenta").click("Nuevo");
    const Screen account = Screen("editacuenta").type("Text1", "001").type("Text2", "Centro");
    account.type("Text3", "1234").click("Grabar");
    // Nothing has read the messages since the user was saved, so there is one for him and one for
    // the account.
    EXPECT_THAT(messages(), ElementsAre(kExito, kExito));
  }

  void sellAndVoid() {
    // The order gives Ana's tickets the numbers 1, 2 and 3, which payTheWinner() presents. Ticket
    // 2 is voided, so its 500 must appear in no total.
    sell("00001", {"ANI 05 10.50", "ANI 07 100"});
    sql("SELECT muestra.anular('00001', '" + sell("00001", {"ANI 05 500"}) + "')");
    sell("00001", {"ANI 12 400.30"});
    sell("00002", {"ANI 05 20.40", "ANI 09 200"});
  }

  void watchTheRisk() {
    // Read before the draw, each row shows the outcome if that animal came out. For 05: bets 10.50
    // + 20.40 = 30.90, commission 1.05 + 2.55 = 3.60, prizes 315.00 + 571.20 = 886.20, and the net
    // is 731.20 - 78.63 - 886.20 = -233.63. For 07 the prize is 100 x 30 = 3000.
    choose("Command5", "Form33").tick("List1", "ANI").click("Command1");
    EXPECT_THAT(Screen("monitor_riesgo").rows("L_ticket"),
                testing::IsSupersetOf({"05 - Araña|30,90|2|3,60|886,20|-233,63",
                                       "07 - Perro|100,00|1|10,00|3.000,00|-2.347,43",
                                       "Totales Bs.|731,20|-|78,63|-|-"}));
    Screen("monitor_riesgo").close();
  }

  void enterAndProcess(const QString& animal) {
    choose("Command28", "Form38").click("Option1").click("Command1");
    Screen("premiar_animal").pick("Combo_animal", animal).click("Premiar");
    choose("XPButton11", "Form37").tick("LALOTERIA", "ANI").click("Command1");
    EXPECT_THAT(messages(),
                ElementsAre("Desea procesar resultados?", "Premios procesados con exito!"));
  }

  QStringList present(const QString& ticket) {
    const Screen desk = choose("XPButton18", "pagaticket").pick("VEND", "00001");
    // The serial is made up of a prefix, the seller's code and the ticket number.
    desk.type("Text2", ticket).type("Text1", "S00001" + ticket).click("Eliminar");
    return messages();
  }

  void payTheWinner() {
    EXPECT_THAT(present("1"), ElementsAre("Desea cancelar el ticket?", Has("con exito!")));
    // Only the 10.50 on 05 wins, 30 times over; the 100 on 07 of the same ticket adds nothing.
    EXPECT_EQ(Screen("pagaticket").text("TOTal_TICKET1"), "315");
    // A second payment is refused at once, without the question that came before the first.
    EXPECT_THAT(present("1"), ElementsAre(Has("ya ha sido cancelado!")));
    EXPECT_THAT(present("2"), ElementsAre(Has("ha sido anulado!")));
    // Ticket 3 plays 12, the animal first entered by mistake, so it would still pass as a winner
    // if the correction had left its prize behind.
    EXPECT_THAT(present("3"), ElementsAre(Has("no esta premiado!")));
  }

  void book(int sellerRow, const QString& document, const QString& type, const QString& amount) {
    choose("Command2", "Form51").select(sellerRow).click("Command1");
    const Screen movements = Screen("Form50").click("Grabar");
    const Screen editor = Screen("Form52").type("txtnomov", document).pick("txtdescri_mov", type);
    editor.type("txtmonto_mov", amount).click("Grabar");
    // Form51 stays open, because readTheLineUp() first reads the figures that it adjusted on
    // screen.
    movements.close();
  }

  void bookAPaymentALoanAndAnExpense() {
    // Row 0 is Ana, who pays with type 0; row 1 is Beto, who borrows with type 2.
    book(0, "P1", "0", "100");
    book(1, "L1", "2", "250");
    choose("XPButton21", "mastergastos").click("Command1");
    Screen("menugastos").click("Grabar");
    const Screen expense = Screen("editagasto").type("txtnomov", "G1");
    expense.type("txtdescri_mov", "Papel").type("txtmonto_mov", "30").click("Grabar");
    EXPECT_EQ(messages(), QStringList(3, "Movimiento Grabado Correctamente"));
  }

  void readTheLineUp() {
    const QString day = dateText(today());
    // Ana's 144.72 less the 100 paid leaves 44.72. Beto's -378.35 plus the loan of 250 gives
    // -128.35. Ana's expense of 30 does not enter here.
    const auto balances = ElementsAre(
        "00001|Ana|" + day + "|0,00|144,72|0,00|100,00|44,72|0,00|44,72",
        "00002|Beto|" + day + "|0,00|-378,35|0,00|0,00|-378,35|250,00|-128,35",
        "TOTAL|TOTAL GENERAL ==>|" + day + "|0,00|-233,63|0,00|100,00|-333,63|250,00|-83,63");
    EXPECT_THAT(Screen("Form51").rows(), balances);  // as adjusted by each movement
    // Closed and opened again, so that the same balances must also come out of a fresh reading.
    Screen("Form51").close();
    EXPECT_THAT(choose("Command2", "Form51").rows(), balances);
    EXPECT_THAT(generate(choose("XPButton3", "Form42")), Has("0 -233,63 0 100 -333,63 250 -83,63"));
  }

  void readTheReports() {
    const Screen salesPoint = choose("Command19", "Form23");
    EXPECT_THAT(generate(salesPoint.pick("Combo1", "00001")),
                Has("TOTAL VENTA BS: 510,80 TOTAL PREMIOS BS: 315,00"));
    EXPECT_THAT(generate(salesPoint.pick("Combo1", "00002")),
                Has("TOTAL VENTA BS: 220,40 TOTAL PREMIOS BS: 571,20"));
    // With Check1 the report covers both sellers, and its total is the sum of the two above.
    EXPECT_THAT(generate(salesPoint.click("Check1")),
                testing::AllOf(Has("00001 - Ana 510,80 00002 - Beto 220,40"), Has("BS: 731,20")));
    EXPECT_THAT(generate(choose("Command20", "Form25")),
                Has("00001 - Ana 510,80 51,08 315,00 144,72 "
                    "ANI - Animalitos 00002 - Beto 220,40 27,55 571,20 -378,35 "
                    "TOTAL GENERAL ===========> 731,20 78,63 886,20 -233,63"));
    // Takes the expense off the net: 144.72 - 30 = 114.72.
    EXPECT_THAT(generate(choose("XPButton22", "rptgastojugada")),
                Has("00001-Ana 144,72 30 114,72 00002-Beto -378,35 0 -378,35"));
    // Ana's 100 came in and Beto's 250 went out, hence -150,00.
    EXPECT_THAT(generate(choose("XPButton23", "rptcuenta")), Has("001-Centro 1234 -150,00"));
  }

  void readTheChart() {
    const Screen window = choose("XPButton19", "Form29");
    for (const QString& category : window.items("List1")) window.tick("List1", category);
    window.pick("Combo4", "Pastel").click("Command1");
    QStringList legend;
    for (const auto* marker : window.get<QChartView>("MSChart1").chart()->legend()->markers()) {
      // Keeps what follows "Bs. " in the label, which leaves the bare figure.
      legend << marker->label().section("Bs. ", 1);
    }
    // Sales, prizes, commission, net, expenses and profit.
    EXPECT_THAT(legend, ElementsAre("731,20", "886,20", "78,63", "-233,63", "30,00", "-263,63"));
  }

 private:
  Screen choose(const QString& button, const QString& window) {
    option(button);
    return Screen(window);
  }

  static QString generate(const Screen& report) {
    report.click("Command1");
    const Screen viewer("Form15");
    // Turns line breaks and runs of spaces into single spaces, so that the expected texts can run
    // across cells and rows of the report.
    const QString text = viewer.text("WebBrowser1").simplified();
    viewer.close();
    return text;
  }
};

TEST_F(WorkingDayTest, EveryWindowAgreesWithTheFiguresWorkedOutByHand) {
  // Keep the order: Beto's terms need the lottery, the user needs a seller, and the risk is read
  // before a result exists.
  createTheLottery();
  createTheSellers();
  createAUserAndAnAccount();
  sellAndVoid();
  watchTheRisk();
  enterAndProcess("12");  // by mistake: it must leave no trace once corrected
  enterAndProcess("05");
  payTheWinner();
  bookAPaymentALoanAndAnExpense();
  readTheLineUp();
  readTheReports();
  readTheChart();
  EXPECT_THAT(discrepancies(), IsEmpty());
}

}  // namespace
}  // namespace quimbara::test
