/*
 * Reports attendance on one date: a single query brings two sets of rows, and the page is composed
 * from both.
 */
#include "reports/operational/reporte_asistencias.h"

#include "output/paginas_operativas.h"
#include "reports/operational/datos.h"

namespace quimbara {

ReporteAsistencias::ReporteAsistencias(Sesion& sesion)
    : ReporteDeUnDia(sesion, "Form56", "Reporte de Asistencias", "Fecha") {
  componer(ui::form({fecha_}));
}

void ReporteAsistencias::generar() {
  // Set 0 goes through reportar as the main rows; set 1 reaches the page through the lambda, which
  // borrows this local result.
  const db::Result asistencias = datos::asistencias(sesion(), fecha_.date());
  reportar(
      asistencias.rows(0),
      [&](const db::Recordset& aperturas, const html::Rotulos& rotulos) {
        return html::htmlrptasistencias(aperturas, asistencias.rows(1), rotulos);
      },
      "Fecha: " + dateText(fecha_.date()));
}

}  // namespace quimbara
