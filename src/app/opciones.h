#pragma once

#include <QList>
#include <QString>

namespace quimbara {

// A button of the main window. The first two characters of its caption are its right.
struct Opcion {
  enum Acceso { ConPermiso, Libre };

  QString boton;
  QString rotulo;
  QString ventana;  // empty when it opens none
  Acceso acceso = ConPermiso;
  QString aviso;  // shown in place of a window
  bool oculta = false;
};

struct Seccion {
  QString marco;
  QString titulo;
  QString boton;
  QString rotulo;
  QList<Opcion> opciones;
  bool oculta = false;
};

const QList<Seccion>& secciones();

}  // namespace quimbara
