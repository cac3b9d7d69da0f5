/*
 * Drives the Form14 window as an operator would: it ticks lotteries, types a number and an amount,
 * saves, and then compares the listed rows, the boxes and the messages. The fixture seeds two
 * lotteries and two play types before it logs in and opens the window, so the tests start from the
 * same lists. Some tests also change the database behind the window, to see how it meets rows that
 * it did not write.
 */
#include "monitoring/bloqueo_numeros.h"
#include "support/house.h"

namespace quimbara::test {
namespace {

class BlockingTest : public EmptyHouseTest {
 protected:
  void SetUp() override {
    EmptyHouseTest::SetUp();
    sql(R"(INSERT INTO loterias (cod_lot, desc_lot) VALUES ('AAA', 'Una'), ('BBB', 'Otra');
           INSERT INTO jugadas VALUES ('ZO', 'Corta'), ('ZOD', 'Zodiacal');
           INSERT INTO jugadeta VALUES ('ZOD', '01', 'Aries'))");
    logIn();
    option("Command1");
  }

  const Screen window{"Form14"};
};

TEST_F(BlockingTest, BlocksTheTickedLotteriesAndReplacesAnAmount) {
  EXPECT_THAT(window.items("Combo2"), ElementsAre("01 - Aries", "* - Todas"));
  // Label6 turns the ticks over: with AAA ticked it leaves BBB, hence the single row below. With
  // nothing ticked it takes both lotteries.
  window.tick("List1", "AAA Una").click("Label6");
  // The box makes S12 of "s-1s23": the letter is raised, the dash and the second s are dropped,
  // and the 3 falls beyond three characters.
  window.type("Text1", "s-1s23").type("Text2", "1,50");
  window.pick("Combo1", "ZOD").pick("Combo2", "01").click("Grabar");
  EXPECT_THAT(window.rows(), ElementsAre("BBB|Otra|S12|1.5|01 - Aries|ZOD - Zodiacal"));
  EXPECT_EQ(window.text("Text1") + window.text("Text2"), "");
  EXPECT_EQ(window.focused(), "Text1");

  // BBB is not ticked again and still ends at 70, so its tick outlives the first save, and 70
  // replaces 1.5 in the same row.
  window.tick("List1", "AAA").type("Text1", "S12").type("Text2", "70").click("Grabar");
  EXPECT_THAT(sql("SELECT cod_lot, monto_bloq FROM bloqueos ORDER BY 1"),
              ElementsAre("AAA|70", "BBB|70"));
}

TEST_F(BlockingTest, AsksBeforeBlockingEverywhereAndLiftsWithoutAsking) {
  window.click("Grabar");
  EXPECT_THAT(messages(), ElementsAre("Debe especificar un Número!"));
  answer(ui::Answer::No);
  window.type("Text1", "13").click("Grabar");
  EXPECT_THAT(messages(), ElementsAre("Desea bloquear 13 para todas las loterias?"));
  EXPECT_EQ(window.text("Text2"), "0");
  EXPECT_EQ(window.focused(), "List1");
  EXPECT_THAT(window.rows(), IsEmpty());

  // The No above served one question, so this save goes through, with the 0 put in the empty
  // amount.
  window.click("Grabar");
  messages();
  EXPECT_THAT(window.rows(), ElementsAre("AAA|Una|13|0||", "BBB|Otra|13|0||"));
  window.click("Command1");
  EXPECT_THAT(window.rows(), IsEmpty());
}

TEST_F(BlockingTest, ARefusedBlockIsToldAndKeepsTheBoxes) {
  window.click("Label6").type("Text1", "13").type("Text2", ".").click("Grabar");
  // A ticked lottery vanishes before the save. AAA still exists, but no row is listed for it
  // either.
  sql("DELETE FROM loterias WHERE cod_lot = 'BBB'");
  window.type("Text2", "5").click("Grabar");
  EXPECT_THAT(messages(),
              ElementsAre("El valor de \"Monto a Limitar\" no es un monto válido", kProblema));
  EXPECT_EQ(window.text("Text1"), "13");
  EXPECT_THAT(window.rows(), IsEmpty());
}

TEST_F(BlockingTest, DeletesExactlyTheBlockOfTheRow) {
  // Three blocks of one lottery and number, so a delete must also match the play type, and ZO must
  // not take ZOD with it.
  sql(R"(INSERT INTO bloqueos (cod_lot, numero_bloq, jugada, especial) VALUES
           ('AAA', '13', '', ''), ('AAA', '13', '*', 'ZO'), ('AAA', '13', '*', 'ZOD'))");
  window.close();
  open("Form14").select(2).click("Eliminar");
  EXPECT_THAT(window.rows(), ElementsAre("AAA|Una|13|0||", "AAA|Una|13|0|* - Todas|ZO - Corta"));
  answer(ui::Answer::No);
  window.select(1).click("Eliminar").select(0).click("Eliminar");
  EXPECT_THAT(sql("SELECT especial FROM bloqueos"), ElementsAre("ZO"));
  EXPECT_EQ(messages().size(), 3);

  sql("DELETE FROM bloqueos");
  // The first click fails because its row is gone; the second finds an empty list and asks
  // nothing.
  window.click("Eliminar").click("Eliminar");
  EXPECT_THAT(messages(), ElementsAre(Has("¿Deseas Eliminar"), kProblema));
}

TEST_F(BlockingTest, LoadsLocksAndUnlocksItsBoxes) {
  window.click("Label6").type("Text1", "13").type("Text2", "5").click("Grabar");
  auto& blocking = dynamic_cast<BloqueoNumeros&>(window.window());
  // The save emptied the boxes, so 13 and 5 come back from the listed row.
  blocking.cargar_bloqueo();
  blocking.bloquear_campos();
  window.type("Text1", "9");
  EXPECT_EQ(window.text("Text1") + '|' + window.text("Text2"), "13|5");
  blocking.desbloquear_campos();
  blocking.limpiar_monto();
  window.type("Text1", "9");
  EXPECT_EQ(window.text("Text1") + '|' + window.text("Text2"), "9|");
}

TEST_F(Gallery, Blocking) { open("Form14").tick("List1", "A13").photograph(); }

}  // namespace
}  // namespace quimbara::test
