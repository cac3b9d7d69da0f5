/*
 * Reports the usage log between two dates for one operator or for all. The operators are read from
 * the server when the window loads, and generar hands the rows to the page if there are any.
 */
#include "reports/operational/reporte_bitacora.h"

#include "core/datos.h"
#include "output/paginas_operativas.h"
#include "reports/operational/datos.h"

namespace quimbara {

ReporteBitacora::ReporteBitacora(Sesion& sesion)
    : ReporteDeUnPeriodo(sesion, "bitacora", "Reporte de Bitacora") {
  formaDeError({.conNumero = false, .tituloSinConexion = "Quimbara 2015 - PUNTO DE VENTA"});
  desde_.setDate(QDate::currentDate().addDays(-1));  // until the server gives its date
  // Stands first because loaded adds the operators after it instead of replacing the list.
  operador_.options({"@@@@@ - Todos"});
  componer(ui::form({fechas(), operador_}));
}

void ReporteBitacora::loaded() {
  operador_.addItems(itemsDe(datos::operadores(sesion()), "operador", "nombreope"));
  ReporteDeUnPeriodo::loaded();
}

void ReporteBitacora::generar() {
  const db::Recordset filas =
      datos::bitacora(sesion(), desde_.date(), hasta_.date(), primerapalabra(operador_.text()));
  // Without rows it ends here, and no report is made.
  if (!hayDatos(filas, "Quimbara 2015 - BACK OFFICE")) return;
  reportar(filas, html::htmlrptbitacora, "Usuario: " + operador_.text(), periodo());
}

}  // namespace quimbara
