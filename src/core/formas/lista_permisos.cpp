#include "core/formas/lista_permisos.h"

namespace quimbara {

ListaPermisos::ListaPermisos(Sesion& sesion, const QString& nombre, const QString& titulo,
                             const QString& titular, CatalogoPermisos catalogo)
    : Ventana(sesion, nombre, titulo), catalogo_(std::move(catalogo)) {
  titular_.setText(titular);
  lista_.setMinimumSize(420, 440);
  // Until the stored string has been read, accepting would revoke every right.
  aceptar_.setEnabled(false);
  setContent(ui::column({titular_, ui::grow(lista_)}),
             {aceptar_, closeButton("Command2", "Regresar")});
}

void ListaPermisos::loaded() {
  const QString permisos = leer();
  lista_.options(catalogo_.items);
  for (int fila = 0; fila < lista_.count(); ++fila) {
    lista_.setTicked(fila, permisos.contains(catalogo_.items[fila].left(catalogo_.ancho)));
  }
  aceptar_.setEnabled(true);
}

void ListaPermisos::aceptar() {
  QString permisos;
  for (const QString& item : lista_.tickedTexts()) {
    permisos += item.left(catalogo_.ancho) + catalogo_.separador;
  }
  if (grabar(permisos)) close();
}

}  // namespace quimbara
