/*
 * Exercises the registry of serials and the window that assigns a serial to a seller. The registry
 * lists and searches serials and opens the assignment with Modificar or Return; a saved assignment
 * shows up in the registry again. Both windows stay open and work from lists read earlier, so
 * several tests change the tables behind them with sql() to see how stale rows are handled.
 */
#include "support/house.h"

namespace quimbara::test {
namespace {

const QString kDeleteQuestion = "Desea eliminar el serial?";

class SerialsTest : public EmptyHouseTest {
 protected:
  // The percent sign in B%2 would act as a wildcard in a LIKE search, and C3 belongs to nobody.
  void SetUp() override {
    EmptyHouseTest::SetUp();
    sql(R"(INSERT INTO vendedor VALUES ('00001', 'Uno'), ('00002', 'La Peña');
           INSERT INTO seriales VALUES ('A1', '00001', 'U1'), ('B%2', '00001', 'U2'),
                                       ('C3', NULL, NULL))");
    option("XPButton9");
  }

  // A Screen can be named before its window exists, as these are built before SetUp opens the
  // registry.
  const Screen registry_{"registroserial"};
  const Screen assignment_{"editaserial"};
};

TEST_F(SerialsTest, SearchIsALiteralContainsAndAnEmptyResultKeepsTheList) {
  const QStringList all{"A1|00001|Uno|U1", "B%2|00001|Uno|U2", "C3|||"};
  const struct {
    QString option, text;
    QStringList rows;
  } cases[] = {
      {"Option1", "%", {all[1]}},      {"Option1", "c3  ", {all[2]}}, {"Option1", " a1", {all[2]}},
      {"Option2", "01", all.first(2)}, {"Option2", "", all},
  };
  for (const auto& [option, text, rows] : cases) {
    registry_.click(option).type("Text1", text).click("Command1");
    EXPECT_EQ(registry_.rows(), rows) << text.toStdString();
  }
}

TEST_F(SerialsTest, SerialMovesToTheSellerFoundAndKeepsItsUser) {
  registry_.click("Modificar");
  // No seller matches this name, so Grabar has nothing to assign. It does so without a message.
  assignment_.click("Option2").type("Text1", "nadie").press(Qt::Key_Return).click("Grabar");
  assignment_.type("Text1", "PEÑ").press(Qt::Key_Return);
  EXPECT_THAT(messages(), IsEmpty());

  // The assignment window takes over the newly selected serial and keeps the seller found by the
  // earlier search.
  registry_.select(1).press(Qt::Key_Return);
  EXPECT_EQ(assignment_.text("Label1"), "B%2");
  EXPECT_THAT(assignment_.rows(), ElementsAre("00002|La Peña"));
  assignment_.select(0).press(Qt::Key_Return);
  EXPECT_THAT(messages(), ElementsAre("Serial asignado con exito"));
  EXPECT_THAT(registry_.rows(), ElementsAre("A1|00001|Uno|U1", "B%2|00002|La Peña|U2", "C3|||"));
  // The list is read again after saving, and the selection must stay on the same serial.
  EXPECT_EQ(registry_.currentRow(), 1);
  EXPECT_EQ(value("SELECT operador, descripcion FROM bitacora"),
            "ADMIN|Serial B%2 al vendedor 00002");
}

// A serial and a user that a sales point wrote with characters that hide or turn them, a leading
// byte-order mark among them, show a "?" for each, as the registry shows them; the serial is
// assigned as it is stored.
TEST_F(SerialsTest, TheAssignmentShowsWhatASerialHoldsAndAssignsItAsStored) {
  // The doubled backslashes leave the escapes for PostgreSQL to decode, so the source holds no
  // invisible characters.
  sql("DELETE FROM seriales; INSERT INTO seriales VALUES (E'\\uFEFFD\\u202E4', '00001', "
      "E'U\\u200B4')");
  option("XPButton9");
  EXPECT_THAT(registry_.rows(), ElementsAre("?D?4|00001|Uno|U?4"));
  registry_.click("Modificar");
  EXPECT_EQ(assignment_.text("Label1") + ' ' + assignment_.text("Label3"), "?D?4 U?4");
  assignment_.select(1).click("Grabar");
  EXPECT_THAT(messages(), ElementsAre("Serial asignado con exito"));
  // The lookup uses the characters as stored; a search for the shown "?" form would find no row.
  EXPECT_EQ(value("SELECT codvendedor FROM seriales WHERE serial = E'\\uFEFFD\\u202E4'"), "00002");
}

TEST_F(SerialsTest, AssignmentOfAMissingSellerOrSerialIsRefused) {
  registry_.click("Modificar");
  // The seller disappears after the window has listed him, so the row can still be selected but
  // not saved.
  sql("DELETE FROM vendedor WHERE codvendedor = '00002'");
  assignment_.select(1).click("Grabar");
  sql("DELETE FROM seriales WHERE serial = 'A1'");
  assignment_.select(0).click("Grabar");
  // Both refusals give the same message.
  EXPECT_EQ(messages(), QStringList(2, "El serial NO se ha asignado por problemas"));
}

TEST_F(SerialsTest, GridAndButtonsFollowEachReadingOfTheRegistry) {
  // Only the first question is declined, so the second click deletes B%2.
  answer(ui::Answer::No);
  registry_.select(1).click("Eliminar").click("Eliminar");
  EXPECT_THAT(registry_.rows(), ElementsAre(Has("A1"), Has("C3")));
  sql("DELETE FROM seriales");
  // The serial on screen is already gone from the table. The deletion fails, yet the list is read
  // again and becomes empty.
  registry_.click("Eliminar");
  EXPECT_THAT(messages(), ElementsAre(kDeleteQuestion, kDeleteQuestion,
                                      "El serial se ha eliminado sin problemas", kDeleteQuestion,
                                      "El serial NO se ha eliminado por problemas"));
  EXPECT_THAT(registry_.rows(), IsEmpty());

  // Reopening with no serials disables both buttons, and a later opening has to enable them again.
  option("XPButton9");
  EXPECT_THAT(messages(), ElementsAre("No hay seriales registrados"));
  EXPECT_FALSE(registry_.enabled("Modificar") || registry_.enabled("Eliminar"));
  sql("INSERT INTO seriales VALUES ('D4')");
  option("XPButton9");
  EXPECT_TRUE(registry_.enabled("Modificar") && registry_.enabled("Eliminar"));
}

TEST_F(Gallery, Serials) {
  open("registroserial").photograph().click("Modificar");
  Screen("editaserial").photograph();
}

}  // namespace
}  // namespace quimbara::test
