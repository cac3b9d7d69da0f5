/*
 * Lists the sellers and opens the window of the day's expenses for the current one, from the
 * Gastos button or with Return in the grid.
 */
#include "movements/gastos/gastos.h"

namespace quimbara {

SelectorGastos::SelectorGastos(Sesion& sesion)
    : Ventana(sesion, "mastergastos", "Actualizaciòn de Informaciòn de Gastos") {
  const auto verGastos = vendedores_.withCurrent([this](const db::Record& vendedor) {
    crear<GastosDelDia>(itemDe(vendedor, "codvendedor", "nombre_vend")).present();
  });
  vendedores_.minRows(14).minChars(52).columns(
      {{"codvendedor", "Código", 900}, {"nombre_vend", "Descripción", 3000}});
  setContent(
      ui::column({"Seleccione un Vendedor y pulse el boton GASTOS", ui::grow(vendedores_)}),
      {button("Command1", "Gastos", verGastos).primary(), closeButton("XPButton3", "Regresar")});
  onKey(vendedores_, Qt::Key_Return, verGastos);
  closeOnEscape();
}

void SelectorGastos::activated() {
  // The grid is refilled at each activation, and the row that was current is handed back so that
  // the place is kept.
  vendedores_.setRows(sesion().rs_vendedores, vendedores_.currentRow());
}

}  // namespace quimbara
