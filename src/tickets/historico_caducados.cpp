/*
 * Reports one seller's expired tickets by state, and his sales totals over the same dates. Each
 * report reads its own rows and hands them, with the function that writes its page, to mostrar,
 * which adds the shared headings. The seller's code is taken from the front of the combo's text in
 * both.
 */
#include "output/datos_ticket.h"
#include "output/paginas_operativas.h"
#include "output/paginas_tickets.h"
#include "output/ventana_ticket.h"
#include "tickets/caducados.h"
#include "tickets/datos.h"

namespace quimbara {

HistoricoDeCaducados::HistoricoDeCaducados(Sesion& sesion)
    : CriteriosConFechas(sesion, "caducados", "Historico de Tickets Caducados") {
  formaDeError({.conNumero = false});
  // Yesterday by the workstation's clock, not the server's.
  desde_.labelNamed("Label1").setDate(QDate::currentDate().addDays(-1));
  hasta_.labelNamed("Label2");
  estado_.options({"0.- Todos", "1.- Anulados", "2.- Por Pagar", "3.- Pagados"});
  bordes_.setChecked(false);
  componer(
      ui::column({ui::form({vendedor_, fechas()}), ui::group({}, ui::form({estado_}), "Frame1")}));
}

void HistoricoDeCaducados::loaded() {
  // Uses the list the session already holds instead of reading the sellers again.
  vendedor_.options(itemsDe(sesion().rs_vendedores, "codvendedor", "nombre_vend"))
      .setCurrentIndex(0);
  CriteriosConFechas::loaded();
}

void HistoricoDeCaducados::generar() {
  // The item starts with the seller's code, so five blanks at the front count as no choice.
  if (isBlank(vendedor_.text().left(5))) {
    return rechazar("Debera Seleccionar un Vendedor o la Opcion TODOS LOS VENDEDORES",
                    kErrorDeParametros);
  }
  const QString estado = isBlank(estado_.text()) ? "0" : estado_.text().trimmed().left(1);
  mostrar(datos::hcaduca(sesion(), estado, desde_.date(), hasta_.date(),
                         primerapalabra(vendedor_.text())),
          html::reportecaducados, AreaTicket::Mostrar);
}

void HistoricoDeCaducados::reportetotales() {
  // The totals page also needs the server's time, which reportar's usual two arguments do not
  // carry, so the lambda adds it.
  const auto escritor = [this](const db::Recordset& filas, const html::Rotulos& titulos) {
    return html::reportetotalesventa(filas, titulos, sesion().fechaservidor());
  };
  mostrar(datos::totalesPorPuntoDeVenta(sesion(), desde_.date(), hasta_.date(),
                                        primerapalabra(vendedor_.text())),
          escritor, AreaTicket::SinCambio);
}

// The title names the seller as the combo shows him, and the dates are those in the boxes at this
// moment, the same that the query has just used.
void HistoricoDeCaducados::mostrar(const db::Recordset& filas, const Escritor& escritor,
                                   AreaTicket area) {
  reportar(
      filas, escritor, "Vendedor: " + vendedor_.text(),
      "Fecha Desde: " + dateText(desde_.date()) + "            Hasta: " + dateText(hasta_.date()),
      area);
}

}  // namespace quimbara
