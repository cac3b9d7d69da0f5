/*
 * Reports the active connections. There is nothing to choose, so the window shows just a label and
 * generar queries with the session alone.
 */
#include "reports/operational/reporte_conexiones.h"

#include "output/paginas_operativas.h"
#include "reports/operational/datos.h"

namespace quimbara {

ReporteConexiones::ReporteConexiones(Sesion& sesion)
    : Criterios(sesion, "Form49", "Reporte de Conexiones") {
  formaDeError({.conNumero = false});
  componer(
      label("Label1", "Reporte para Auditar las Conexiones Activas de las Taquillas por Vendedor"));
  generarConEnter();
}

void ReporteConexiones::generar() {
  // Read once, so that the date and the hour in the heading belong to the same moment.
  const FechaServidor ahora = sesion().fechaservidor();
  reportar(
      datos::conexiones(sesion()), html::htmlrptconexiones,
      "Reporte de Conexiones Fecha: " + ahora.fecha_servidor() + " Hora: " + ahora.hora_servidor());
}

}  // namespace quimbara
