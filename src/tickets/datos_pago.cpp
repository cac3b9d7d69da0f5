/*
 * Checks and pays a ticket through one procedure, told apart by a mode: "0" only checks, "1" pays.
 * Sharing the private call keeps the ticket's identification the same in both steps.
 */
#include "tickets/datos_pago.h"

namespace quimbara::datos {
namespace {

// The prize shown stays null in a check, which has none to compare yet.
db::Result pagaticketnew(Sesion& sesion, const TicketPorPagar& ticket, const char* modo,
                         const db::Value& mostrado = {}) {
  return sesion.procedimiento("PAGATICKETnew")
      .with(ticket.serial, ticket.vendedor, sesion.codigo_operador, modo, ticket.numero, mostrado)
      .run();
}

}  // namespace

db::Result verificarPagoDeTicket(Sesion& sesion, const TicketPorPagar& ticket) {
  return pagaticketnew(sesion, ticket, "0");
}

int registrarPagoDeTicket(Sesion& sesion, const TicketPorPagar& ticket, Decimal mostrado) {
  return pagaticketnew(sesion, ticket, "1", mostrado).returnValue;
}

}  // namespace quimbara::datos
