/*
 * Reports sales still without a result over a period, for one seller or for all of them.
 */
#include "reports/operational/reporte_no_premiadas.h"

#include "output/paginas_operativas.h"
#include "reports/operational/datos.h"

namespace quimbara {

ReporteNoPremiadas::ReporteNoPremiadas(Sesion& sesion)
    : ReporteDeUnPeriodo(sesion, "Reporte_no_premiado", "Reporte de Loterias No Premiadas") {
  componer(ui::form({fechas(), vendedor_, todos_}));
}

void ReporteNoPremiadas::loaded() {
  ReporteDeUnPeriodo::loaded();
  ofrecerVendedores(vendedor_, sesion());
}

void ReporteNoPremiadas::generar() {
  // The box wins over a seller already picked. An empty code asks for all sellers, and the heading
  // goes by the code, so leaving the field blank reads the same as ticking the box.
  const QString codigo = todos_.isChecked() ? "" : primerapalabra(vendedor_.text());
  reportar(datos::ventasSinResultado(sesion(), desde_.date(), hasta_.date(), codigo),
           html::reportenopremiadas,
           "Vendedor: " + (codigo.isEmpty() ? "< TODOS LOS VENDEDORES >" : vendedor_.text()),
           periodo(), AreaTicket::Ocultar);
}

}  // namespace quimbara
