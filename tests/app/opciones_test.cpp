/*
 * Presses the options of the main window one after another and collects what goes wrong or is said
 * on the way. The fixture's openEach joins three windows listed by hand to the options of the
 * visible sections, and gives its findings as one flat list. The sample house must yield an empty
 * list, and the empty house exactly five notices in the order of pressing.
 */
#include "app/opciones.h"

#include "support/house.h"

namespace quimbara::test {
namespace {

class EveryOptionTest : public EmptyHouseTest {
 protected:
  using EmptyHouseTest::EmptyHouseTest;

  // Presses each visible button, and gives what was said, each message after its window's name,
  // and any window that went past the screen.
  QStringList openEach() {
    QList<Opcion> options{{"XPButton24", {}, "fCalculator"},
                          {"XPButton25", {}, "calendario"},
                          {"Mensajerias", {}, "Form18"}};
    for (const Seccion& section : secciones()) {
      if (!section.oculta) options << section.opciones;
    }
    QStringList said;
    for (const Opcion& each : options) {
      if (each.oculta) continue;
      option(each.boton);
      // An option without a window must answer with one message, which is taken here so that it is
      // not charged to the next option.
      if (each.ventana.isEmpty()) {
        EXPECT_THAT(messages(), ElementsAre(Has("en desarrollo")));
        continue;
      }
      const Screen window(each.ventana);
      if (window.isOpen()) {
        // Opening a window may also stretch the main one, so both are measured. A window that fits
        // gives an empty string, which removeAll drops.
        for (const Screen& shown : {window, Screen("Form1")}) said << shown.offScreen();
        said.removeAll(QString());
        window.close();
      } else {
        said << each.ventana + " is not open";
      }
      for (const QString& message : messages()) said << each.ventana + ": " + message;
    }
    return said;
  }
};

class EveryOptionOfTheSampleTest : public EveryOptionTest {
 protected:
  EveryOptionOfTheSampleTest() : EveryOptionTest("muestra") {}
};

TEST_F(EveryOptionOfTheSampleTest, OpensItsWindowWithoutAWord) {
  EXPECT_THAT(openEach(), IsEmpty());
}

TEST_F(EveryOptionTest, OpensInAnEmptyHouseAndOnlySaysWhatIsMissing) {
  EXPECT_THAT(openEach(),
              ElementsAre(Has("Form18: No hay vendedores"), Has("registroserial: No hay seriales"),
                          Has("Form33: No hay Loterias"),
                          Has("Form25: Debe existir por lo menos una Loteria"),
                          Has("Form57: No hay Datos")));
}

}  // namespace
}  // namespace quimbara::test
