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
  sql(R"(INSERT INTO loterias (cod_lot) VALUES ('";-');
         INSERT INTO acumullallalla VALUES ('', 'U', 'LLA', '01/01/2026'))");
  Screen("Form1").get<QAbstractButton>("Command31").click();
  EXPECT_THAT(messages(),
              ElementsAre("LA LIMPIEZA DE LOS DATOS FUE REALIZADA SATISFACTORIAMENTE..."));
  EXPECT_EQ(value("SELECT (SELECT count(*) FROM bloqueos), count(*) FROM ACUMULLALLALLA"), "0|1");
}

}  // namespace
}  // namespace quimbara::test
