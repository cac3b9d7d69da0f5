/*
 * Reports the sellers' line-up of one date, with the operator's name in the heading.
 */
#include "reports/operational/reporte_lineup.h"

#include "lineup/datos.h"
#include "lineup/fecha_futura.h"
#include "output/paginas_operativas.h"

namespace quimbara {

ReporteLineup::ReporteLineup(Sesion& sesion)
    : ReporteDeUnDia(sesion, "Form42", "Reporte de Line - Up de Vendedores", "Fecha") {
  regresar_.setObjectName("XPButton3");
  componer(ui::form({fecha_}));
}

void ReporteLineup::generar() {
  const QDate fecha = fecha_.date();
  // The chosen date is checked against the server's, and a refusal ends here, before the query.
  if (!confirmarFechaFutura(fecha, sesion().fechaservidor().fecha())) return;
  reportar(datos::lineup(sesion(), fecha, /*segundos=*/0), html::htmlrptlineup,
           sesion().nombre_operador, "Fecha Desde : " + dateText(fecha));
}

}  // namespace quimbara
