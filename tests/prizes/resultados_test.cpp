/*
 * Drives the prize windows as an operator would and checks what the screens show, what premiar
 * holds and which messages come up. A typical path starts in the catalogue, Form38, picks a draw
 * by its position and goes on in the window which that row opens. Saving there changes both the
 * stored row and the catalogue's list, so the order of steps within a test matters. The derivation
 * of numbers is also tested by itself, without a window.
 */
#include <QDateEdit>

#include "prizes/derivacion.h"
#include "prizes/prize_house.h"

namespace quimbara::test {
namespace {

// The catalogue's rows under "Todas".
enum Row { kAnimal, kSpecial, kNumbers, kPair };

class DrawResultsTest : public PrizeHouseTest {
 protected:
  // The Row values hold under Option1, where a draw keeps its place with or without a result, so
  // the filter is set before the selection.
  void edit(Row row) { open("Form38").click("Option1").select(row).click("Command1"); }
  // A row starts with its three-letter code: "ANI|Animales|07|Perro" gives "ANI". The codes stay
  // in list order, so a comparison checks the sorting too.
  QString codes() {
    QStringList listed;
    for (const QString& row : catalogue_.rows()) listed << row.left(3);
    return listed.join(' ');
  }
  QString texts(const QStringList& controls) {
    QStringList shown;
    for (const QString& control : controls) shown << numbers_.text(control);
    return shown.join('|');
  }
  // Tells a missing row from an empty one: with no row in premiar this gives "", while a row whose
  // four columns are empty gives "|||".
  QString special() {
    return value("SELECT especial, jugada, triple_especial, terminal_especial FROM premiar");
  }

  // A Screen names a window and can be built before that window is open.
  const Screen catalogue_{"Form38"};
  const Screen numbers_{"Form17"};
  const Screen animal_{"premiar_animal"};
};

// The letters a to d are the numbers already present, so a letter in the expected text marks a
// value left alone. Mode 0 takes 57, 35 and 7 from 357. Mode 1 takes the last two digits and their
// neighbours, wrapping at both ends: 199 gives 99, 98 and 00, and 200 gives 00, 99 and 01. With
// 35* there is no number to count from, so only 5* is filled in. Mode 4 turns 357 into 57, 75 and
// 35 and leaves the digit.
TEST(PrizeDerivation, EachModeDerivesItsOwnNumbersAndKeepsTheRest) {
  const QList<std::tuple<int, QString, QString>> cases{
      {0, "357", "57 35 c 7"},  {0, "*57", "57 *5 c 7"},  {1, "305", "05 04 06 5"},
      {1, "199", "99 98 00 9"}, {1, "200", "00 99 01 0"}, {1, "209", "09 08 10 9"},
      {1, "*10", "10 09 11 0"}, {1, "35*", "5* b c d"},   {2, "357", "a b c d"},
      {3, "357", "a b c d"},    {4, "357", "57 75 35 d"}};
  for (const auto& [mode, triple, expected] : cases) {
    const auto [first, second, third, digit] =
        derivarNumeros(ModoDePago{mode}, triple, {"a", "b", "c", "d"});
    EXPECT_EQ((QStringList{first, second, third, digit}.join(' ')), expected) << mode;
  }
}

TEST_F(DrawResultsTest, CatalogueFiltersByWeekdayResultAndClosingTime) {
  const QDate yesterday = today().addDays(-1);
  // Yesterday and today use different weekday columns, so neither setting disturbs the other. On a
  // Monday %1 becomes 7 and %2 becomes 1.
  sql(QString("UPDATE loterias SET dia_%1 = 'N' WHERE cod_lot IN ('ANI', 'ESP');"
              "UPDATE loterias SET hora_%1 = '08:00:00' WHERE cod_lot = 'PAR';"
              "UPDATE loterias SET hora_%2 = '00:00:00' WHERE cod_lot = 'ESP';"
              "INSERT INTO premiar (cod_lot, fechapremio, pri_terminal, premio_simple) "
              "VALUES ('ANI', current_date - 1, '07', '07')")
          .arg(yesterday.dayOfWeek())
          .arg(today().dayOfWeek()));
  // Midnight has passed at any hour, so ESP is listed whenever the test runs.
  option("Command28");
  EXPECT_EQ(codes(), "ESP");
  catalogue_.setDate("eslafeCha", yesterday);
  EXPECT_EQ(codes(), "PAR NUM");
  // This list no longer goes by closing time: PAR, which closes at 08:00, led the one before and
  // comes last here.
  catalogue_.click("Option3");
  EXPECT_EQ(codes(), "NUM PAR");
  // ANI is switched off for that weekday just as ESP is, yet it is listed because it has a result
  // on that date.
  catalogue_.click("Option1");
  EXPECT_EQ(codes(), "ANI NUM PAR");
  catalogue_.click("Option2");
  EXPECT_THAT(catalogue_.rows(), ElementsAre("ANI|Animales|07|Perro"));
  catalogue_.click("Option4").setDate("eslafeCha", today().addDays(1)).click("Command1");
  EXPECT_EQ(codes(), "");
}

// "No premiados x Hora" lists the draws whose closing time has passed, the earliest first, as a
// sale's line reads the closing time: 9:00 is before 10:00, and an empty one never closes today.
// Today PAR closed at this minute of the house's clock, written without its leading zero; from
// ten o'clock on, at 9:00.
TEST_F(DrawResultsTest, DrawsWaitingForAResultGoByTheirClosingTime) {
  const QDate yesterday = today().addDays(-1);
  sql(QString("UPDATE loterias SET hora_%1 = CASE cod_lot WHEN 'ANI' THEN '' WHEN 'PAR' THEN "
              "'9:00' WHEN 'ESP' THEN '9:30' ELSE '10:00' END;"
              "UPDATE loterias SET hora_%2 = CASE WHEN extract(hour FROM ahora()) < 10 "
              "THEN to_char(ahora(), 'FMHH24:MI') ELSE '9:00' END WHERE cod_lot = 'PAR'")
          .arg(yesterday.dayOfWeek())
          .arg(today().dayOfWeek()));
  option("Command28");
  EXPECT_EQ(codes(), "PAR");
  catalogue_.setDate("eslafeCha", yesterday);
  // Compared as text, 10:00 would come before 9:00; NUM in last place shows that the values are
  // read as times. The empty time comes first.
  EXPECT_EQ(codes(), "ANI PAR ESP NUM");
}

TEST_F(DrawResultsTest, CatalogueNeverOffersTheResultsOfAnotherDate) {
  draw("NUM", "pri_triple", "'357'");
  open("Form38").click("Option1").focus("eslafeCha");
  // Typed and not yet settled when the operator goes to another window and comes back.
  catalogue_.get<QDateEdit>("eslafeCha").setDate(today().addDays(-1));
  // The 357 belongs to today. If yesterday's rows stayed listed under today's date, Text2 would
  // not show it.
  open("Form38").setDate("eslafeCha", today()).select(kNumbers).click("Command1");
  EXPECT_EQ(numbers_.text("Text2"), "357");
}

TEST_F(DrawResultsTest, CatalogueOpensNothingForAPairAndGatesProcessingOnItsOwnRight) {
  edit(kPair);
  EXPECT_FALSE(numbers_.isOpen() || animal_.isOpen());
  // Both strings hold 14, and only the one with 17 opens Form37, so neither 14 nor 16 is enough.
  sesion().permisos_operador = "14-16-";
  catalogue_.click("XPButton11");
  EXPECT_THAT(messages(), ElementsAre("Permiso de acceso denegado"));
  sesion().permisos_operador = "14-17-";
  catalogue_.click("XPButton11");
  EXPECT_TRUE(Screen("Form37").isOpen());
}

TEST_F(DrawResultsTest, NumbersAreDerivedSavedShownAsStoredAndWithdrawn) {
  // Mode 1 makes the neighbours appear below. Without PAR, NUM is the last of three rows, which
  // matters once it leaves the list.
  sql("UPDATE loterias SET tipode_pago = '1'; DELETE FROM loterias WHERE cod_lot = 'PAR'");
  open("Form38").click("Option3").select(kNumbers).press(Qt::Key_Return);
  EXPECT_EQ(numbers_.text("Combo1"), "NUM - Números");
  EXPECT_EQ(numbers_.focused(), "Text2");
  EXPECT_FALSE(numbers_.enabled("Combo1") || numbers_.enabled("Text8"));
  // The letter, the dot and the second star are dropped and the box stops at three characters,
  // which leaves *99.
  numbers_.keys("*a*.999");
  EXPECT_EQ(texts({"Text2", "Text5", "Text6", "Text7", "Text1"}), "*99|99|98|00|9");
  EXPECT_THAT(numbers_.items("List2"), Contains("100 -> Aproximado Siguiente "));
  // A star is kept only in first place, so 2*22 becomes 222. The 4 replaces the derived 98 and
  // must come back as typed when the draw is opened again.
  numbers_.type("Text3", "2*22").type("Text4", "333").type("Text6", "4").press(Qt::Key_Return);
  EXPECT_EQ(value("SELECT cod_lot, pri_triple, seg_triple, ter_triple, pri_terminal, seg_terminal, "
                  "ter_terminal, prem_digito, operador, fechapremio = current_date FROM premiar"),
            "NUM|*99|222|333|99|4|00|9|ADMIN|t");
  EXPECT_EQ(codes(), "ANI ESP");
  // NUM stood at position 2. Two rows remain after it goes, so the selection falls back to the
  // last one, 1.
  EXPECT_EQ(catalogue_.currentRow(), 1);

  edit(kNumbers);
  const QStringList boxes{"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text1"};
  EXPECT_EQ(texts(boxes), "*99|222|333|99|4|00|9");
  // Saving with all seven boxes empty withdraws the result: the row is deleted and the log gets
  // ELIMINAR, not a second PREMIAR.
  for (const QString& box : boxes) numbers_.type(box, "");
  numbers_.click("Premiar");
  EXPECT_THAT(sql("SELECT accion FROM bitacora ORDER BY id"), ElementsAre("PREMIAR", "ELIMINAR"));
  EXPECT_EQ(value("SELECT count(*) FROM premiar"), "0");
  EXPECT_EQ(catalogue_.currentRow(), kNumbers);
}

TEST_F(DrawResultsTest, SpecialResultFollowsItsPlayAndSurvivesACorrection) {
  const QStringList controls{"Combo2", "Combo3", "Text8", "Text10"};
  edit(kSpecial);
  EXPECT_EQ(numbers_.focused(), "Text8");
  numbers_.keys("348");
  EXPECT_EQ(texts(controls), "ZO - Signos|02 - Aries|348|48");
  numbers_.pick("Combo2", "CO");
  EXPECT_EQ(numbers_.text("Combo3"), "01 - Azul");
  // Picking CO again must not send Combo3 back to 01, and the 11 typed over the derived 48 is what
  // gets stored.
  numbers_.pick("Combo3", "02").pick("Combo2", "CO").type("Text10", "11").click("Premiar");
  EXPECT_EQ(special(), "CO|02|348|11");

  // A correction sets procesado back to N, even if it only adds another triple and leaves the
  // special columns as they were.
  sql("UPDATE premiar SET procesado = 'S'");
  edit(kSpecial);
  EXPECT_EQ(texts(controls), "CO - Colores|02 - Rojo|348|11");
  numbers_.type("Text3", "555").click("Premiar");
  EXPECT_EQ(special(), "CO|02|348|11");
  EXPECT_EQ(value("SELECT procesado FROM premiar"), "N");

  // With no entries left for ZO there is nothing to choose in Combo3, and the four special columns
  // are emptied while the row stays.
  sql("DELETE FROM jugadeta WHERE especial = 'ZO'");
  edit(kSpecial);
  numbers_.pick("Combo2", "ZO").press(Qt::Key_Return);
  EXPECT_EQ(special(), "|||");

  sql("DELETE FROM premiar; INSERT INTO jugadeta VALUES ('ZO', '01', 'Aries')");
  edit(kSpecial);
  numbers_.click("Premiar");  // a preselected play without numbers is no result
  EXPECT_EQ(special(), "");
}

TEST_F(DrawResultsTest, RefusedResultIsReportedAndStaysOnScreen) {
  edit(kNumbers);
  // The lottery goes only after its window is open, so the refusal comes on saving. The catalogue
  // is read again by the time the window is left, and NUM is gone from it.
  sql("DELETE FROM loterias WHERE cod_lot = 'NUM'");
  numbers_.keys("123").press(Qt::Key_Return);
  EXPECT_THAT(messages(), ElementsAre(kProblema));
  EXPECT_EQ(numbers_.text("Text2"), "123");
  numbers_.press(Qt::Key_Escape);
  EXPECT_EQ(codes(), "ANI ESP PAR");
}

TEST_F(DrawResultsTest, AnimalMustBeOneOfTheDrawsOwnList) {
  const QString stored = "SELECT pri_triple, pri_terminal, premio_simple, especial FROM premiar";
  edit(kAnimal);
  // The first click has no animal and the second has 77, which is not on the list; each is refused
  // with the same message.
  animal_.click("Premiar").type("Combo_animal", "77").click("Premiar");
  EXPECT_EQ(messages(), QStringList(2, "Elija el Animal Ganador"));
  animal_.pick("Combo_animal", "02").click("Premiar");
  EXPECT_EQ(value(stored), "002|02|02|");
  EXPECT_EQ(catalogue_.rows()[kAnimal], "ANI|Animales|02|Lechuza");

  // ANI now draws from ZO's list: the stored 02, shown as Lechuza before, reads Aries, and saving
  // fills especial as well.
  sql("INSERT INTO lotespec (cod_lot, especial) VALUES ('ANI', 'ZO')");
  edit(kAnimal);
  EXPECT_THAT(animal_.items("Combo_animal"), ElementsAre("02-Aries", "05-Leo"));
  EXPECT_EQ(animal_.text("Combo_animal"), "02-Aries");
  animal_.pick("Combo_animal", "05").click("Premiar");
  EXPECT_EQ(value(stored), "005|05|05|ZO");
  EXPECT_EQ(catalogue_.rows()[kAnimal], "ANI|Animales|05|Leo");
}

TEST_F(DrawResultsTest, PairNeedsItsLotteryAndBothAnimals) {
  // Each click reports the first choice still missing: the lottery, then animal B. Only the third
  // click saves, and it also closes the window.
  const Screen pair = open("premiar_par_animales").click("Premiar");
  EXPECT_THAT(pair.items("Combo1"), ElementsAre("PAR - Pareja"));
  pair.pick("Combo1", "PAR").pick("Combo_animal_a", "05").click("Premiar");
  pair.pick("Combo_animal_B", "12").click("Premiar");
  EXPECT_THAT(messages(), ElementsAre("Elija la Loteria", "Elija el Animal Ganador del Par B",
                                      "Premios registrados sin problemas"));
  EXPECT_EQ(value("SELECT premio_para, premio_parb, pri_terminal, premio_simple, operador "
                  "FROM premiar"),
            "05|12|||NULL");
  EXPECT_FALSE(pair.isOpen());
}

TEST_F(Gallery, Prizes) {
  const Screen catalogue = open("Form38").click("Option1");
  catalogue.setDate("eslafeCha", today().addDays(-1)).photograph().click("Command1");
  Screen("premiar_animal").photograph().click("Command1");
  // Positions 4 and 5 count in the gallery's own catalogue, which has more rows than Row names.
  catalogue.select(4).click("Command1");
  Screen("Form17").photograph().click("Command1");
  catalogue.select(5).click("Command1");
  Screen("Form17").photograph("normal").click("Command1");
  open("premiar_par_animales").pick("Combo1", "PAR").pick("Combo_animal_a", "07").photograph();
  open("Form37").tick("LALOTERIA", "A13").photograph();
}

}  // namespace
}  // namespace quimbara::test
