/*
 * Drives the house window Form43 and the procedure actparam behind it, and reads the one saved row
 * back through dsppb(). Both tests compare the row as a single text, its fields joined by bars and
 * a missing one shown as NULL, so a change in any column shows. The first test saves into an empty
 * table and then saves again untouched. The second keeps one copy of the row and holds it against
 * a failed read, refusals by the window and refusals by the procedure.
 */
#include "support/house.h"

namespace quimbara::test {
namespace {

const QString kSaved = "Registro grabado sin Problemas!";
const QString kMinutes = "El valor de \"Minutos Anulación\" ";

class HouseParametersTest : public EmptyHouseTest {
 protected:
  // Gives the empty text while the table has no row, which is how the first test tells that
  // nothing has been saved yet.
  QString stored() { return value("SELECT * FROM dsppb()"); }

  const Screen house_{"Form43"};
};

TEST_F(HouseParametersTest, FirstSaveNamesTheHouseAndAnUntouchedSaveKeepsItsFractions) {
  option("XPButton17");
  house_.type("Text1", "Revise su ticket").type("Text3", "D'Oro ").type("Text4", "2.5");
  house_.type("Text6", "0,5").press(Qt::Key_Return);
  // Return in Text6 has not saved: only the click on Grabar writes the row.
  EXPECT_EQ(stored(), "");
  house_.click("Grabar");
  EXPECT_EQ(stored(), "Revise su ticket|NULL|D'Oro |2,5|NULL|0,5");
  EXPECT_EQ(Screen("Form1").title(), "Quimbara 2007 Back Office - D'Oro");

  option("XPButton17");
  // A NULL comes back as an empty box and 2.5 as "2,5". The second save has to read that comma as
  // a fraction again, and it also drops the blank typed after the name.
  EXPECT_EQ(house_.text("Text2") + '|' + house_.text("Text4"), "|2,5");
  house_.click("Grabar");
  EXPECT_THAT(messages(), ElementsAre(kSaved, kSaved));
  EXPECT_EQ(stored(), "Revise su ticket|NULL|D'Oro|2,5|NULL|0,5");
  EXPECT_EQ(logIn().title(), "Quimbara On Line - Back Office - D'Oro");
}

TEST_F(HouseParametersTest, NeitherAFailedReadNorARefusedSaveChangesTheRow) {
  sql("INSERT INTO parametros_banca (name_banca, tiempo_anula) VALUES ('Vieja', 5)");
  const QString before = stored();
  stopServing();
  option("XPButton17");
  EXPECT_EQ(messages(), kNoServerMessages);
  // After a failed read the boxes don't hold the row, so a save from them would write over it.
  EXPECT_FALSE(house_.enabled("Grabar"));
  resumeServing();

  option("XPButton17");
  const std::pair<const char*, const char*> refused[] = {
      {"cinco", "debe ser un número entero"},
      {"2.5", "debe ser un número entero"},
      {"2,5", "debe ser un número entero"},
      {"-3", "no puede ser negativo"},
      {"99999999999", "no puede ser mayor de 999999999"}};
  for (const auto& [minutes, fault] : refused) {
    // The new name is valid by itself, so a save that stored part of the boxes would show in
    // stored().
    house_.type("Text3", "Nueva").type("Text2", minutes).click("Grabar");
    EXPECT_THAT(messages(), ElementsAre(kMinutes + fault)) << minutes;
    EXPECT_EQ(house_.text("Text2"), minutes);
  }
  // Puts valid minutes back, so that the rate is the one thing left to refuse.
  house_.type("Text2", "5");
  for (const auto& [box, rate, label] :
       {std::tuple{"Text4", "150", "% Imp. a las Ventas"},
        std::tuple{"Text5", "100,001", "% Imp. a la Premiación"}}) {
    house_.type(box, rate).click("Grabar");
    EXPECT_THAT(messages(),
                ElementsAre(QString("El valor de \"%1\" no puede ser mayor de 100").arg(label)));
    EXPECT_EQ(house_.focused(), box);
    // Empties the refused box; otherwise Text4 would still hold 150 when Text5 is tried.
    house_.type(box, "");
  }
  EXPECT_EQ(sesion().nombre_banca, "Vieja");
  EXPECT_EQ(stored(), before);
  EXPECT_THROW(sql("SELECT actparam('', '2.5', '', '', '', '')"), Error);  // the procedure's own

  // Its rates on sales and prizes are percentages.
  for (const char* rates : {"'100.001', ''", "'', '100.001'", "'-0.001', ''", "'', '-0.001'"}) {
    EXPECT_THROW(sql(QString("SELECT actparam('', '', 'Otra', %1, '')").arg(rates)), Error)
        << rates;
  }
  EXPECT_EQ(stored(), before);
  // Both bounds are allowed: 100 and 0 are stored, while 100.001 and -0.001 were refused above.
  sql("SELECT actparam('', '5', 'Vieja', '100', '0', '')");
  EXPECT_EQ(value("SELECT tasa_venta, tasa_premio FROM dsppb()"), "100|0");
}

TEST_F(Gallery, HouseParameters) { open("Form43").photograph(); }

}  // namespace
}  // namespace quimbara::test
