#pragma once

#include "core/sesion.h"

namespace quimbara::datos {

// What identifies a ticket at the payment desk.
struct TicketPorPagar {
  QString vendedor;
  QString numero;
  QString serial;
};

// Whether it can be paid, with its date, time, state and prize.
db::Result verificarPagoDeTicket(Sesion& sesion, const TicketPorPagar& ticket);
// Pays it when its prize is still the one shown. Gives the return code, 0 when this call paid it.
int registrarPagoDeTicket(Sesion& sesion, const TicketPorPagar& ticket, Decimal mostrado);

}  // namespace quimbara::datos
