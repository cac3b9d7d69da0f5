/*
 * Tests the parameters that a seller has for each lottery (Form44 with its editor Form12) and for
 * each special play (paramvendespe with Form16), and Form45, which sets a whole column from a
 * click on its heading. A grid belongs to the seller it was opened for, and an editor to the row
 * it was opened on, and both hold to that while other windows move. The tests act through the
 * windows and then check the tables, the grid's texts and, where it matters, the commission of a
 * ticket sold afterwards. The Screen members only name their windows, so they exist before those
 * are open.
 */
#include <QHeaderView>
#include <QTest>

#include "fixture.h"

namespace quimbara::test {
namespace {

// Clicks the heading of a column, counted from 0. The click goes to the header's viewport, which
// is what receives the mouse in a scrolling Qt widget, and lands 20 pixels right of the section's
// edge, clear of the handle that resizes it.
void clickHeading(const Screen& grid, int column) {
  const QHeaderView& headings = *grid.activate().get<QTableView>("DataGrid1").horizontalHeader();
  QTest::mouseClick(headings.viewport(), Qt::LeftButton, {},
                    {headings.sectionViewportPosition(column) + 20, 5});
  settle();
}

class SellerLotteryParametersTest : public ParametersTest {
 protected:
  const Screen grid_{"Form44"};
  const Screen editor_{"Form12"};
  const Screen column_{"Form45"};
};

TEST_F(SellerLotteryParametersTest, FirstParametersDecideTheCommissionOfTheNextSale) {
  EXPECT_EQ(commissionOf("00001", "ZUL 23 100"), "15");
  openFor("Form44", "00001");
  EXPECT_EQ(grid_.captions(), "Codigo|Loteria|Lim. Ter.|Comi. Ter.|Prem. 1ero|Com. Jefe");
  EXPECT_THAT(grid_.rows(), ElementsAre("ANI|Animales||||", "AST|Astral||||", "ZUL|Zulia||||"));

  grid_.select(2).press(Qt::Key_Return);
  EXPECT_EQ(editor_.title(), "Parametros de Loterias para el Vendedor (00001 - Ana)");
  EXPECT_THAT(editor_.items("List1"), ElementsAre("ZUL - Zulia"));
  EXPECT_EQ(editor_.focused(), "Text16");
  editor_.keys("500").type("Text18", "17,5").press(Qt::Key_Return);

  EXPECT_FALSE(editor_.isOpen());
  // The untouched premium is stored as 0, while the head's commission starts from the seller's own
  // 2,5.
  EXPECT_EQ(grid_.rows()[2], "ZUL|Zulia|500|17,5|0|2,5");
  EXPECT_EQ(grid_.currentRow(), 2);
  EXPECT_EQ(value("SELECT comi_tri, comi_digito, comispar, pagacomodin, tipode_pago, impuesto "
                  "FROM ven_lot"),
            "NULL|NULL|NULL|N|0|0");
  EXPECT_EQ(value("SELECT operador, accion FROM bitacora"), "ADMIN|AGREGAR");
  // The seller's 17,5 now replaces the lottery's 15, for this seller alone. The three-digit play
  // still earns the lottery's 20, because the row's comi_tri is NULL and not 0.
  EXPECT_EQ(commissionOf("00001", "ZUL 23 100"), "17,5");
  EXPECT_EQ(commissionOf("00002", "ZUL 23 100"), "15");
  EXPECT_EQ(commissionOf("00001", "ZUL 123 100"), "20");  // the lottery's, which nothing hides
}

TEST_F(SellerLotteryParametersTest, AModifyLeavesTheHiddenCommissionsAsStored) {
  sql("INSERT INTO ven_lot (codvendedor, cod_lot, lim_ter, comi_tri) VALUES ('00001', 'ANI', 1, "
      "9)");
  openFor("Form44", "00001").click("XPButton2");
  // The change writes the whole row, so the 9 in comi_tri, which the editor doesn't show, has to
  // survive it.
  editor_.type("Text16", "5").click("Grabar");
  EXPECT_EQ(value("SELECT lim_ter, comi_tri, comi_digito, comispar FROM ven_lot"), "5|9|NULL|NULL");
  // The row's comispar is NULL, so the pair play earns the 12 of the lottery ANI.
  EXPECT_EQ(commissionOf("00001", "ANI 0512 100"), "12");
}

TEST_F(SellerLotteryParametersTest, EveryColumnComesBackFromItsOwnField) {
  // Fills the columns by position with numbers that differ from one another, so that two swapped
  // fields can't go unnoticed.
  sql(R"(INSERT INTO ven_lot VALUES ('00001', 'ANI', 1.5, 2, 3.5, 4, 5, 6, 7.5, 8, 9, 10, 11, 12.5,
         13, 14, 15, 16, 17.25, 18.5, 19, 20, 21, 22, 'S', 23, 24.5, '4', 25.5))");
  const QString before = value("SELECT * FROM ven_lot");
  openFor("Form44", "00001").click("XPButton2");
  QStringList shown;
  for (const char* box :
       {"Text16", "Text18", "Text22", "Text23", "Text24", "COMISJEFE", "impuesto"}) {
    shown << editor_.text(box);
  }
  EXPECT_EQ(shown.join('|'), "17,25|18.5|20|21|22|24,5|25,5");
  editor_.click("Grabar");
  // Saving without a change must give back the same row, including the columns that the editor
  // doesn't show.
  EXPECT_EQ(value("SELECT * FROM ven_lot"), before);
  EXPECT_EQ(value("SELECT accion FROM bitacora"), "MODIFICAR");
}

TEST_F(SellerLotteryParametersTest, EditorKeepsItsKeyWhateverTheGridDoes) {
  // The limits 1, 2 and 3 tell which of the three rows a box was filled from.
  sql("INSERT INTO ven_lot (codvendedor, cod_lot, lim_ter, comi_tri) VALUES "
      "('00001', 'ANI', 1, 9), ('00001', 'AST', 2, 9), ('00002', 'ANI', 3, 9)");
  openFor("Form44", "00001").click("XPButton2");
  editor_.type("Text16", "77");
  grid_.select(1);
  // Coming back to the editor replaces the typed 77, although the grid now stands on AST, whose
  // limit is 2.
  EXPECT_EQ(editor_.activate().text("Text16"), "1");  // its own row, read again
  editor_.type("Text16", "77").focus("Salir").press(Qt::Key_Tab);
  // The expected text is the box name "List1" followed by "77": Tab goes round from the last
  // control to the first without a new read.
  EXPECT_EQ(editor_.focused() + editor_.text("Text16"), "List177");
  EXPECT_EQ(editor_.pick("List1", "ANI").text("Text16"), "1");

  grid_.select(2).click("XPButton2");  // a lottery without a row starts afresh
  EXPECT_EQ(editor_.text("Text16") + editor_.text("Text17"), "");
  EXPECT_EQ(grid_.currentRow(), 2);
  // The grid goes over to the second seller while the editor is still open on 00001 and ZUL. The
  // save must land there, and the grid must stay with the second seller.
  openFor("Form44", "00002");
  editor_.type("Text16", "88").click("Grabar");
  EXPECT_EQ(grid_.text("Combo4"), "00002 - Beto");
  EXPECT_THAT(grid_.rows(), ElementsAre("ANI|Animales|3|||", "AST|Astral||||", "ZUL|Zulia||||"));
  EXPECT_THAT(sql("SELECT codvendedor, cod_lot, lim_ter FROM ven_lot ORDER BY 1, 2"),
              ElementsAre("00001|ANI|1", "00001|AST|2", "00001|ZUL|88", "00002|ANI|3"));

  // Escape closes the grid under its open editor; the save that follows must close the editor
  // without bringing the grid back.
  grid_.click("XPButton2").press(Qt::Key_Escape);
  editor_.click("Grabar");
  EXPECT_FALSE(grid_.isOpen() || editor_.isOpen());
}

TEST_F(SellerLotteryParametersTest, FailedSaveKeepsWhatWasTypedAndAnUnreadRowIsNotSavedOver) {
  sql("INSERT INTO ven_lot (codvendedor, cod_lot, lim_ter) VALUES ('00001', 'ANI', 1)");
  openFor("Form44", "00001").click("XPButton2");
  // The lone point stops the save. The boxes before and after it keep what was typed, the emptied
  // one included.
  editor_.type("Text16", "50").type("Text18", ".").type("Text22", "").click("Grabar");
  EXPECT_THAT(messages(), ElementsAre("El valor de \"Comisión Terminal\" no es un monto válido"));
  EXPECT_EQ(editor_.text("Text16") + '|' + editor_.text("Text22"), "50|");
  editor_.press(Qt::Key_Escape);

  stopServing();
  // The editor opens although its row can't be read. Return must then not save even with the
  // server back, or the limit of 1 would be lost.
  grid_.click("XPButton2");
  EXPECT_EQ(messages(), kNoServerMessages);
  resumeServing();
  EXPECT_FALSE(editor_.press(Qt::Key_Return).enabled("Grabar"));
  EXPECT_EQ(grid_.rows()[0], "ANI|Animales|1|||");
}

TEST_F(SellerLotteryParametersTest, DeleteClosesOnEitherAnswer) {
  // Pairs two sellers with three lotteries, six rows, so one deletion leaves five.
  sql("INSERT INTO ven_lot (codvendedor, cod_lot, lim_ter) "
      "SELECT codvendedor, cod_lot, 1 FROM vendedor, loterias");
  openFor("Form44", "00001").select(2);
  for (const ui::Answer given : {ui::Answer::No, ui::Answer::Yes}) {
    // Sets the answer before the question is asked. No closes the editor without deleting, so the
    // messages hold two questions but one confirmation.
    answer(given);
    grid_.click("XPButton2");
    EXPECT_FALSE(editor_.click("Eliminar").isOpen());
  }
  EXPECT_THAT(messages(), ElementsAre(kDelete, kDelete, "Se Borro esto perfectamente 00001ZUL"));
  EXPECT_EQ(grid_.rows()[2], "ZUL|Zulia||||");
  EXPECT_EQ(value("SELECT count(*) FROM ven_lot"), "5");
}

TEST_F(SellerLotteryParametersTest, HeadingSetsItsColumnInTheSellersExistingRows) {
  sql("INSERT INTO ven_lot (codvendedor, cod_lot) VALUES ('00001', 'ANI'), ('00001', 'ZUL'), "
      "('00002', 'ANI')");
  // Column 1 holds the lottery's name, which is no parameter, so its heading opens nothing.
  clickHeading(openFor("Form44", "00001").select(2), 1);
  EXPECT_FALSE(column_.isOpen());

  clickHeading(grid_, 3);
  EXPECT_EQ(column_.text("Label30"), "Comi. Ter.");
  // With the box empty the button neither saves nor complains, and the window stays open for the
  // next text.
  column_.click("XPButton1").type("Text4", ".").click("XPButton1");
  EXPECT_THAT(messages(), ElementsAre("El valor de \"Comi. Ter.\" no es un monto válido"));
  column_.type("Text4", "12.5").press(Qt::Key_Return);
  // Only rows that exist get the value: AST has none and stays blank instead of gaining one.
  EXPECT_THAT(grid_.rows(),
              ElementsAre("ANI|Animales||12,5||", "AST|Astral||||", "ZUL|Zulia||12,5||"));
  EXPECT_EQ(value("SELECT comi_ter FROM ven_lot WHERE codvendedor = '00002'"), "NULL");

  // Escape drops the typed 9, and the grid comes back on its first row with the limits still
  // blank.
  clickHeading(grid_.select(2), 2);
  column_.type("Text4", "9").press(Qt::Key_Escape);
  EXPECT_EQ(grid_.currentRow(), 0);
  EXPECT_EQ(grid_.rows()[0], "ANI|Animales||12,5||");
}

class SellerPlayParametersTest : public ParametersTest {
 protected:
  const Screen grid_{"paramvendespe"};
  const Screen editor_{"Form16"};
};

TEST_F(SellerPlayParametersTest, RowIsAddedUnderThePlayItWasOpenedForThenChangedAndDeleted) {
  openFor("paramvendespe", "00001");
  EXPECT_EQ(grid_.text("Combo1"), "CO - Colores");
  grid_.pick("Combo1", "ZO").select(1).click("XPButton2");
  EXPECT_EQ(editor_.items("List1") + editor_.items("List2"),
            QStringList({"AST - Astral", "ZO - Zodiacal"}));
  for (const char* typed : {"1", "2", "3.5", "4", "5", "6", "7", "8", "9", "10"}) {
    editor_.keys(typed).press(Qt::Key_Tab);
  }
  // The grid changes to another play while the editor is open; the row must still be stored under
  // ZO, for which it was opened.
  grid_.pick("Combo1", "CO");
  // The server refuses the payment type "x", and the editor stays open with the ten typed values,
  // so only the type has to be corrected.
  editor_.type("Combo1", "x").press(Qt::Key_Return);
  EXPECT_THAT(messages(), ElementsAre(kProblema));
  editor_.type("Combo1", "").type("Text13", "11").press(Qt::Key_Return);
  // With the type left empty, the field before the last holds 2. The hidden columns hold 0.
  EXPECT_EQ(value("SELECT * FROM vendespec"), "00001|AST|ZO|1|3,5|0|5|7|9|2|4|0|6|8|10|2|11");
  EXPECT_EQ(grid_.pick("Combo1", "ZO").rows()[1], "AST|Astral|1|2|3,5|4|5|6|8|11");
  // The sale uses the 3,5 of this row and not the 20 that AST has for a plain triple.
  EXPECT_EQ(commissionOf("00001", "AST 123 100 ZO 01"), "3,5");

  // A limit of NULL is shown as 0 and becomes 0 with the next save, while minimo_tri, which the
  // test sets behind the editor, must come through as 2,5.
  sql("UPDATE vendespec SET minimo_tri = 2.5, lim_tri = NULL");
  grid_.select(1).click("XPButton2");
  EXPECT_EQ(editor_.text("Text3") + '|' + editor_.text("Text5"), "0|3.5");
  editor_.pick("Combo1", "4").click("Grabar");
  EXPECT_EQ(value("SELECT minimo_tri, lim_tri, tipode_pago FROM vendespec"), "2,5|0|4");

  grid_.click("XPButton2");
  EXPECT_EQ(editor_.text("Combo1"), "4.- Punta Boleada");
  editor_.click("Eliminar");
  EXPECT_THAT(messages(), ElementsAre(kDelete, "Se Borro esto perfectamente ASTZO"));
  EXPECT_EQ(grid_.rows()[1], "AST|Astral||||||||");
}

TEST_F(SellerPlayParametersTest, HeadingSetsItsColumnForThePlayWhoseRowsAreShown) {
  sql("INSERT INTO vendespec (codvendedor, cod_lot, especial) "
      "SELECT codvendedor, 'AST', especial FROM vendedor, jugadas");
  openFor("paramvendespe", "00002").pick("Combo1", "ZO");
  // The read for CO fails, so the box has moved on while the rows on show are still those of ZO.
  // The column must be set for the rows, not for what the box says.
  stopServing();
  grid_.pick("Combo1", "CO");
  EXPECT_EQ(messages(), kNoServerMessages);
  resumeServing();
  clickHeading(grid_, 4);
  Screen("Form45").type("Text4", "12.5").click("XPButton1");
  EXPECT_EQ(value("SELECT codvendedor, especial FROM vendespec WHERE comi_tri = 12.5"), "00002|ZO");
}

TEST_F(SellerPlayParametersTest, GridsAndEditorsStayWithTheirSellerWhenTheMasterMoves) {
  // Opens both grids for the second seller and then moves the master to the first; from here on,
  // each save has to go to 00002.
  const Screen master = open("Form3").select(1).press(Qt::Key_F4).press(Qt::Key_F5).select(0);
  const Screen lotteries("Form44");
  lotteries.click("XPButton2");
  grid_.click("XPButton2");
  master.select(0);
  Screen("Form12").type("Text16", "5").click("Grabar");
  editor_.type("Text3", "6").click("Grabar");
  // The 4 is the head's commission of seller 00002; seller 00001 would have given 2,5.
  EXPECT_EQ(value("SELECT codvendedor, lim_ter, comision_jefe FROM ven_lot"), "00002|5|4");
  EXPECT_EQ(value("SELECT codvendedor, lim_tri FROM vendespec"), "00002|6");
  EXPECT_EQ(lotteries.rows()[0], "ANI|Animales|5|0|0|4");

  // Opening from the master again does change the seller, and the blank row shows that nothing was
  // stored for the first one.
  master.select(0).click("ParamLotes");
  EXPECT_EQ(lotteries.text("Combo4") + lotteries.rows()[0], "00001 - AnaANI|Animales||||");
}

TEST_F(Gallery, SellerParameters) {
  const auto seller = db::Record()
                          .set("codvendedor", "00001")
                          .set("nombre_vend", "Agencia El Samán")
                          .set("comision_jefe", 0);
  const Screen lotteries = open("Form44", seller).photograph().select(3).click("XPButton2");
  Screen("Form12").photograph().close();
  clickHeading(lotteries, 3);
  Screen("Form45").photograph().close();
  open("paramvendespe", seller).pick("Combo1", "ZO").select(4).photograph().click("XPButton2");
  Screen("Form16").photograph();
}

}  // namespace
}  // namespace quimbara::test
