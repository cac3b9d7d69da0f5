#include "core/ventana.h"

#include <QScopedValueRollback>

#include "platform/typed_amount.h"

namespace quimbara {

void Ventana::abrir(const QString& nombre, const db::Record& datos) {
  sesion_.ventanas.abrir(nombre, datos, this);
}

void Ventana::adoptar(ui::Window& ventana) {
  ui::Window* anterior = ui::Window::find(ventana.objectName());
  if (anterior != &ventana) anterior->close();
  ventana.setOpener(this);
}

bool Ventana::exigirPermiso(const QString& opcion) {
  if (sesion_.validapermiso(opcion)) return true;
  rechazar("Permiso de acceso denegado");
  return false;
}

std::optional<Decimal> Ventana::montoDe(ui::TextBox& caja) {
  const auto monto = typedAmount(caja.text());
  if (!monto) {
    rechazar(QString("El valor de \"%1\" no es un monto válido").arg(caja.label()->text()));
    caja.setFocus();
  }
  return monto;
}

bool Ventana::conectarOTerminar(const QString& titulo) {
  const auto refrescar = [this] { sesion_.conexion.transaction([] {}); };
  if (proteger({.tituloSinConexion = titulo}, refrescar)) return true;
  close();
  sesion_.terminar();
  return false;
}

bool Ventana::proteger(const FormaDeError& forma, const ui::Handler& trabajo) {
  const QScopedValueRollback mientras(forma_, forma);
  return guard(trabajo);
}

}  // namespace quimbara
