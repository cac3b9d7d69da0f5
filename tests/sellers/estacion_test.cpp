/*
 * Drives the window Form19, where the settings of one seller's workstation are edited, and
 * compares what it shows and sends with the row kept in vendedor. openFor() prepares two sellers
 * and reaches the window through a button of the list in Form3, so the selected row decides whose
 * settings are edited. Boxes raised by a save have to be taken with messages() before the test
 * ends, because the teardown fails on leftovers.
 */
#include <QAbstractButton>
#include <QLineEdit>

#include "support/house.h"

namespace quimbara::test {
namespace {

class SellerStationTest : public EmptyHouseTest {
 protected:
  // The text goes straight into the SET clause, so it must hold valid assignments; 00011 is left
  // alone for comparison.
  void openFor(const QString& settings) {
    sql("INSERT INTO vendedor VALUES ('00011', 'OTRA'), ('00012', 'AGENCIA CENTRO');"
        "UPDATE vendedor SET " +
        settings + " WHERE codvendedor = '00012'");
    pressHiddenButton(1);
  }

  void pressHiddenButton(int row) {
    open("Form3").select(row).get<QAbstractButton>("Command2").click();
  }

  const Screen station_{"Form19"};
};

TEST_F(SellerStationTest, TypedSettingsAreStoredForTheSellerItWasOpenedFor) {
  openFor("diascaduca = NULL");
  // Asks for the window again with 00011 selected, yet the title and the save below still belong
  // to 00012.
  pressHiddenButton(0);
  EXPECT_EQ(station_.title(),
            "Configuración de la Estación de Trabajo para > 00012 AGENCIA CENTRO");
  // Return does not leave the emptied box, so the keys land in it again; of a.123 only 12 is
  // stored as margenizquierdo.
  station_.type("Text4", "").press(Qt::Key_Return).keys("a.123").press(Qt::Key_Return);
  EXPECT_EQ(station_.focused(), "Text5");
  station_.type("Text7", "ncN").press(Qt::Key_Return);
  EXPECT_EQ(station_.focused(), "Text1");
  station_.type("Text1", "").type("Text2", "O'Base").type("Text3", "secreta");
  EXPECT_EQ(station_.get<QLineEdit>("Text3").echoMode(), QLineEdit::Password);
  station_.pick("Combo1", "WINDOWS").click("Option1(2)").click("Grabar").press(Qt::Key_Escape);

  const QStringList shown = messages();
  ASSERT_THAT(shown, ElementsAre(Has("UPDATE VENDEDOR SET Diascaduca = '5' ,MargenIzquierdo"),
                                 "Se Actualizo Correctamente..."));
  EXPECT_THAT(shown[0], Has("'********' , TiempoAnular = '5' WHERE CODVendedor = '00012'"));
  EXPECT_THAT(
      sql(R"(SELECT diascaduca, margenizquierdo, filassalto, tipoletra, puertoprinter,
                            modotrabajo, bdoffline, claveoffline, tiempoanular
                     FROM vendedor ORDER BY codvendedor)"),
      ElementsAre(QStringList(9, "NULL").join(u'|'), "5|12|0|N|WINDOWS|2|O'Base|secreta|5"));
  EXPECT_TRUE(station_.isOpen());
}

TEST_F(SellerStationTest, VoidingTimeTakesDigitsAsItsNeighboursDo) {
  openFor("tiempoanular = '3'");
  for (const char* box : {"Text4", "Text17"}) {
    SCOPED_TRACE(box);
    // Typing drops the unwanted characters one by one, while a paste that holds one is refused
    // whole.
    EXPECT_EQ(station_.type(box, "-a 7").text(box), "7");
    EXPECT_EQ(station_.paste(box, "-5").text(box), "7");
  }
  station_.click("Grabar");
  messages();
  EXPECT_EQ(value("SELECT margenizquierdo, tiempoanular FROM vendedor WHERE codvendedor = '00012'"),
            "7|7");
}

TEST_F(SellerStationTest, StoredValuesAreSavedBackWholeAndAMissingSellerIsNoSuccess) {
  openFor("nrocolumnas = '40', diascaduca = 120, puertoprinter = 'LPT9', modotrabajo = '7'");
  station_.click("Grabar");
  messages();
  EXPECT_EQ(value(R"(SELECT nrocolumnas, diascaduca, puertoprinter, modotrabajo
                     FROM vendedor WHERE codvendedor = '00012')"),
            "40|120|LPT9|");

  sql("DELETE FROM vendedor WHERE codvendedor = '00012'");
  // With the row gone the UPDATE matches nothing, which must be told as a problem and not as
  // success.
  station_.click("Grabar");
  EXPECT_THAT(messages(), ElementsAre(Has("UPDATE"), kProblema));
  open("Form19", db::Record().set("codvendedor", "00012").set("nombre_vend", ""));
  EXPECT_THAT(messages(), ElementsAre(kProblema));
  EXPECT_FALSE(station_.enabled("Grabar"));
}

}  // namespace
}  // namespace quimbara::test
