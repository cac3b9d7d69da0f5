/*
 * Drives the main window through its buttons: what an operator without rights can still open, what
 * the clearing button leaves in the database, and whether moving between sections keeps the window
 * inside the screen. The first and last tests walk secciones(), so a visible section added there
 * is tested without a change here.
 */
#include <QAbstractButton>

#include "app/opciones.h"
#include "support/house.h"

namespace quimbara::test {
namespace {

using MainWindowTest = SampleHouseTest;

TEST_F(MainWindowTest, OperatorWithoutRightsIsRefusedEverythingButTheFreeOptions) {
  sql("UPDATE operador SET permisooperador = 'f1-'");
  const Screen main = logIn();
  QStringList free;
  for (const Seccion& section : secciones()) {
    for (const Opcion& each : section.opciones) {
      if (section.oculta || each.oculta) continue;
      option(each.boton);
      // Silence also counts as free: an option is refused only if the denial is the one thing
      // said.
      if (messages() != QStringList{"Permiso de acceso denegado"}) free << each.boton;
    }
  }
  EXPECT_THAT(free, ElementsAre("XPButton7", "XPButton6", "XPButton34"));
  EXPECT_TRUE(main.shows("Label1"));

  main.click("Mensajerias").press(Qt::Key_F10);
  EXPECT_THAT(messages(), ElementsAre("Permiso de acceso denegado", "Permiso de acceso denegado"));
  for (const char* hidden : {"XPButton30", "Frame4", "XPButton4", "Command31", "Frame1"}) {
    EXPECT_FALSE(main.shows(hidden)) << hidden;
  }
}

TEST_F(MainWindowTest, ClearingSalesEmptiesBlocksAndAccumulationsWhateverTheCodes) {
  // The code holds a quote, a semicolon and a dash, which would break a statement that pasted it
  // in bare.
  sql(R"(INSERT INTO loterias (cod_lot) VALUES ('";-');
         INSERT INTO acumullallalla VALUES ('', 'U', 'LLA', '01/01/2026'))");
  Screen("Form1").get<QAbstractButton>("Command31").click();
  EXPECT_THAT(messages(),
              ElementsAre("LA LIMPIEZA DE LOS DATOS FUE REALIZADA SATISFACTORIAMENTE..."));
  EXPECT_EQ(value("SELECT (SELECT count(*) FROM bloqueos), count(*) FROM ACUMULLALLALLA"), "0|1");
}

// Going back to a section once showed it before hiding the one on show, and the window grew to hold
// both, past the bottom of the screen, for the rest of the session.
TEST_F(MainWindowTest, StaysOnTheScreenWhicheverSectionFollowsWhich) {
  const Screen main("Form1");
  for (const Seccion& from : secciones()) {
    // The pairs are ordered and include a section followed by itself. There both frames are the
    // same, so the frame must stay visible; the last check compares the frames for that reason.
    for (const Seccion& to : secciones()) {
      if (from.oculta || to.oculta) continue;
      main.click(from.boton).click(to.boton);
      EXPECT_EQ(main.offScreen(), QString()) << (from.rotulo + " then " + to.rotulo).toStdString();
      EXPECT_TRUE(main.shows(to.marco));
      EXPECT_EQ(main.shows(from.marco), from.marco == to.marco);
    }
  }
}

}  // namespace
}  // namespace quimbara::test
