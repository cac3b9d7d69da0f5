/*
 * Tests how operators are added, changed, deleted and given rights, through the three windows and,
 * for the rules on the last operator, through the procedure actopr as well. The list opens the
 * editor and the rights window, and acts on the code it shows. Beneath most tests lies one rule:
 * the house must keep an operator, and one who holds right 08. Successful deletions and additions
 * leave a line in bitacora, refused ones none.
 */
#include "prizes/prize_house.h"

namespace quimbara::test {
namespace {

const QString kQuestion = "Desea realmente eliminar el registro?";

class OperatorsTest : public EmptyHouseTest {
 protected:
  // The first Nuevo, on the list, opens the editor; the second, in the editor, saves. The blank
  // after the name is there to be trimmed.
  void add(const QString& code, const QString& password) {
    master_.click("Nuevo");
    editor_.type("Text1", code).type("Text2", "María ").type("Text3", password).click("Nuevo");
  }

  // These name the windows and can be made before any of them is open.
  const Screen master_{"Form32"};
  const Screen editor_{"Form35"};
  const Screen rights_{"permisobanca"};
};

TEST_F(OperatorsTest, AddedOperatorLogsInWithOnlyTheRightsHeWasGiven) {
  option("XPButton2");
  add("maria", " abc ");
  EXPECT_THAT(master_.rows(), ElementsAre("ADMIN|Administrador|********", "maria|María|********"));
  master_.select(1).click("Command1");
  rights_.tick("List1", "F10").tick("List1", "08");
  master_.activate();  // coming back must not undo the ticks
  rights_.click("Command1");
  EXPECT_THAT(messages(), ElementsAre(kExito, kExito));
  // The rights are not kept in the order of ticking. Only the start of the password can be
  // compared, because a bcrypt hash has a random salt after this prefix.
  EXPECT_EQ(
      value("SELECT permisooperador, left(claveope, 7) FROM operador WHERE operador = 'maria'"),
      "08-F1-|$2a$10$");
  EXPECT_THAT(sql("SELECT operador, accion, descripcion FROM bitacora"),
              ElementsAre("ADMIN|AGREGAR|Operador maria"));

  // The code was stored as maria and the password typed with blanks around it, so this login shows
  // that case is ignored in the one and blanks are trimmed from the other.
  logIn("MARIA", "abc");
  option("XPButton2");
  EXPECT_TRUE(master_.isOpen());
  option("Command12");
  EXPECT_THAT(messages(), ElementsAre("Permiso de acceso denegado"));
}

TEST_F(OperatorsTest, ModifyingKeepsThePermissionsAndAnUntypedPassword) {
  option("XPButton2");
  const QString stored = "SELECT claveope, permisooperador FROM operador";
  const QString before = value(stored);
  master_.press(Qt::Key_Return);
  EXPECT_FALSE(editor_.enabled("Text1"));
  // The stored password is not shown, and a box left empty means that it is kept. The comparison
  // of claveope before and after depends on this.
  EXPECT_EQ(editor_.text("Text3"), "");
  editor_.type("Text2", "O'Jefe").press(Qt::Key_Return);
  EXPECT_EQ(master_.text("Text2"), "O'Jefe");
  EXPECT_EQ(value(stored), before);

  master_.click("Modificar");
  editor_.type("Text3", "nueva").click("Nuevo");
  EXPECT_THAT(messages(), ElementsAre(kExito, kExito));
  EXPECT_TRUE(logIn("ADMIN", "nueva").isOpen());
}

TEST_F(OperatorsTest, RefusedAddStaysOpenWithWhatWasTyped) {
  option("XPButton2");
  master_.click("Modificar");  // each request sets the editor up afresh
  // A code already taken in other capitals, an empty code, and a password of one blank. The last
  // one stays in the editor, and needs just a password to be saved below.
  for (const auto& [code, password] : {std::pair{"admin", "x"}, {"", "x"}, {"LUIS", " "}}) {
    add(code, password);
    EXPECT_THAT(messages(), ElementsAre(kProblema));
    EXPECT_EQ(editor_.text("Text1"), code);
  }
  master_.activate();  // and a visit to the master does not turn it into a modification
  editor_.type("Text3", "x").click("Nuevo");
  EXPECT_THAT(messages(), ElementsAre(kExito));
  EXPECT_THAT(sql("SELECT operador FROM operador ORDER BY 1"), ElementsAre("ADMIN", "LUIS"));
}

TEST_F(OperatorsTest, DeleteTakesTheCodeShownAndNeverTheLastOperator) {
  // Both new operators hold right 08, so the deletions below meet the rule on the last operator
  // and not the one on the last keeper of that right.
  sql("INSERT INTO operador SELECT code, code || 'e', cifrar_clave('x'), '08-F1-'"
      " FROM unnest('{B,C}'::text[]) code");
  option("XPButton2");
  // The No serves for the first question alone, so the first press deletes nothing and the second
  // deletes C.
  answer(ui::Answer::No);
  master_.select(2).click("Eliminar").click("Eliminar");
  // The code in the box decides, not the selected row: ZZ does not exist, and nobody is deleted.
  master_.type("Text1", "ZZ").click("Eliminar");
  EXPECT_THAT(messages(), ElementsAre(kQuestion, kQuestion, kExito, kQuestion, kProblema));
  EXPECT_THAT(sql("SELECT operador FROM operador ORDER BY 1"), ElementsAre("ADMIN", "B"));

  // Without one, nobody could log in again to add another.
  const QString last = "No se puede eliminar el último operador: nadie podría entrar al sistema";
  master_.click("Eliminar").click("Eliminar");
  EXPECT_THAT(messages(), ElementsAre(kQuestion, kExito, kQuestion, last));
  EXPECT_THAT(master_.rows(), ElementsAre("B|Be|********"));
  // The procedure applies the rule by itself, even when called without the window, and finds B
  // from a small letter between blanks. Its answer 2 stands for the last operator; the last keeper
  // of right 08 gives 3 in a later test.
  EXPECT_EQ(value("SELECT return_value FROM actopr('3', ' b ', '', '', '', 'B')"), "2");
  EXPECT_THAT(sql("SELECT operador, descripcion FROM bitacora ORDER BY id"),
              ElementsAre("ADMIN|Operador C", "ADMIN|Operador ADMIN"));
  // ADMIN has just been deleted, so the session must go on as B.
  logIn("B", "x");

  // An empty list, as a house without operators would show it.
  sql("DELETE FROM operador");
  option("XPButton2");
  EXPECT_THAT(master_.rows(), IsEmpty());
  EXPECT_EQ(master_.text("Text1"), "");
  // With no operator to act on, the three buttons must open nothing.
  master_.click("Eliminar").click("Modificar").click("Command1");
  EXPECT_FALSE(editor_.isOpen() || rights_.isOpen());
}

TEST_F(OperatorsTest, LostServerIsReportedAndTheNextActionSimplyWorks) {
  option("XPButton2");
  master_.click("Nuevo");
  stopServing();
  editor_.type("Text1", "ANA").type("Text3", "x").click("Nuevo");
  EXPECT_EQ(messages(), kNoServerMessages);
  resumeServing();
  // The editor kept what was typed, so pressing again is enough to save it.
  editor_.click("Nuevo");
  EXPECT_THAT(messages(), ElementsAre(kExito));
  EXPECT_EQ(master_.rows().size(), 2);
}

// Right 08 keeps the operators and their rights: without one who holds it, nobody could.
TEST_F(OperatorsTest, TheLastOperatorWhoKeepsTheOperatorsCanBeNeitherDeletedNorLoseTheRight) {
  sql("INSERT INTO operador VALUES ('B', 'Beto', cifrar_clave('x'), '15-')");
  option("XPButton2");
  master_.click("Eliminar");
  master_.click("Command1");
  // ADMIN holds the right already, so this tick takes it away.
  rights_.tick("List1", "08").click("Command1");
  EXPECT_THAT(messages(),
              ElementsAre(kQuestion,
                          "No se puede eliminar el último operador con el permiso 08: nadie "
                          "podría administrar los operadores",
                          "No se puede quitar el permiso 08 al último operador que lo tiene: "
                          "nadie podría administrar los operadores"));
  EXPECT_TRUE(rights_.isOpen());  // with its ticks, to tick again
  EXPECT_THAT(sql("SELECT operador, permisooperador ~ '08' FROM operador ORDER BY 1"),
              ElementsAre("ADMIN|t", "B|f"));
  EXPECT_THAT(sql("SELECT accion FROM bitacora"), IsEmpty());
}

using OperatorKeeperTest = PrizeHouseTest;

TEST_F(OperatorKeeperTest, ActoprKeepsOneOperatorWhoHoldsRight08) {
  // B starts without right 08, so ADMIN is its one keeper. The first two calls are refused with 3.
  // Once the fourth gives the right to B, the fifth may take it from ADMIN, and then B can neither
  // be deleted nor lose it. The calls build on one another and must stay in this order.
  sql("INSERT INTO operador VALUES ('B', 'Beto', cifrar_clave('x'), '15-')");
  // The mode, the operator and his new rights, and the answer.
  const QList<std::array<QString, 4>> calls{
      {"3", "admin", "", "3"}, {"4", "ADMIN", "01-15-", "3"}, {"4", "ADMIN", "08-15-", "0"},
      {"4", "B", "08-", "0"},  {"4", "ADMIN", "01-", "0"},    {"3", "B", "", "3"},
      {"4", "b", "", "3"},
  };
  for (const auto& [mode, code, rights, answer] : calls) {
    const QString call = QString("SELECT return_value FROM actopr('%1', '%2', '', '', '%3')")
                             .arg(mode, code, rights);
    EXPECT_EQ(value(call), answer) << call.toStdString();
  }
  EXPECT_THAT(sql("SELECT operador, permisooperador FROM operador ORDER BY 1"),
              ElementsAre("ADMIN|01-", "B|08-"));

  // Two desks, each taking one of the last two keepers away, take turns, and the second is refused.
  sql("UPDATE operador SET permisooperador = '08-'");
  // Declared outside because its answer is read after the first change is committed. Inside the
  // block get() would wait for a lock that the block itself keeps held.
  std::future<QString> second;
  whileUncommitted("SELECT actopr('4', 'ADMIN', '', '', '')", [&](auto&) {
    second = elsewhere("SELECT return_value FROM actopr('3', 'B', '', '', '')");
    // If the second desk did not wait, it would still count ADMIN as a keeper, and both changes
    // would pass and leave nobody with the right.
    EXPECT_TRUE(waitsForALock(second));
  });
  EXPECT_EQ(second.get(), "3");
  EXPECT_THAT(sql("SELECT operador, permisooperador FROM operador ORDER BY 1"),
              ElementsAre("ADMIN|", "B|08-"));
}

// Photographs the list, the editor and the rights window, opened in turn from the list.
TEST_F(Gallery, Operators) {
  const Screen master = open("Form32").photograph().click("Modificar");
  Screen("Form35").photograph();
  master.click("Command1");
  Screen("permisobanca").photograph();
}

}  // namespace
}  // namespace quimbara::test
