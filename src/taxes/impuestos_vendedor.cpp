/*
 * Lists the taxes of one seller, removes them, and opens a modal editor that assigns another. Both
 * windows keep the seller's code from construction and reach the database through the datos
 * functions. The list is read again on activation and after each confirmed removal.
 */
#include "taxes/impuestos_vendedor.h"

#include "taxes/datos.h"

namespace quimbara {

// The code is trimmed once here, so the queries and the editor receive it without padding.
ImpuestosVendedor::ImpuestosVendedor(Sesion& sesion, const db::Record& vendedor)
    : Ventana(sesion, "masterven_imp", "Impuestos"),
      vendedor_(vendedor["codvendedor"].text().trimmed()) {
  lista_.minRows(6).columns(
      {{0, "Código", 1100}, {1, "Descripción", 4400}, {2, "Porcentaje", 1400, ui::Column::Number}});
  const ui::Item titular = ui::row(
      {label("Label1", "Impuestos Asignado a:").role("caption"),
       ui::grow(label("Label2", itemDe(vendedor, "codvendedor", "nombre_vend")).role("heading"))});
  const auto agregar = [this] { crear<AsignarImpuesto>(vendedor_).presentModal(); };
  setContent(ui::column({titular, ui::grow(lista_)}),
             {button("Agregar", "&Agregar", agregar).primary(),
              button("Eliminar", "&Eliminar",
                     lista_.withCurrent([this](const auto& fila) { eliminar(fila); })),
              closeButton("Salir", "&Regresar")});
  closeOnEscape();
}

void ImpuestosVendedor::listar() {
  // The current row is read before the new rows replace the old ones, and goes along with them.
  lista_.setRows(datos::impuestosDeVendedor(sesion(), vendedor_), lista_.currentRow());
}

void ImpuestosVendedor::eliminar(const db::Record& impuesto) {
  if (!ui::ask("Desea realmente eliminar el Impuesto?", ui::Icon::Question, kAtencion)) return;
  if (informarSiFalla(
          datos::quitarImpuesto(sesion(), vendedor_, impuesto["Codigo_impuesto"].text()))) {
    informar("Registro eliminado con exito!");
  }
  // Runs after a failure too: a tax that someone else has already removed makes quitarImpuesto
  // give false, and then leaves the list here.
  listar();
}

AsignarImpuesto::AsignarImpuesto(Sesion& sesion, QString vendedor)
    : Editor(sesion, "editaven_imp", "Asignar Impuesto", {}), vendedor_(std::move(vendedor)) {
  componer(ui::form({impuesto_, porcentaje_}));
}

void AsignarImpuesto::loaded() {
  impuesto_.options(
      itemsDe(datos::listaDeImpuestos(sesion()), "Codigo_impuesto", "Descri_impuesto"));
  // The box is pick-only, so starting at the first tax means there is a choice whenever the table
  // has one.
  impuesto_.setCurrentIndex(0);
}

// The box has checked a percentage that it holds; an empty one is none.
bool AsignarImpuesto::grabar(const db::Record& /*valores*/) {
  // The optional is tested first, so an empty box returns false without a call to the server, and
  // it is dereferenced only when it holds an amount. The tax code is taken back from the front of
  // the chosen item, where itemsDe put it in loaded.
  const auto porcentaje = montoDe(porcentaje_);
  return porcentaje && informarResultado(datos::asignarImpuesto(
                           sesion(), vendedor_, primerapalabra(impuesto_.text()), *porcentaje));
}

}  // namespace quimbara
