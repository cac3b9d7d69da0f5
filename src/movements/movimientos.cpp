/*
 * Shows one seller's movements of one date and opens the editor to add or modify them. The
 * constructor wires the controls, loaded() sets the date and activated() reads the rows, so what
 * was saved elsewhere appears when the window is activated again. A reading and a deletion both
 * end in mostrar() and mostrarTotales(), which fill the grid and the hidden totals from the result
 * of the call. The generation fixed at construction decides the window's name, its titles and how
 * amounts are shown.
 */
#include "movements/movimientos.h"

#include "movements/datos.h"
#include "movements/editor_movimiento.h"
#include "movements/lineup_abierto.h"

namespace quimbara {
namespace {

const ui::Column kColumnaNumero{"nromov", "Descripcion ", 3000};
const ui::Column kColumnaTipo{"descri_mov", "Tipo", 3000};

}  // namespace

MovimientosDeVendedor::MovimientosDeVendedor(Sesion& sesion, Generacion generacion,
                                             const db::Record& vendedor)
    : Ventana(sesion, generacion == Generacion::Actual ? "Form50" : "Form27",
              generacion == Generacion::Actual ? "Movimientos" : "Form27"),
      generacion_(generacion) {
  // With an empty record the heading stays blank, and so does codigo(), until elegirVendedor() is
  // called.
  if (!vendedor.isEmpty()) elegirVendedor(itemDe(vendedor, "codvendedor", "nombre_vend"));
  // A committed date lists the amounts as Number in both generations, while an activation of the
  // current one lists them as Money.
  fecha_.onCommitted(
      [this] { proteger({.conNumero = false}, [this] { listar(ui::Column::Number); }); });
  modificar_.onClick(lista_.withCurrent([this](const db::Record& fila) {
    editar({Modo::Modificar, fila});
  }));
  if (esActual()) {
    eliminar_.onClick(lista_.withCurrent([this](const db::Record& fila) { eliminar(fila); }));
  }
  button("Command4", "Ver Line-Up", {});  // like "Eliminar", never shown
  setContent(ui::column({ui::row({vendedor_, ui::stretch(), fecha_}), "Movimientos de hoy",
                         ui::grow(lista_), resumenOculto()}),
             {button("Grabar", "&Incluir", [this] { editar({Modo::Agregar}); }).primary(),
              modificar_, closeButton("Command3", "&Salir")});
  lista_.setFocus();
  closeOnEscape();
}

// The group is hidden, yet its labels must exist: mostrarTotales() writes to them after each
// reading.
QWidget& MovimientosDeVendedor::resumenOculto() {
  QWidget& resumen = ui::group("Resumen de Saldos del Vendedor",
                               ui::table({{label("Label1", "Total Prestamos"), prestamos_},
                                          {label("Label2", "Saldo Prestamos"), saldoPrestamos_},
                                          {label("Label4", "Saldo Loteria"), saldoLoteria_}}),
                               "Frame1");
  resumen.hide();
  return resumen;
}

void MovimientosDeVendedor::elegirVendedor(const QString& vendedor) {
  // codigo() is the first word of this label, so the text has to begin with the seller's code.
  vendedor_.setText(vendedor);
  if (esActual()) setWindowTitle("Movimientos en la cuenta de " + vendedor);
}

// Only the older line-up lends its date; from the current one this always opens on today.
void MovimientosDeVendedor::loaded() {
  const LineupAbierto* antiguo = LineupAbierto::de(Generacion::Antigua);
  // Without an open older line-up the day is the server's, so a wrong clock on this machine does
  // not matter.
  fecha_.setDate(antiguo ? antiguo->fechaMostrada() : sesion().fechaservidor().fecha());
}

void MovimientosDeVendedor::activated() {
  listar(esActual() ? ui::Column::Money : ui::Column::Number);
}

void MovimientosDeVendedor::listar(ui::Column::Format formato) {
  const QList<ui::Column> columnas{kColumnaNumero,
                                   kColumnaTipo,
                                   {"monto_mov", "Monto Bs.", 1500, formato},
                                   {"hora_mov", "Hora", 1500}};
  mostrar({}, columnas);  // a failed call must not leave another seller's rows under this name
  const db::Result dia = datos::movimientosDelDia(sesion(), codigo(), fecha_.date());
  mostrar(dia.rows(), columnas);
  mostrarTotales(dia.outputs, esActual() ? 2 : 0);
}

void MovimientosDeVendedor::mostrar(const db::Recordset& movimientos,
                                    const QList<ui::Column>& columnas) {
  lista_.columns(columnas).setRows(movimientos);
  // Both buttons act on the current row, so they are disabled while there is none.
  modificar_.setEnabled(!movimientos.isEmpty());
  eliminar_.setEnabled(!movimientos.isEmpty());
}

void MovimientosDeVendedor::mostrarTotales(const db::Record& totales, int decimales) {
  // Each total is rounded before the subtraction, so the balance agrees with the figures as
  // rounded. With no decimals, 100.4 less 50.6 becomes 100 - 51 = 49, not the 50 that rounding
  // 49.8 would give.
  const auto total = [&](const char* cual) { return totales[cual].decimal().rounded(decimales); };
  prestamos_.setText(total("totprestamo").general());
  saldoPrestamos_.setText((total("totprestamo") - total("totpagocuota")).general());
  saldoLoteria_.setText(total("msaldoloteria").grouped());
}

void MovimientosDeVendedor::editar(const Edicion& edicion) {
  // The editor receives the whole "code - name" text, not the code alone.
  crear<EditorMovimiento>(generacion_, vendedor_.text(), edicion).presentModal();
}

void MovimientosDeVendedor::eliminar(const db::Record& movimiento) {
  const QString numero = movimiento["nromov"].text().trimmed();
  if (!ui::ask("Desea en realidad eliminar el Documento " + numero + "?", ui::Icon::Critical,
               kAtencion)) {
    return;
  }
  // The date comes from the row, not from the date box. The call also returns the rows and totals
  // to show, so no second reading is needed.
  const db::Result dia =
      datos::eliminarMovimiento(sesion(), codigo(), movimiento["fecha_mov"].date(), numero);
  mostrar(dia.rows(),
          {kColumnaNumero, kColumnaTipo, {"monto_mov", "Monto Bs.", 3000, ui::Column::Number}});
  mostrarTotales(dia.outputs, 0);
  informar(dia.succeeded() ? "Registro Eliminado con Exito!" : kProblema);
}

}  // namespace quimbara
