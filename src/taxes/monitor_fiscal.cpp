/*
 * Shows sales and prizes summed by seller and date. The first load asks with null dates and so
 * lists every date, and the button then asks for the range in the two boxes. Both paths replace
 * the whole grid.
 */
#include "taxes/monitor_fiscal.h"

#include "taxes/datos.h"

namespace quimbara {

MonitorFiscal::MonitorFiscal(Sesion& sesion)
    : Ventana(sesion, "Form36", "Monitor Fiscal - SENIAT") {
  // Columns are matched by name here, so their order need not follow that of the query, which
  // gives the date first.
  lista_.minRows(16).columns({{"vendedor", "Vendedor", 1100},
                              {"nombre_vend", "Nombre", 3200},
                              {"descripcion_alcaldia", "Alcaldía", 2800},
                              {"fecha", "Fecha", 1400},
                              {"total_venta", "Ventas", 1700, ui::Column::Money},
                              {"premios", "Premios", 1700, ui::Column::Money}});
  ui::Button& boton = button("Consultar", "Consultar", [this] { consultar(); }).primary();
  setContent(ui::column({ui::row({desde_, hasta_, boton, ui::stretch()}), ui::grow(lista_)}),
             {closeButton("Salir", "Regresar")});
  closeOnEscape();
}

void MonitorFiscal::loaded() {
  // The server's date, so a wrong clock on the workstation does not matter.
  const QDate hoy = sesion().fechaservidor().fecha();
  desde_.setDate(hoy);
  hasta_.setDate(hoy);
  // The boxes already say today, but they limit nothing until the button is pressed.
  lista_.setRows(datos::saldosFiscales(sesion(), {}, {}));
}

void MonitorFiscal::consultar() {
  lista_.setRows(datos::saldosFiscales(sesion(), desde_.date(), hasta_.date()));
}

}  // namespace quimbara
