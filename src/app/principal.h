/*
 * Declares the main window, whose private methods each build one part of it or answer a click.
 */
#pragma once

#include "app/opciones.h"
#include "core/ventana.h"

namespace quimbara {

// The main window. Closing it ends the program.
class Principal : public Ventana {
 public:
  explicit Principal(Sesion& sesion);

 private:
  void closing() override { sesion().terminar(); }

  ui::Item menuLateral();
  ui::Item paginas();
  QWidget& pagina(const Seccion& seccion);
  QWidget& barraDeEstado();
  ui::Button& herramienta(const QString& nombre, const QString& rotulo, Qt::Key tecla,
                          const ui::Handler& accion);
  void mostrarSeccion(const Seccion& elegida);
  void elegir(const Opcion& opcion);
  void limpiarVentas();

  // Created by its initializer, before the constructor's body runs, so paginas() can already place
  // it in the page area.
  ui::Label& espera_ =
      label("Label1", "Espere por Favor, Procesando LINEUP...").role("notice").hidden();
};

}  // namespace quimbara
