/*
 * Sets up Qt, registers the windows by name, opens the login window and runs the event loop until
 * the session asks to end.
 */
#include <QApplication>

#include "app/registro.h"
#include "core/sesion.h"
#include "platform/ui/look.h"

int main(int argc, char** argv) {
  using namespace quimbara;

  QApplication aplicacion(argc, argv);
  QApplication::setApplicationName("Quimbara");
  QApplication::setQuitOnLastWindowClosed(false);
  ui::applyLook();

  Sesion sesion(qEnvironmentVariable("QUIMBARA_DIR", QApplication::applicationDirPath()));
  // The zero timer queues the exit, so the window whose closing asked for it can finish first.
  sesion.terminar = [] { QTimer::singleShot(0, qApp, [] { QApplication::exit(); }); };
  registrarVentanas(sesion.ventanas);
  sesion.ventanas.abrir("Form21");

  const int resultado = QApplication::exec();
  ui::Window::closeAll();
  return resultado;
}
