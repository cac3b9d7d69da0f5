#pragma once

#include "core/ventana.h"

namespace quimbara {

// The one window that shows and prints reports made of lines of text.
class VentanaTexto : public Ventana {
 public:
  // Replaces the lines and the tab stops, which are in dialog units, and shows the window.
  static void mostrar(Sesion& sesion, const QStringList& lineas, const QList<int>& tabulaciones);

  explicit VentanaTexto(Sesion& sesion);

 private:
  ui::ListBox& lineas_ = listBox("List1");
};

}  // namespace quimbara
