/*
 * Shows the sales of one animal in two linked grids, sellers and ticket lines. Both sets arrive
 * complete through the constructor, so choosing another seller only filters in memory and makes no
 * query. The seller's code joins them.
 */
#include "monitoring/detalle_riesgo.h"

namespace quimbara {

DetalleRiesgo::DetalleRiesgo(Sesion& sesion, const QString& loteria, const QString& animal,
                             datos::VentasDeAnimal ventas)
    : Ventana(sesion, "detalle_monitor", loteria), ventas_(std::move(ventas)) {
  // Serves the click, the change of row and the Return key alike. It rebuilds the whole list, so
  // running twice for one seller gives the same lines.
  const auto listar = [this](const db::Record& vendedor) { listarLineas(vendedor); };
  vendedores_.minRows(14).onClick(listar).onRowChanged(listar).columns(
      {{"vendedor", "Vendedor", 2500}, {"venta", "Monto Vendido Bs.", 2000, ui::Column::Money}});
  lineas_.minChars(58).columns({{"hora_venta", "Hora", 900},
                                {"usuario", "Usuario", 900},
                                {"nroticket", "Ticket", 1300},
                                {"monto_normal", "Jugado Bs.", 1000, ui::Column::Money},
                                {"premio", "Premio", 1000, ui::Column::Money}});
  setContent(ui::column({label("Label1", animal).role("heading"),
                         ui::grow(ui::row({vendedores_, ui::grow(lineas_)}))}),
             {closeButton("Command2", "Regresar")});
  onKey(vendedores_, Qt::Key_Return, vendedores_.withCurrent(listar));
  closeOnEscape();
}

void DetalleRiesgo::loaded() {
  QHash<QString, QString> nombres;
  for (const db::Record& vendedor : sesion().rs_vendedores) {
    nombres[vendedor["codvendedor"].text()] = vendedor["nombre_vend"].text();
  }
  // The grid has no column for "codigo"; it is carried along for listarLineas() to compare.
  db::Recordset filas({"codigo", "vendedor", "venta"});
  for (const db::Record& fila : ventas_.vendedores) {
    const QString codigo = fila["codvendedor"].text();
    // A code missing from the sellers' list gets an empty name, so 07 would show as "07 - ".
    filas.append({codigo, QString(codigo + " - " + nombres.value(codigo)), fila["venta"]});
  }
  vendedores_.setRows(filas);
}

void DetalleRiesgo::listarLineas(const db::Record& vendedor) {
  // Takes the source's columns, so that the values copied from each line fall under the right
  // names.
  db::Recordset suyas(ventas_.lineas.columns());
  for (const db::Record& linea : ventas_.lineas) {
    if (linea["vendedor"].text() == vendedor["codigo"].text()) suyas.append(linea.values());
  }
  lineas_.setRows(suyas);
}

}  // namespace quimbara
