#include "core/formas/maestro.h"

namespace quimbara {

Maestro::Maestro(Sesion& sesion, const QString& nombre, const QString& titulo)
    : Ventana(sesion, nombre, titulo),
      lista_(grid()),
      nuevo_(button("Nuevo", "&Nuevo", [this] { nuevo(); }).primary()),
      modificar_(button("Modificar", "&Modificar",
                        lista_.withCurrent([this](const auto& fila) { modificar(fila); }))),
      eliminar_(button("Eliminar", "&Eliminar",
                       lista_.withCurrent([this](const auto& fila) { eliminar(fila); }))),
      salir_(closeButton("Salir", "&Regresar")) {
  lista_.onRowChanged([this](const db::Record& fila) { mostrarDetalle(fila); });
  onKey(Qt::Key_Return, [this] { modificar_.click(); });
  closeOnEscape();
}

void Maestro::componer(const ui::Item& detalle, const ui::Items& otrosBotones) {
  setContent(ui::column({ui::grow(lista_), detalle}), botones(otrosBotones));
}

ui::Items Maestro::botones(const ui::Items& otros) {
  return otros + ui::Items{ui::stretch(), nuevo_, modificar_, eliminar_, salir_};
}

void Maestro::mostrarLista(db::Recordset filas, int fila) {
  lista_.setRows(std::move(filas));
  irA(fila);
}

void Maestro::irA(int fila) {
  lista_.goTo(fila);
  mostrarDetalle(lista_.current().value_or(db::Record()));
}

}  // namespace quimbara
