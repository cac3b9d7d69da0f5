/*
 * Checks the bulk adjustment of sellers' terms per lottery, first the texts built from the four
 * amounts and then the form that applies them. A test ticks sellers in List1 and lotteries in
 * List2, types the amounts and presses XPButton1; each ticked pair is then updated in ven_lot, or
 * added if it has no row. Amounts are checked before the confirmation is asked, and the selection
 * after it.
 */
#include "fixture.h"
#include "parameters/textos_de_ajuste.h"

namespace quimbara::test {
namespace {

const QString kApply = "Desea en realidar aplicar los ajustes?";
const QString kAdjusted = "Ajuste de parámetros realizada sin problemas";

class BulkAdjustmentTest : public ParametersTest {
 protected:
  const Screen bulk_{"Form48"};
};

// One amount can feed two columns: 200 goes to Lim_NumA and Lim_TER, 1 to Montom_par and
// Minimo_ter, 30 to sencillo_par and p_ter_1. The doubled blanks are part of the expected text. An
// amount of blanks drops its columns, while " 500" keeps its blank.
TEST(BulkAdjustmentTexts, AreSpelledAsTheCallContractHasThem) {
  const TextosDeAjuste all = textosDeAjuste({"200", "1", "10", "30"});
  EXPECT_EQ(all.cadenaajuste,
            "Lim_NumA = '200', Lim_TER = '200', Montom_par = '1', Minimo_ter = '1', "
            "Comispar = '10', sencillo_par = '30', p_ter_1 =  '30'");
  EXPECT_EQ(all.campos,
            "Lim_NumA, Lim_TER,  Montom_par, Minimo_ter, Comispar, sencillo_par, p_ter_1");
  EXPECT_EQ(all.valores, "'200', '200', '1', '1', '10', '30', '30'");
  const TextosDeAjuste one = textosDeAjuste({" 500", " ", "", ""});
  EXPECT_EQ(one.campos + '|' + one.valores, "Lim_NumA, Lim_TER|' 500', ' 500'");
}

// The stored ZUL pair of 00001 takes the new limits and keeps its 18 and 65. The ANI pair is new,
// so the terms that applied without a row are written with it, such as 12 and 25. Lim_num_b
// changes nothing, and the pair of 00002, not ticked, stays as it was.
TEST_F(BulkAdjustmentTest, UpdatesStoredPairsAndAddsTheOthersOnTheTermsTheyHad) {
  sql("INSERT INTO ven_lot (codvendedor, cod_lot, comi_ter, p_ter_1) "
      "VALUES ('00001', 'ZUL', 18, 65), ('00002', 'ZUL', 18, 65)");
  option("XPButton10");
  bulk_.tick("List1", "00001").click("Label27");
  EXPECT_THAT(bulk_.ticked("List2"), ElementsAre("ANI - Animales", "ZUL - Zulia"));
  bulk_.type("lim_num_a", " 200 ")
      .type("Min_pares", "1.5")
      .type("Lim_num_b", "9")
      .click("XPButton1");
  EXPECT_THAT(messages(), ElementsAre(kApply, kAdjusted));
  EXPECT_THAT(
      sql("SELECT cod_lot, lim_numa, lim_ter, lim_numb, montom_par, minimo_ter, comi_ter, "
          "p_ter_1, comision_jefe, tipode_pago, impuesto FROM ven_lot ORDER BY codvendedor, 1"),
      ElementsAre("ANI|200|200|NULL|1,5|1,5|12|25|2,5|3|1",
                  "ZUL|200|200|NULL|1,5|1,5|18|65|NULL|0|NULL",
                  "ZUL|NULL|NULL|NULL|NULL|NULL|18|65|NULL|0|NULL"));

  // The second round ticks every seller for ANI. 00001 keeps the 200 from the first round, while
  // 00002 gets a new row with 3000.
  option("XPButton10");
  bulk_.tick("List2", "ANI").click("Label26");
  bulk_.type("comision_pares", "10").type("primer_pares", "30").click("XPButton1");
  EXPECT_THAT(messages(), ElementsAre(kApply, kAdjusted));
  EXPECT_THAT(sql("SELECT lim_ter, comispar, sencillo_par, p_ter_1 FROM ven_lot "
                  "WHERE cod_lot = 'ANI' ORDER BY codvendedor"),
              ElementsAre("200|10|30|30", "3000|10|30|30"));
  for (const char* seller : {"00001", "00002"}) EXPECT_EQ(commissionOf(seller, "ANI 07 100"), "10");
}

TEST_F(BulkAdjustmentTest, TakesAnyNumberOfSellersShortCodesIncludedAndSkipsDeletedOnes) {
  sql("INSERT INTO vendedor (codvendedor) SELECT 'V' || n FROM generate_series(1, 1100) n");
  logIn();
  // Deleted after the login, so the form still lists this seller. The 1100 new ones and 00001 make
  // 1101 rows for the one lottery.
  sql("DELETE FROM vendedor WHERE codvendedor = '00002'");
  option("XPButton10");
  bulk_.click("Label26").tick("List2", "ANI").type("lim_num_a", "5").click("XPButton1");
  EXPECT_THAT(messages(), ElementsAre(kApply, kAdjusted));
  EXPECT_EQ(value("SELECT count(*) FROM ven_lot"), "1101");
}

TEST_F(BulkAdjustmentTest, IncompleteOrBadInputChangesNothing) {
  option("XPButton10");
  // The first press has no amount and ends after the question without a word; the second has an
  // amount but no lottery and is told so; the third is answered No.
  bulk_.click("Label26").type("lim_num_a", " ").click("XPButton1");
  bulk_.type("lim_num_a", "5").click("XPButton1");
  answer(ui::Answer::No);
  bulk_.click("Label27").click("XPButton1");
  EXPECT_THAT(
      messages(),
      ElementsAre(kApply, kApply, "Debe seleccionar al menos un Vendedor y una Lotería!", kApply));
  for (const char* typed : {"1', Comi_Tri = '99", ".", "1.2.3", "1,2,3"}) {
    bulk_.type("comision_pares", typed).click("XPButton1");
    EXPECT_THAT(messages(), ElementsAre("El valor de \"Comision  Vta\" no es un monto válido"));
  }
  // The upper limit is 100, so 100,001 is already too much, while 100.001 could be read two ways
  // and is refused as ambiguous before any limit applies.
  const std::pair<const char*, const char*> refused[] = {
      {"-1", "no puede ser negativo"},
      {"-0.01", "no puede ser negativo"},
      {"12345678901", "no puede ser mayor de 100"},
      {"100,001", "no puede ser mayor de 100"},
      {"100.001", "es ambiguo: escriba \"100.001,00\" o \"100,001\""}};
  for (const auto& [typed, fault] : refused) {
    bulk_.type("comision_pares", typed).click("XPButton1");
    EXPECT_THAT(messages(), ElementsAre(QString("El valor de \"Comision  Vta\" ") + fault));
  }
  EXPECT_EQ(bulk_.ticked("List1").size(), 2);
  EXPECT_THAT(sql("SELECT * FROM ven_lot"), IsEmpty());

  QStringList order;
  bulk_.focus("List1");
  // Ten steps visit the nine other controls and return to List1, so a control added to or dropped
  // from the tab order shows up here.
  for (int step = 0; step < 10; ++step) order << bulk_.press(Qt::Key_Tab).focused();
  EXPECT_EQ(order.join(' '),
            "List2 XPButton3 XPButton1 lim_num_a Lim_num_b Min_pares "
            "comision_pares primer_pares sencillo_pares List1");
}

TEST_F(Gallery, BulkAdjustment) {
  open("Form48").tick("List1", "00002").click("Label27").type("lim_num_a", "2500").photograph();
}

}  // namespace
}  // namespace quimbara::test
