/*
 * Finds or builds the window registered under a name, then presents it with its opener set.
 */
#include "core/ventanas.h"

namespace quimbara {

void Ventanas::abrir(const QString& nombre, const db::Record& datos, ui::Window* origen) {
  // An unknown name gives an empty Fabrica, whose missing `crear` raises the error.
  const Fabrica fabrica = fabricas_.value(nombre);
  if (!fabrica.crear) throw Error(Fault::Internal, "No window is named " + nombre);
  ui::Window* ventana = ui::Window::find(nombre);
  // Closing also clears the pointer, so the next line builds a new window with the record.
  if (ventana && fabrica.conDatos) std::exchange(ventana, nullptr)->close();
  if (!ventana) ventana = fabrica.crear(datos);
  ventana->setOpener(origen);
  ventana->present();
}

}  // namespace quimbara
