/*
 * Reports the prizes of one number on a date. The lottery and the number are required, while
 * seller, special play and play may stay empty. The plays on offer depend on the special play, so
 * ofrecerJugadas rebuilds their list when that field takes the focus.
 */
#include "reports/operational/reporte_premios_numero.h"

#include "core/datos.h"
#include "output/paginas_operativas.h"
#include "reports/operational/datos.h"

namespace quimbara {

ReportePremiosNumero::ReportePremiosNumero(Sesion& sesion)
    : ReporteDeUnDia(sesion, "rpn", "Reporte de Premios por Número", "Fecha:") {
  const QString premiacion = "14 . - Premiación";
  // The caption doubles as the name of the permission, so changing it changes what is asked for.
  // The lambda keeps its own copy, as the local is gone by the time of a click.
  ui::Button& catalogo = button("XPButton1", premiacion, [=, this] {
    if (exigirPermiso(premiacion)) abrir("Form38");
  });
  jugada_.onFocus([this] { ofrecerJugadas(); });
  setContent(ui::form({fecha_, vendedor_, loteria_, especial_, jugada_, numero_, bordes_}),
             {catalogo, ui::stretch(), generar_, regresar_});
  setMinimumWidth(480);
}

void ReportePremiosNumero::loaded() {
  ReporteDeUnDia::loaded();
  ofrecerVendedores(vendedor_, sesion());
  ofrecerLoterias(loteria_, sesion());
  especial_.options(itemsDe(datos::jugadasEspeciales(sesion()), "especial", "desc_espec"));
}

void ReportePremiosNumero::ofrecerJugadas() {
  QStringList jugadas;
  for (const db::Record& detalle : datos::detallesParaReporte(sesion())) {
    // With no special play chosen, the code compared is that of an empty text.
    if (sameCode(detalle["especial"].text(), primerapalabra(especial_.text()))) {
      jugadas << itemDe(detalle, "jugada", "desc_jugada");
    }
  }
  const QString elegida = jugada_.text();
  // A play that is still offered stays chosen; otherwise the first takes its place, or an empty
  // text when the list has none.
  jugada_.options(jugadas).setText(jugadas.contains(elegida) ? elegida : jugadas.value(0));
}

void ReportePremiosNumero::generar() {
  // Both checks come before the query and put the focus on the field to fill in.
  if (loteria_.text().isEmpty()) {
    rechazar("Debe seleccionar una loteria!");
    return loteria_.setFocus();
  }
  if (numero_.text().isEmpty()) {
    rechazar("Debe teclear un número!");
    return numero_.setFocus();
  }
  // The boxes show a code followed by a description, and the query takes the code; the number is
  // passed as typed.
  const datos::NumeroBuscado buscado{.loteria = primerapalabra(loteria_.text()),
                                     .numero = numero_.text(),
                                     .especial = primerapalabra(especial_.text()),
                                     .jugada = primerapalabra(jugada_.text())};
  reportar(
      datos::premiosPorNumero(sesion(), buscado, fecha_.date(), primerapalabra(vendedor_.text())),
      html::htmlrptpremionumero,
      "Reporte de Premios por El Número: " + buscado.numero +
          " De la Fecha: " + dateText(fecha_.date()),
      sorteo());
}

QString ReportePremiosNumero::sorteo() const {
  QString linea = "Loteria: " + loteria_.text();
  // The optional parts are named only when chosen, so the heading has no empty labels.
  if (!especial_.text().isEmpty()) linea += " Especial: " + especial_.text();
  if (!jugada_.text().isEmpty()) linea += " Jugada: " + jugada_.text();
  return linea;
}

}  // namespace quimbara
