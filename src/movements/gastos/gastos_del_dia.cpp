/*
 * Shows one seller's expenses of a date and lets them be added, modified or deleted. Rows reach
 * the grid only through mostrar, which keeps the buttons in step with them. They come from releer,
 * which runs on activation and when a date is committed, or from a deletion, which brings back the
 * remaining ones itself.
 */
#include "movements/gastos/datos.h"
#include "movements/gastos/gastos.h"

namespace quimbara {

// The two button initializers use gastos_, so it must stay declared before them in the class:
// members are initialized in the order of declaration.
GastosDelDia::GastosDelDia(Sesion& sesion, const QString& vendedor)
    : Ventana(sesion, "menugastos", "Gastos del dia"),
      vendedor_(vendedor),
      modificar_(button("Command1", "&Modificar", gastos_.withCurrent([this](const auto& gasto) {
        editar({Modo::Modificar, gasto});
      }))),
      eliminar_(button("Command2", "&Eliminar",
                       gastos_.withCurrent([this](const auto& gasto) { eliminar(gasto); }))) {
  fecha_.onCommitted([this] { releer(); });
  gastos_.columns({{"nrogasto", "Nro. Gasto ", 3000},
                   {"descri_gasto", "Descripción", 3000},
                   {"monto_gasto", "Monto Bs.", 3000, ui::Column::Number}});
  setContent(
      ui::column({ui::row({label("Label7", vendedor).role("heading"), ui::stretch(), fecha_}),
                  "Gastos de hoy", ui::grow(gastos_), saldos()}),
      {button("Grabar", "&Incluir", [this] { editar({Modo::Agregar}); }).primary(), modificar_,
       eliminar_, button("Command4", "Ver Line-Up", [this] { abrir("Form30"); }).hidden(),
       closeButton("Command3", "&Salir")});
  closeOnEscape();
}

// Hidden: this window keeps no balances.
QWidget& GastosDelDia::saldos() {
  QWidget& marco = ui::group("Resumen de Saldos del Vendedor",
                             ui::row({"Total Prestamos", label("tprestamos"), "Saldo Prestamos",
                                      label("msaldo"), "Saldo Loteria", label("sloteria")}),
                             "Frame1");
  marco.hide();
  return marco;
}

void GastosDelDia::activated() {
  // Each activation goes back to the server's current date, whatever date was picked before.
  fecha_.setDate(sesion().fechaservidor().fecha());
  releer();
}

void GastosDelDia::releer() {
  mostrar({});  // a failed call must not leave the expenses of another date under this one
  mostrar(datos::gastosDelDia(sesion(), primerapalabra(vendedor_), fecha_.date()));
}

void GastosDelDia::mostrar(const db::Recordset& gastos) {
  gastos_.setRows(gastos);
  // Modifying and deleting need a current row, so both are off while the grid is empty.
  modificar_.setEnabled(!gastos.isEmpty());
  eliminar_.setEnabled(!gastos.isEmpty());
}

// Serves both adding and modifying: the mode in the Edicion tells them apart, and only modifying
// brings a record along.
void GastosDelDia::editar(const Edicion& edicion) {
  crear<EditorGasto>(vendedor_, edicion).presentModal();
}

void GastosDelDia::eliminar(const db::Record& gasto) {
  const QString numero = gasto["nrogasto"].text().trimmed();
  // Any answer but yes leaves before the database is touched, with the grid as it was.
  if (!ui::ask("Desea en realidad eliminar el Documento " + numero + u'?', ui::Icon::Critical,
               kAtencion)) {
    return;
  }
  const db::Result resultado = datos::eliminarGasto(sesion(), primerapalabra(vendedor_), gasto);
  // The rows of the answer are shown before the outcome is told, and also when the deletion
  // failed, so no second reading is made.
  mostrar(resultado.rows());
  informar(resultado.succeeded() ? "Registro Eliminado con Exito!" : kProblema);
}

}  // namespace quimbara
