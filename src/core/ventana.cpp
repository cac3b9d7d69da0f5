/*
 * Gives the back office windows their shared behaviour: opening others, checking rights and
 * fields, and wording errors. The checks tell the operator themselves, so a caller only has to
 * stop when one fails.
 */
#include "core/ventana.h"

#include <QScopedValueRollback>

namespace quimbara {

void Ventana::abrir(const QString& nombre, const db::Record& datos) {
  sesion_.ventanas.abrir(nombre, datos, this);
}

void Ventana::adoptar(ui::Window& ventana) {
  // The new window already exists under its name here, so find() may return it or an older
  // namesake; only the older one is closed.
  ui::Window* anterior = ui::Window::find(ventana.objectName());
  if (anterior != &ventana) anterior->close();
  ventana.setOpener(this);
}

bool Ventana::exigirPermiso(const QString& opcion) {
  if (sesion_.validapermiso(opcion)) return true;
  rechazar("Permiso de acceso denegado");
  return false;
}

bool Ventana::camposValidos() {
  for (ui::Field* campo : fields()) {
    if (const QString problema = campo->problem(); !problema.isEmpty()) {
      rechazar(problema);
      // A hidden field cannot take the focus, but its problem still stops the work.
      if (campo->widget().isVisible()) campo->widget().setFocus();
      return false;
    }
  }
  return true;
}

std::optional<Decimal> Ventana::montoDe(ui::TextBox& caja) {
  const auto monto = caja.heldAmount();
  if (!monto) {
    rechazar(caja.notAnAmount());
    caja.setFocus();
  }
  return monto;
}

bool Ventana::conectarOTerminar(const QString& titulo) {
  // The transaction is empty: it is run only to find out whether the server can be reached.
  const auto refrescar = [this] { sesion_.conexion.transaction([] {}); };
  if (proteger({.tituloSinConexion = titulo}, refrescar)) return true;
  close();
  sesion_.terminar();
  return false;
}

bool Ventana::proteger(const FormaDeError& forma, const ui::Handler& trabajo) {
  // handleError() reads forma_ while guard() runs, so the wording is swapped for that time and
  // restored on every way out.
  const QScopedValueRollback mientras(forma_, forma);
  return guard(trabajo);
}

}  // namespace quimbara
