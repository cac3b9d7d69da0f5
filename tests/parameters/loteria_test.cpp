/*
 * Tests the parameters of a special play within a lottery: the grid Form46 lists the plays of one
 * lottery, and the editor Form10 adds, changes or deletes the lotespec row of the selected one.
 * The editor takes its lottery and play from the grid when it opens and keeps them when the grid
 * moves on. Outcomes are checked in three places, the table, the grid's rows and the messages,
 * since some actions succeed without a message. Reading messages() also empties the list, so each
 * check covers what came after the previous one.
 */
#include "fixture.h"

namespace quimbara::test {
namespace {

class LotteryPlayParametersTest : public ParametersTest {
 protected:
  // Passes "Nombre" instead of the stored description, so the editor's title shows that the text
  // comes from the record handed over and isn't read again.
  Screen openLottery(const QString& code) {
    return open("Form46", db::Record().set("cod_lot", code).set("desc_lot", "Nombre"));
  }

  const Screen grid_{"Form46"};
  const Screen editor_{"Form10"};
};

TEST_F(LotteryPlayParametersTest, RowIsAddedSilentlyChangedWithAMessageAndDeleted) {
  openLottery("AST").select(1).press(Qt::Key_Return);
  EXPECT_EQ(editor_.title(), "Jugadas Especiales para (AST - Nombre)");
  EXPECT_EQ(editor_.text("Text12"), "0");
  // The eleventh is the one box of whole units.
  for (const char* typed : {"0.5", "2", "3", "4", "2.5", "6", "7", "8", "9", "10", "11", "1.2"}) {
    // Tab order is not column order, so the numbers differ from box to box and a swapped pair
    // would show. The 0.5 typed first, for example, is stored as the fifth field, after both
    // codes, 3 and 2,5.
    editor_.keys(typed).press(Qt::Key_Tab);
  }
  editor_.click("Grabar");
  EXPECT_EQ(value("SELECT * FROM lotespec"), "AST|ZO|3|2,5|0,5|7|9|11|4|6|2|8|10|1,2");
  EXPECT_THAT(grid_.rows(), ElementsAre("CO|Colores|||||||", "ZO|Zodiacal|3|4|2,5|6|7|8|10"));

  grid_.click("XPButton2");
  EXPECT_EQ(editor_.text("Text1") + '|' + editor_.text("Text5"), "0,5|2.5");
  // The first text is above the limit and the second has no digit; each refusal leaves the editor
  // open for the next try.
  editor_.type("Text3", "1234567").click("Grabar").type("Text3", ".").click("Grabar");
  editor_.type("Text3", "")
      .type("Text9", "1.1")
      .click("Grabar")
      .type("Text9", "11")
      .click("Grabar");
  EXPECT_THAT(messages(),
              ElementsAre("El valor de \"Límite Triple\" no puede ser mayor de 999999,999",
                          "El valor de \"Límite Triple\" no es un monto válido",
                          "El valor de \"3er Premio Triple\" no puede tener decimales",
                          "Se Actualizo perfectamente ASTZO"));
  // The emptied Text3 was stored as 0, not as NULL.
  EXPECT_EQ(value("SELECT minimo_tri, lim_tri FROM lotespec"), "0,5|0");

  grid_.click("XPButton2");
  // Deleting doesn't check the boxes: the lone point in Text2 would have stopped a save.
  editor_.type("Text1", "").type("Text2", ".").click("Eliminar");
  EXPECT_THAT(messages(), ElementsAre(kDelete));
  EXPECT_EQ(grid_.rows()[1], "ZO|Zodiacal|||||||");
}

TEST_F(LotteryPlayParametersTest, EditorKeepsItsKeyAndItsListReadsTheRowAndModeAgain) {
  option("Command12");
  const Screen master = Screen("Form5").select(1).press(Qt::Key_F5);
  grid_.click("XPButton2").select(1).click("XPButton2");
  // Moves the master to ZUL, and the grid with it, while the editor stays open on AST and ZO.
  master.select(2).click("Command1");
  EXPECT_EQ(grid_.text("Combo4"), "ZUL - Zulia");
  sql("INSERT INTO lotespec (cod_lot, especial, lim_tri) VALUES ('AST', 'ZO', 40)");
  editor_.type("Text3", "7").click("Grabar");  // an add, and another desk got there first
  EXPECT_THAT(messages(), ElementsAre(kProblema));
  // Picking the play reads the row that now exists and turns the add into a change, so the next
  // save succeeds.
  EXPECT_EQ(editor_.pick("List1", "ZO").text("Text3"), "40");
  editor_.type("Text4", "8").press(Qt::Key_Return);
  EXPECT_THAT(messages(), ElementsAre("Se Actualizo perfectamente ASTZO"));
  EXPECT_EQ(value("SELECT cod_lot, especial, lim_tri, lim_ter FROM lotespec"), "AST|ZO|40|8");
  // The grid shows ZUL, so the row saved for AST must not appear in it.
  EXPECT_EQ(grid_.rows()[1], "ZO|Zodiacal|||||||");
}

TEST_F(LotteryPlayParametersTest, RefusedDeleteStaysOpenAndAnEmptyListOpensNothing) {
  openLottery("AST").click("XPButton2");
  // The plays vanish after the editor has opened, so the question is still asked and the server
  // then refuses.
  sql("DELETE FROM jugadas");
  EXPECT_TRUE(editor_.click("Eliminar").isOpen());
  EXPECT_THAT(messages(), ElementsAre(kDelete, kProblema));
  editor_.click("Salir");

  EXPECT_FALSE(openLottery("AST").enabled("XPButton2"));
  grid_.focus("DataGrid1").press(Qt::Key_Return);
  EXPECT_FALSE(editor_.isOpen());
}

TEST_F(Gallery, LotteryPlayParameters) {
  open("Form46", db::Record().set("cod_lot", "AST").set("desc_lot", "Astral de la Noche"))
      .select(1)
      .photograph()
      .click("XPButton2");
  Screen("Form10").photograph();
}

}  // namespace
}  // namespace quimbara::test
