#pragma once

#include "core/ventana.h"

namespace quimbara {

inline const QString kErrorDeParametros = kBackOffice + " *** ERROR DE PARAMETROS";

// A ticket's text, line by line. It is shown modally.
class VentanaTicket : public Ventana {
 public:
  VentanaTicket(Sesion& sesion, const QStringList& lineas);
};

// Whose tickets the report windows look up: the sales report's choice or, while that is closed,
// the one it would open with.
VentaConsultada ventaEnConsulta(Sesion& sesion);

// Whether the ticket has plays; when not, it says that there is no such ticket.
bool exigirTicket(const db::Recordset& jugadas);

}  // namespace quimbara
