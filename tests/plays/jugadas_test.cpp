/*
 * Runs the windows of the special plays and of their details against the database, from the menu
 * button to the stored rows. Each list opens an editor for additions and changes; a play is known
 * by its code, a detail by its play and code together. Several cases turn on codes that differ
 * just in capitals or trailing blanks and still count as the same. Deleting a play also removes
 * what hangs from it, but neither a play nor a detail goes while a ticket or a result carries it.
 */
#include "support/house.h"

namespace quimbara::test {
namespace {

const QString kQuestion = "¿Deseas Eliminar la información Seleccionada?";

class SpecialPlaysTest : public EmptyHouseTest {
 protected:
  // form2 lists the plays and opens Form7; Form6 lists their details and opens Form8.
  const Screen catalogue_{"form2"};
  const Screen editor_{"Form7"};
  const Screen details_{"Form6"};
  const Screen detailEditor_{"Form8"};
};

TEST_F(SpecialPlaysTest, AddsAndRenamesThePlayThatIsSelected) {
  sql("INSERT INTO jugadas VALUES ('ZOD', 'Zodiacal')");
  option("Command10");
  catalogue_.click("Nuevo");
  // The first save, with nothing filled in, is refused. COL is then cut to its first two
  // characters and the trailing blank is dropped, while the apostrophe reaches the table intact.
  editor_.click("Grabar").type("Text1", "COL").type("Text2", "D'Colores ").press(Qt::Key_Return);
  catalogue_.click("Nuevo");
  // Refused, because "co" counts as the CO just added.
  editor_.type("Text1", "co").click("Grabar").click("Cancelarcam");
  EXPECT_THAT(messages(), ElementsAre(kProblema, kExito, kProblema));

  // Rows count from zero and CO sorts first, so this opens ZOD. The code cannot be changed there,
  // so its three characters stay.
  catalogue_.select(1).press(Qt::Key_Return);
  EXPECT_FALSE(editor_.enabled("Text1"));
  editor_.type("Text2", "Signos").click("Grabar");
  EXPECT_THAT(messages(), ElementsAre(kExito));
  EXPECT_THAT(catalogue_.rows(), ElementsAre("CO|D'Colores", "ZOD|Signos"));
  EXPECT_EQ(catalogue_.text("Text2"), "Signos");
}

TEST_F(SpecialPlaysTest, DeleteTakesWhatHangsFromAPlayButNeverHistory) {
  sql(R"(INSERT INTO loterias (cod_lot) VALUES ('AAA');
         INSERT INTO vendedor (codvendedor) VALUES ('V');
         INSERT INTO jugadas (especial) VALUES ('A'), ('B'), ('C');
         INSERT INTO jugadeta SELECT especial, '01' FROM jugadas;
         INSERT INTO lotespec (cod_lot, especial) SELECT 'AAA', especial FROM jugadas;
         INSERT INTO bloqueos (cod_lot, numero_bloq, especial)
         SELECT 'AAA', '12', especial FROM jugadas;
         INSERT INTO premiar (cod_lot, fechapremio, especial) VALUES ('AAA', current_date, 'b '))");
  // The ticket carries play A. The result stored above carries B, written as "b " to show that
  // capitals and blanks do not hide the use. C is free.
  sell("V", {"AAA 12 10 A 01"});
  option("Command10");
  // Answers just the next question; the deletions after it go ahead.
  answer(ui::Answer::No);
  catalogue_.select(2).click("Eliminar");
  EXPECT_THAT(messages(), ElementsAre(kQuestion, "No Quieres BorrarC"));
  catalogue_.click("Eliminar").click("Eliminar").select(1).click("Eliminar");
  const QString inUse = "No se puede eliminar la Jugada: hay tickets o resultados que la llevan";
  EXPECT_THAT(messages(), ElementsAre(kQuestion, kExito, kQuestion, inUse, kQuestion, inUse));
  // C has gone from all four tables, while A and B have kept their rows in each.
  for (const QString table : {"jugadas", "jugadeta", "lotespec", "bloqueos"}) {
    EXPECT_THAT(sql("SELECT especial FROM " + table + " ORDER BY 1"), ElementsAre("A", "B"));
  }

  sql("DELETE FROM tickets; DELETE FROM premiar");
  // Two plays are left for three deletions. On the empty list neither the third deletion nor the
  // change asks or says anything.
  catalogue_.click("Eliminar").click("Eliminar").click("Eliminar").click("Modificar");
  EXPECT_THAT(messages(), ElementsAre(kQuestion, kExito, kQuestion, kExito));
  EXPECT_THAT(catalogue_.rows(), IsEmpty());
  EXPECT_EQ(catalogue_.text("Text1"), "");
}

TEST_F(SpecialPlaysTest, DetailsAreKeptByPlayAndCode) {
  sql("INSERT INTO jugadas VALUES ('T', 'TRIPLE'), ('ZO', 'Zodiacal');"
      "INSERT INTO jugadeta VALUES ('ZO', '01', 'Aries')");
  option("Command11");
  details_.click("Nuevo");
  EXPECT_THAT(detailEditor_.items("Combo1"), ElementsAre("T TRIPLE", "ZO Zodiacal"));
  // 012 is cut to 01, a code that ZO has as well; the two do not clash, because the play is part
  // of the key.
  detailEditor_.pick("Combo1", "T").type("Text3", "012").type("Text4", "D'uno").click("Grabar");
  details_.select(1).press(Qt::Key_Return);
  // Play and code identify the detail, so a change can reach just its description.
  EXPECT_FALSE(detailEditor_.enabled("Combo1") || detailEditor_.enabled("Text3"));
  detailEditor_.type("Text4", "Carnero").press(Qt::Key_Return);
  EXPECT_THAT(messages(),
              ElementsAre("Se Agrego perfectamente T T01", "Se Actualizo perfectamente ZO01"));
  EXPECT_THAT(details_.rows(), ElementsAre("T|01|D'uno", "ZO|01|Carnero"));

  answer(ui::Answer::No);
  details_.click("Eliminar").click("Eliminar");
  EXPECT_THAT(messages(), ElementsAre(kQuestion, "No Quieres BorrarT", kQuestion,
                                      "Se Borro esto perfectamente T"));
  EXPECT_THAT(details_.rows(), ElementsAre("ZO|01|Carnero"));
}

TEST_F(SpecialPlaysTest, DetailThatCannotBeStoredIsToldPlainly) {
  sql("INSERT INTO jugadas VALUES ('ZO', 'Zodiacal'); INSERT INTO jugadeta VALUES ('ZO', 'AR')");
  option("Command11");
  details_.click("Nuevo");
  const QString noPlay = "Debe seleccionar una Jugada de la lista";
  // A play must match one on the list: " ZO" with its leading blank does not, while "zo" does. The
  // last case repeats a stored detail in small letters, and its message names the play as stored
  // but the code as typed.
  const std::tuple<const char*, const char*, QString> cases[] = {
      {"", "01", noPlay},
      {"XX", "01", noPlay},
      {" ZO", "01", noPlay},
      {"ZO", " ", "Debe especificar el código del Detalle"},
      {"zo", "ar", "La Jugada ZO ya tiene el Detalle ar"}};
  for (const auto& [play, code, said] : cases) {
    detailEditor_.type("Combo1", play).type("Text3", code).click("Grabar");
    EXPECT_THAT(messages(), ElementsAre(said)) << play << '|' << code;
  }
  // The refusals left the fields as typed, so the operator can correct them and save again.
  EXPECT_EQ(detailEditor_.text("Combo1") + '|' + detailEditor_.text("Text3"), "zo|ar");

  // A lost server is still told as one, and the same save then goes through.
  detailEditor_.type("Text3", "02");
  stopServing();
  detailEditor_.click("Grabar");
  // The failed save must not close the editor or lose its fields, since the next click saves the
  // same detail.
  EXPECT_EQ(messages(), kNoServerMessages);
  resumeServing();
  detailEditor_.click("Grabar");
  EXPECT_THAT(messages(), ElementsAre("Se Agrego perfectamente zo02"));

  // The procedure refuses the same, each in a word of its own.
  for (const auto& [call, answer] : {std::pair{"'1', '01', 'XX', ''", "1"},
                                     {"'1', ' ', 'zo', ''", "2"},
                                     {"'1', 'ar ', 'zo ', ''", "3"},
                                     {"'2', '03', 'ZO', ''", "4"}}) {
    // The first argument is 1 to add and 2 to change. Answer 1 is an unknown play, 2 a blank code,
    // 3 a detail that exists already and 4 a change to one that does not.
    EXPECT_EQ(value(QString("SELECT return_value FROM actdetjug(%1)").arg(call)), answer) << call;
  }
  EXPECT_THAT(sql("SELECT jugada FROM jugadeta ORDER BY 1"), ElementsAre("02", "AR"));

  // RETURNING proves that the row was there to delete. The open list still shows it, and the steps
  // below act on that stale row.
  EXPECT_EQ(value("DELETE FROM jugadeta WHERE jugada = 'AR' RETURNING jugada"), "AR");  // elsewhere
  details_.select(1).click("Modificar");
  detailEditor_.click("Grabar").click("Cancelarcam");
  details_.select(1).click("Eliminar");
  EXPECT_THAT(messages(),
              ElementsAre("La Jugada ZO ya no tiene el Detalle AR", kQuestion, kProblema));
  // The failed deletion has refreshed the list: the missing detail is no longer shown.
  EXPECT_THAT(details_.rows(), ElementsAre("ZO|02|"));
}

// Their texts and the result window name a detail from the list.
TEST_F(SpecialPlaysTest, DeleteKeepsADetailThatTicketsOrResultsCarry) {
  sql(R"(INSERT INTO loterias (cod_lot) VALUES ('AAA');
         INSERT INTO vendedor (codvendedor) VALUES ('V');
         INSERT INTO jugadas VALUES ('ZO', 'Zodiacal');
         INSERT INTO jugadeta VALUES ('ZO', '01', 'Aries'), ('ZO', '02', 'Tauro'),
                                     ('ZO', '03', 'Géminis');
         INSERT INTO premiar (cod_lot, fechapremio, especial, jugada)
         VALUES ('AAA', current_date, 'zo ', '02'))");
  // Each of the first two details is held by one thing alone: 01 by this ticket, 02 by the result,
  // written "zo ". 03 is free.
  const QString ticket = sell("V", {"AAA 12 10 ZO 01"});
  sql("SELECT muestra.anular('V', '" + ticket + "')");  // voided, it is still shown
  option("Command11");
  details_.select(0).click("Eliminar").select(1).click("Eliminar").select(2).click("Eliminar");
  const QString carried = "No se puede eliminar el Detalle: hay tickets o resultados que lo llevan";
  EXPECT_THAT(messages(), ElementsAre(kQuestion, carried, kQuestion, carried, kQuestion,
                                      "Se Borro esto perfectamente ZO"));
  EXPECT_THAT(details_.rows(), ElementsAre("ZO|01|Aries", "ZO|02|Tauro"));

  for (const QString call : {"'zo', '01 '", "'ZO ', '02'"}) {
    // Called directly, the procedure answers 2 for a detail still in use, with capitals and
    // trailing blanks ignored.
    EXPECT_EQ(value("SELECT return_value FROM elim_detjug(" + call + ")"), "2")
        << call.toStdString();
  }
  sql("DELETE FROM tickets; DELETE FROM premiar");
  EXPECT_EQ(value("SELECT return_value FROM elim_detjug('zo', '01 ')"), "0");
  // The detail went with the call before, so the answer is 1: nothing left to delete.
  EXPECT_EQ(value("SELECT return_value FROM elim_detjug('ZO', '01')"), "1");
  EXPECT_THAT(sql("SELECT jugada FROM jugadeta"), ElementsAre("02"));
}

TEST_F(SpecialPlaysTest, OpeningWithoutAServerEndsTheProgram) {
  // The server must be gone before the window opens, since it is the window's first reading that
  // has to fail.
  stopServing();
  option("Command10");
  EXPECT_EQ(boxes().last().title, "QUIMBARA ON LINE - BACK OFFICE");
  EXPECT_TRUE(ended());
}

TEST_F(Gallery, SpecialPlays) {
  open("form2").photograph().click("Modificar");
  Screen("Form7").photograph().close();
  open("Form6").photograph().click("Nuevo");
  Screen("Form8").pick("Combo1", "ZO").photograph();
}

}  // namespace
}  // namespace quimbara::test
