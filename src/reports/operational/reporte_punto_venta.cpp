/*
 * Runs a sales report over a range of dates: either the tickets of one seller, filtered by state,
 * or sales totals by sales point or by group. generar() chooses between them from the two check
 * boxes. From loaded() until closing() the session also holds a function that reads this window's
 * seller and start date each time it is called.
 */
#include "reports/operational/reporte_punto_venta.h"

#include "output/datos_ticket.h"
#include "output/paginas_operativas.h"
#include "reports/operational/datos.h"

namespace quimbara {

ReportePuntoVenta::ReportePuntoVenta(Sesion& sesion)
    : ReporteDeUnPeriodo(sesion, "Form23", "Reporte de VENTAS DE TAQUILLA") {
  estado_.options({"0.- Todos", "1.- Anulados", "2.- Por Pagar", "3.- Pagados"});
  totales_.onClick([this] {
    // Ticking the totals empties the seller box; a seller picked afterwards is still passed on.
    if (totales_.isChecked()) vendedor_.setText({});
  });
  componer(ui::form({fechas(), vendedor_, estado_, totales_, porGrupo_}));
}

void ReportePuntoVenta::loaded() {
  sesion().ventaConsultada = [this] { return VentaConsultada{vendedor_.text(), desde_.date()}; };
  ofrecerVendedores(vendedor_, sesion());
  vendedor_.setText(vendedor_.itemText(0));
  ReporteDeUnPeriodo::loaded();
}

// The stored function captures this window, so it must be dropped before the window goes away.
void ReportePuntoVenta::closing() { sesion().ventaConsultada = {}; }

void ReportePuntoVenta::generar() {
  if (totales_.isChecked() || porGrupo_.isChecked()) return reportetotales();
  reportarTickets();
}

void ReportePuntoVenta::reportarTickets() {
  const QString codigo = primerapalabra(vendedor_.text());
  if (codigo.isEmpty()) {
    return rechazar("Debera Seleccionar un Vendedor o la Opcion TODOS LOS VENDEDORES",
                    kBackOffice + " *** ERROR DE PARAMETROS");
  }
  // The leading digit is the filter: "2.- Por Pagar" gives 2, and a blank box counts as 0.
  const QString estado = estado_.text().isEmpty() ? "0" : estado_.text().left(1).trimmed();
  reportar(
      datos::ticketsDePuntoDeVenta(sesion(), desde_.date(), hasta_.date(), codigo, estado),
      [&](const db::Recordset& filas, const html::Rotulos& rotulos) {
        return html::reportepuntoventa(filas, rotulos, estado == u"1");
      },
      "Vendedor: " + vendedor_.text(), periodo(), AreaTicket::Mostrar);
}

// The box names a seller when the plain totals are ticked, and otherwise a group.
void ReportePuntoVenta::reportetotales() {
  const QString codigo = primerapalabra(vendedor_.text());
  // With both boxes ticked the code still counts as a seller and the group is a null value; it is
  // a group only when porGrupo_ is ticked alone.
  const QString vendedor = totales_.isChecked() ? codigo : "";
  const db::Value grupo = totales_.isChecked() ? db::Value() : codigo;
  reportar(
      porGrupo_.isChecked()
          ? datos::totalesPorGrupoDeVenta(sesion(), desde_.date(), hasta_.date(), vendedor, grupo)
          : datos::totalesPorPuntoDeVenta(sesion(), desde_.date(), hasta_.date(), vendedor),
      [this](const db::Recordset& filas, const html::Rotulos& rotulos) {
        return html::reportetotalesventa(filas, rotulos, sesion().fechaservidor());
      },
      "Vendedor: " + vendedor_.text(), periodo());
}

}  // namespace quimbara
