/*
 * Drives the line-up, its movement windows and its histories as an operator would, and checks grid
 * rows and messages against amounts worked out by hand or read again from the database. Tests seed
 * sales, loans and payments through the house helpers, usually before option("Command2") opens the
 * line-up, because opening it also books the day's loan instalments. Rows written after that show
 * whether a window reads again. Several windows stay open over one database, so the order of
 * opening, selecting and activating them is part of what is tested. messages() hands over what has
 * come up since it was last asked.
 */
#include "lineup/lineup.h"

#include "lineup/lineup_house.h"
#include "lineup/saldos.h"

namespace quimbara::test {
namespace {

// Dates come out as days from today, so an expected row such as "A|-2|40" holds whenever the tests
// run. Filtering on tipo '5' leaves out the loans and agreements that lend() books.
const QString kInstalments =
    "SELECT cod_vendedor, fecha_mov - current_date, monto_mov FROM movimientos WHERE tipo = '5' "
    "ORDER BY 1, 2";
const auto kFutureQuestion = Has("cuotas diarias.\rDesea en realidad procesar esta fecha?");

class LineupTest : public LineupHouse {
 protected:
  // The loan and the agreed daily instalment are two movements of the same day. Nothing is charged
  // yet: that happens when a line-up window opens on a date with something still owed.
  void lend(const QString& seller, const QString& loan, const QString& instalment, int daysAgo) {
    book(seller, "2.- Prestamo", loan, daysAgo);
    book(seller, "4.- Couta diaria Presamo", instalment, daysAgo);
  }
};

// A's row by hand: 1000 less 10% brings forward 900; today's 200 less 10% and less the prize of 30
// gives 150; 900 + 150 - 400,50 leaves 649,50, and the loan of 250 makes 899,50.
TEST_F(LineupTest, PaymentLoanAndInstalmentsAgreeOnScreenAfterReopeningAndInTheHistory) {
  sell("A", {"ZUL 123 1000"}, 2);
  sell("A", {"ZUL 123 200"});
  sell("B", {"ZUL 123 2000000"}, 5);
  sql("UPDATE tickdeta SET montopremio = 30 WHERE fechaticket = current_date;"
      "UPDATE tickets SET montopremio = 30, premiado = 'S' WHERE fechaticket = current_date");
  // An annulled ticket must leave no trace: B's date stays five days back and his balance stays
  // 1.800.000.
  sql("SELECT muestra.anular('B', '" + sell("B", {"ZUL 123 77"}, 1) + "')");
  option("Command2");
  EXPECT_FALSE(Screen("Form1").shows("Label1"));
  EXPECT_EQ(lineup_.rows()[1].section('|', 0, 3), "B|Beto|" + day(-5) + "|1.800.000,00");

  lineup_.click("Command1");
  EXPECT_EQ(movements_.title(), "Movimientos en la cuenta de A - Ana");
  addMovement("1", "0", "400.5");
  addMovement("2", "2", "250");
  addMovement("3", "4", "100");
  EXPECT_THAT(messages(), ElementsAre(kMovementSaved, kMovementSaved, kMovementSaved));
  EXPECT_THAT(
      figures(lineup_),
      ElementsAre("A|900|150|0|400,50|649,50|250|899,50", "B|1.800.000|0|0|0|1.800.000|0|1.800.000",
                  "TOTAL|1.800.900|150|0|400,50|1.800.649,50|250|1.800.899,50"));

  lineup_.press(Qt::Key_Escape);
  option("Command2");
  // Reopening charges the agreed 100. It joins the day's 150 to make 250 and comes off the loan,
  // but the balance stays 649,50. The loan runs 250, 150, 50, 0, so the third charge is cut to the
  // 50 still owed and the fourth day has none.
  const QStringList days{"A|0|900|0|0|900|0|900", "A|900|250|0|400,50|649,50|150|799,50",
                         "A|649,50|100|0|0|649,50|50|699,50", "A|649,50|50|0|0|649,50|0|649,50"};
  EXPECT_EQ(figures(lineup_)[0], days[1]);
  EXPECT_EQ(figures(lineup_.setDate("Desdes", today().addDays(1)))[0], days[2]);
  EXPECT_EQ(figures(lineup_.setDate("Desdes", today().addDays(2)))[0], days[3]);
  EXPECT_EQ(figures(lineup_.setDate("Desdes", today().addDays(3)))[0],
            "A|649,50|0|0|0|649,50|0|649,50");
  EXPECT_THAT(messages(), ElementsAre(kFutureQuestion, kFutureQuestion, kFutureQuestion));

  lineup_.click("XPButton1");
  // The visits to later dates have already booked their instalments, yet the history leaves them
  // out until its end date is moved past today.
  EXPECT_EQ(figures(history_), days.first(2));
  history_.setDate("Hastas", today().addDays(9)).setDate("Desdes", today());
  EXPECT_EQ(figures(history_), days.last(3));
  EXPECT_THAT(discrepancies(), IsEmpty());
}

TEST_F(LineupTest, RowAfterEachSaveEqualsAFreshRead) {
  // 333.33 less 10% is 299,997, and amounts such as 12,345 and 10,005 below also have three
  // decimals, so a saved row rounded differently from a fresh read would show up.
  sell("A", {"ZUL 123 333.33"});
  lend("A", "1000", "10", 3);
  sell("B", {"ZUL 123 10"}, 4);
  option("Command2");
  // The movements window stays with A while B becomes the current row, so a save has to find its
  // row by seller and not by the cursor.
  lineup_.click("Command1").select(1);  // another row is current from here on
  // Compares the grid cell by cell, as text, with a new query given the same totals. The three
  // rows are A, B and TOTAL, so a total left behind by a save fails as well.
  const auto expectFresh = [&](const QString& step) {
    EXPECT_THAT(messages(), ElementsAre(kMovementSaved)) << step.toStdString();
    const db::Recordset fresh = totalizar_lineup(
        sesion().sentencia("SELECT * FROM saldos_de_lineup(current_date) ORDER BY 1").rows());
    const db::Recordset& shown = lineup_.get<ui::Grid>("DataGrid1").rows();
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 10; ++column) {
        EXPECT_EQ(shown[row][column].text(), fresh[row][column].text()) << step.toStdString();
      }
    }
  };

  movements_.click("Command1");  // the day's instalment, whose type is not on offer
  editor_.type("txtmonto_mov", "12,345").click("Grabar");
  expectFresh("instalment");
  // Each type is added, then turned into the next with another amount.
  for (int type = 0; type < 5; ++type) {
    const QString code = QString::number(type);
    addMovement("D" + code, code, type == 1 ? "-70" : "1" + code + ",005");
    expectFresh("add " + code);
    // Row 0 is the instalment edited above, so D0 sits in row 1, D1 in row 2 and so on. The
    // modulus turns type 4 back into 0, which makes each of the five types both the old and the
    // new one once.
    movements_.select(type + 1).click("Command1");
    editor_.pick("txtdescri_mov", QString::number((type + 1) % 5));
    editor_.type("txtmonto_mov", "2" + code + ".5").click("Grabar");
    expectFresh("modify " + code);
  }

  lineup_.select(1).click("Command1");
  addMovement("B1", "0", "9");
  expectFresh("first activity of the day");
}

// Another desk wrote to the seller's account after the line-up was read; the older editor saves
// too, and the older line-up reads afresh on the return from the movements after a save.
TEST_F(LineupTest, RowAfterASaveIsWhatTheBooksHoldWhoeverWroteThem) {
  sell("A", {"ZUL 123 500"});
  option("Command2");
  // Booked behind the open line-up, which has not read it. Changing the 40 to 45 must then give
  // 450 - 45 = 405, not a figure based on the stale row.
  book("A", "0.- Pago Vendedor a Banca", "40");
  lineup_.click("Command1");
  movements_.click("Command1");
  editor_.type("txtmonto_mov", "45").click("Grabar");
  EXPECT_EQ(figures(lineup_)[0], "A|0|450|0|45|405|0|405");

  // B's loan also arrives unseen. A type 1 movement counts as a negative payment, so 7 shows as -7
  // with a balance of 7, or 37 with the loan. The 2 of type 0 added afterwards turns these into
  // -5, 5 and 35.
  book("B", "2.- Prestamo", "30");
  const Screen older = open("Form26");
  const Screen list =
      open("Form27", db::Record().set("codvendedor", "B").set("nombre_vend", "Beto"));
  list.click("Grabar");
  Screen("Form28").type("txtnomov", "O1").pick("txtdescri_mov", "1").type("txtmonto_mov", "7");
  Screen("Form28").click("Grabar");
  EXPECT_EQ(figures(lineup_)[1], "B|0|0|0|-7|7|30|37");

  older.select(1).click("Command1");
  addMovement("B2", "0", "2");
  movements_.click("Command3");
  EXPECT_EQ(figures(older)[1], "B|0|0|0|-5|5|30|35");
  EXPECT_THAT(messages(), ElementsAre(kMovementSaved, kMovementSaved, kMovementSaved));
}

TEST_F(LineupTest, OneSellersRowIsHisRowOfTheLineupAndBooksNothing) {
  sell("B", {"ZUL 123 100"}, 1);
  lend("B", "100", "10", 2);
  // The code is passed as 'b ' on purpose: lower case and a trailing blank must still find B. The
  // dates run from the day of the loan to tomorrow, and reading them must not charge the agreed
  // 10.
  for (const int offset : {-2, -1, 0, 1}) {
    const QString at = "'" + day(offset) + "'";
    EXPECT_EQ(sql("SELECT * FROM lineup_de_vendedor('b ', " + at + ")"),
              sql("SELECT * FROM saldos_de_lineup(" + at + ") WHERE codven = 'B'"));
  }
  EXPECT_THAT(sql("SELECT * FROM lineup_de_vendedor('Z', '" + day() + "')"), IsEmpty());
  EXPECT_THAT(sql(kInstalments), IsEmpty());
}

TEST_F(LineupTest, MovementOfAnotherDateThanTheOneShownIsReadAgain) {
  book("A", "1.- Pago Banca a Vendedor", "50", 1);
  option("Command2");
  // The movements window was opened for today and keeps that date when the line-up moves to
  // yesterday. The 7 is therefore booked today and must not appear in yesterday's row.
  lineup_.click("Command1").setDate("Desdes", today().addDays(-1));
  addMovement("1", "0", "7");
  EXPECT_EQ(figures(lineup_)[0], "A|0|0|0|-50|50|0|50");

  lineup_.close();  // the movements window outlives it, and finds the next one
  option("Command2");
  // Now the dates are the other way round: yesterday's 50 becomes 80 while the line-up shows
  // today, so the change arrives as balance brought forward, and 80 - 7 leaves 73.
  movements_.setDate("Hastas", today().addDays(-1)).click("Command1");
  editor_.type("txtmonto_mov", "80").click("Grabar");
  EXPECT_EQ(figures(lineup_)[0], "A|80|0|0|7|73|0|73");
  EXPECT_THAT(messages(), ElementsAre(kMovementSaved, kMovementSaved));
}

TEST_F(LineupTest, InstalmentIsTheLatestAgreedAndNeverMoreThanIsOwed) {
  lend("A", "100", "10", 9);
  book("A", "4.- Couta diaria Presamo", "40", 4);
  book("A", "3.- Pago Couta Prestamo", "5", 3);
  book("B", "4.- Couta diaria Presamo", "10", 9);
  book("B", "2.- Prestamo", "15", 0);  // nothing was owed before today
  sql("UPDATE movimientos SET nromov = 'CD00000006' WHERE nromov = 'M1'");
  option("Command2");
  // Opening on today has charged 40 already. Day -5 takes the 10 agreed by then, day -3 is passed
  // over because it has a payment of 5, and day -2 takes 40 once although visited twice. With 5 +
  // 10 + 40 + 40 = 95 covered, day -1 gets the last 5, and days -4 and -6 get nothing.
  for (const int offset : {-10, -5, -3, -2, -2, -1, -4, -6, 0}) {
    lineup_.setDate("Desdes", today().addDays(offset));
  }
  EXPECT_THAT(sql(kInstalments), ElementsAre("A|-5|10", "A|-2|40", "A|-1|5", "A|0|40", "B|0|10"));
  EXPECT_EQ(value("SELECT count(*) - count(DISTINCT nromov) FROM movimientos"), "0");

  // A second instalment on the same day, put straight into the table, must be reported by the
  // consistency check.
  book("B", "5.- Pago Cuota Diaria", "1");
  EXPECT_THAT(discrepancies(), ElementsAre(Has("one_daily_instalment: B")));
}

TEST_F(LineupTest, TwoOperatorsOpeningAtOnceBookOneInstalment) {
  lend("A", "100", "10", 1);
  // The other desk keeps its booking uncommitted until the opening window is blocked by it, so
  // both have started before either can see the other's instalment. A second booking would leave a
  // loan of 80 instead of 90.
  race("SELECT dsplup22('" + day() + "')", [this] { option("Command2"); });
  EXPECT_THAT(sql(kInstalments), ElementsAre("A|0|10"));
  EXPECT_EQ(figures(lineup_)[0], "A|0|10|0|0|0|90|90");
}

// Yesterday's sale keeps the 10% in force when it was made, giving 90, and today's pays 25%,
// giving 75. Applying the new rate to both would bring forward 75.
TEST_F(LineupTest, RateChangedTodayLeavesYesterdaysBalanceAlone) {
  sell("A", {"ZUL 123 100"}, 1);
  sql("UPDATE loterias SET comi_tri = 25");
  sell("A", {"ZUL 123 100"});
  option("Command2");
  EXPECT_EQ(figures(lineup_)[0], "A|90|75|0|0|165|0|165");
}

TEST_F(LineupTest, PickerAndGridAlwaysShowTheSameDate) {
  sell("A", {"ZUL 123 100"});
  lend("B", "100", "10", 0);
  for (const char* name : {"Form51", "Form26"}) {
    const Screen window = open(name).setDate("Desdes", today().addDays(-1));
    const QStringList yesterday = window.rows();
    // With the server gone the new date cannot be read, so the picker has to fall back to
    // yesterday, the date that the rows still show.
    stopServing();
    window.setDate("Desdes", QDate(2007, 3, 5));
    EXPECT_EQ(messages(), kNoServerMessages);
    resumeServing();
    EXPECT_EQ(window.rows(), yesterday);
    EXPECT_EQ(window.text("Desdes"), yesterday[0].section('|', 2, 2));

    answer(ui::Answer::No);
    // The picker is on yesterday, so five days more is four days ahead and raises the question.
    // Declining it leads to today's figures, not back to yesterday's.
    window.setDate("Desdes", window.get<QDateEdit>("Desdes").date().addDays(5));
    EXPECT_THAT(messages(), ElementsAre(kFutureQuestion));
    EXPECT_EQ(figures(window)[0], "A|0|90|0|0|90|0|90");
    window.close();
  }
}

TEST_F(LineupTest, DeclinedOrHalfTypedDateBooksNothing) {
  lend("A", "100", "10", 5);
  const Screen older = open("Form26");
  answer(ui::Answer::No);
  older.setDate("Desdes", today().addDays(1));
  EXPECT_THAT(messages(), ElementsAre(kFutureQuestion));
  EXPECT_EQ(older.text("Desdes"), day());
  // Setting the widget's date directly leaves it as if half typed. Leaving the window and coming
  // back must not take it up, so today's instalment, booked on opening, remains the only one.
  older.focus("Desdes").get<QDateEdit>("Desdes").setDate(today().addDays(2));
  Screen("Form1").activate();
  older.activate();
  EXPECT_THAT(sql(kInstalments), ElementsAre("A|0|10"));
}

TEST_F(LineupTest, TotalRowAndEmptyGridOpenNothing) {
  option("Command2");
  EXPECT_EQ(lineup_.rows()[2].section('|', 0, 2), "TOTAL|TOTAL GENERAL ==>|" + day());
  lineup_.select(2).press(Qt::Key_Return).click("Command1").click("XPButton1");
  EXPECT_FALSE(movements_.isOpen() || history_.isOpen());

  lineup_.select(1).press(Qt::Key_Return);
  movements_.close();
  // The cursor moves to row 0 after the movements were opened from row 1; coming back to the
  // line-up restores row 1.
  lineup_.select(0);
  Screen("Form1").activate();
  EXPECT_EQ(lineup_.activate().currentRow(), 1);

  sql("DELETE FROM vendedor");
  lineup_.setDate("Desdes", today().addDays(-1)).focus("DataGrid1").press(Qt::Key_Return);
  EXPECT_THAT(lineup_.click("XPButton1").rows(), IsEmpty());
  EXPECT_FALSE(lineup_.enabled("Command1") || movements_.isOpen() || history_.isOpen());
}

TEST_F(LineupTest, HistoryFollowsTheLineupWithoutEverReopeningIt) {
  // The history starts 30 days back. The sale of day -31 is therefore only brought forward as 9,
  // and that of day -30 gets the single row.
  sell("A", {"ZUL 123 10"}, 30);
  sell("A", {"ZUL 123 10"}, 31);
  sell("B", {"ZUL 123 20"});
  option("Command2");
  lineup_.click("XPButton1");
  EXPECT_THAT(figures(history_), ElementsAre("A|9|9|0|0|18|0|18"));
  lineup_.select(2);
  EXPECT_THAT(history_.activate().rows(), IsEmpty());
  lineup_.select(1);
  history_.activate();
  lineup_.close();
  // Activating the history reads B again although the line-up is closed. The loan shows in full at
  // 100, because no line-up window has opened since to charge the 10.
  lend("B", "100", "10", 0);
  EXPECT_THAT(figures(history_.activate()), ElementsAre("B|0|18|0|0|18|100|118"));
  EXPECT_THAT(history_.setDate("Desdes", today().addDays(1)).rows(), IsEmpty());
  EXPECT_THAT(sql(kInstalments), IsEmpty());
}

TEST_F(LineupTest, OlderWindowReadsAtEachActivationButTheReturnFromAChild) {
  const Screen older = open("Form26").setDate("Desdes", today().addDays(-1));
  older.select(1).click("Command1");
  EXPECT_EQ(movements_.text("Hastas"), day(-1));
  sell("B", {"ZUL 123 10"}, 1);
  // Nothing was saved in the movements window, so the return from it does not read again and B's
  // new sale stays out of the grid until a later activation.
  movements_.click("Command3");
  EXPECT_THAT(figures(older), ElementsAre("A|0|0|0|0|0|0|0", "B|0|0|0|0|0|0|0"));

  const Screen history = open("Form53");
  EXPECT_THAT(figures(history), ElementsAre("B|0|9|0|0|9|0|9"));
  EXPECT_EQ(figures(older.select(0))[1], "B|0|9|0|0|9|0|9");
  EXPECT_THAT(history.activate().rows(), IsEmpty());
  history.click("XPButton1");
  EXPECT_EQ(older.currentRow(), 1);
}

TEST_F(LineupTest, EarlierLoadersFillTheGridWithoutATotal) {
  lend("A", "100", "10", 2);
  // Payments of 7 and 3 fall on different days to tell the two instalment columns apart: 7 for the
  // date shown, 3 for today. The loan is that of the date shown, 100 - 7 = 93.
  book("A", "3.- Pago Couta Prestamo", "7", 1);
  book("A", "3.- Pago Couta Prestamo", "3");
  option("Command2");
  lineup_.setDate("Desdes", today().addDays(-1));
  VentanaLineup& window = *VentanaLineup::abierta(Generacion::Actual);

  window.respaldo_cambios12122005();
  EXPECT_THAT(lineup_.captions(), Has("Vendedor|Ultima Fec.|Saldo Anterior|Cuenta de Fec.|"
                                      "Cuota Fecha|Cuota Hoy|Saldo Pagos|"));
  EXPECT_THAT(lineup_.rows(),
              ElementsAre("A - Ana|" + day(-1) + "|0,00|0,00|7,00|3,00|0,00|0,00|93,00|93,00",
                          Has("B - Beto")));

  // This loader leaves the grid empty, and the next activation fills it again, still without a
  // total row.
  window.respaldo_lineup();
  EXPECT_THAT(lineup_.rows(), IsEmpty());
  Screen("Form1").activate();
  EXPECT_THAT(figures(lineup_.activate()), ElementsAre("A|0|0|7|0|0|93|93", "B|0|0|0|0|0|0|0"));
  EXPECT_EQ(crear_lineup().filas.columns(), lineup_.get<ui::Grid>("DataGrid1").rows().columns());
}

TEST_F(Gallery, Lineup) {
  const Screen lineup = open("Form51").select(2).photograph().click("XPButton1");
  Screen("Form47").photograph();
  lineup.click("Command1");
  Screen("Form50").photograph().click("Command1");
  Screen("Form52").photograph().close();
  Screen("Form50").click("Grabar");
  Screen("Form52").pick("txtdescri_mov", "0").photograph("pago").close();
  open("Form26").photograph();
  open("Form53").photograph();
  open("Form27", db::Record().set("codvendedor", "00003").set("nombre_vend", "Kiosco Doña Inés"))
      .photograph()
      .click("Grabar");
  Screen("Form28").photograph();
}

}  // namespace
}  // namespace quimbara::test
