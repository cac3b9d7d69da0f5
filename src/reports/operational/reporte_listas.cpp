/*
 * Reports the amounts played per number for a date, lottery and seller. The seller's limit is
 * looked up as the user leaves either field that it depends on, and generar copies it from the
 * label into the heading.
 */
#include "reports/operational/reporte_listas.h"

#include "output/paginas_operativas.h"
#include "reports/operational/datos.h"

namespace quimbara {

ReporteListas::ReporteListas(Sesion& sesion)
    : ReporteDeUnDia(sesion, "Form40", "Reporte de Listas", "Desde") {
  // The one play on offer is chosen from the start; generar takes its leading "2" as the code.
  jugada_.options({"2 - Terminales"}).setText(jugada_.itemText(0));
  // The limit belongs to a seller and a lottery together, so leaving either field looks it up
  // again.
  vendedor_.onLeave([this] { mostrarCupo(); });
  loteria_.onLeave([this] { mostrarCupo(); });
  componer(ui::form({fecha_, ui::row({ui::grow(vendedor_), cupo_}), loteria_, jugada_}));
}

void ReporteListas::loaded() {
  ReporteDeUnDia::loaded();
  ofrecerVendedores(vendedor_, sesion());
  ofrecerLoterias(loteria_, sesion());
}

void ReporteListas::mostrarCupo() {
  // A code shorter than five characters is followed by part of the name.
  const QString codigo = primerapalabra(vendedor_.text()).left(5);
  cupo_.setText(datos::cupoDeTerminales(sesion(), codigo, loteria_.text().left(3)).money());
}

void ReporteListas::generar() {
  const QString vendedor = vendedor_.text();
  // Built before the call because the query and the page both read from it.
  const html::RotulosDeLista lista{"Tipo de Jugada: " + trimmedRight(jugada_.text()),
                                   jugada_.text().left(1), "Fecha: " + dateText(fecha_.date())};
  // With no seller the first heading is left empty, since there is no name or limit to show.
  reportar(
      datos::listaDeNumeros(sesion(), fecha_.date(), lista.titulo4, primerapalabra(loteria_.text()),
                            primerapalabra(vendedor)),
      [&](const db::Recordset& filas, const html::Rotulos& rotulos) {
        return html::htmlrptlistas(filas, rotulos, lista);
      },
      vendedor.isEmpty() ? QString()
                         : "Vendedor: " + trimmedRight(vendedor) + " Cupo Bs.: " + cupo_.text(),
      "Para la Loteria: " + trimmedRight(loteria_.text()));
}

}  // namespace quimbara
