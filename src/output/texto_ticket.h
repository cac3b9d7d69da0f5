#pragma once

#include <QStringList>

#include "platform/db/recordset.h"

namespace quimbara {

// What differs between the windows that show a ticket.
struct FormaDeTicket {
  QStringList cabecera;  // the lines between the house's and the user's
  // Where names are looked up first; then come those that the line carries, and last its codes.
  db::Recordset loterias;
  db::Recordset detalles;
  bool montosLlanos = false;  // 1000.5 in place of 1.000,50
};

// Where a ticket's text writes a play's number: from which column of which line, as which text (a
// special play's with its detail, "*23  Ari"), and the play's lottery.
struct NumeroEnTexto {
  int linea;
  int columna;
  QString texto;
  QString loteria;
};

struct TicketEscrito {
  QStringList lineas;
  QList<NumeroEnTexto> numeros;
};

// A ticket in the 40 columns of a sales point's printer, from its rows, of which there is at least
// one.
TicketEscrito escribirTicket(const db::Recordset& jugadas, const FormaDeTicket& forma);
inline QStringList textoDeTicket(const db::Recordset& jugadas, const FormaDeTicket& forma) {
  return escribirTicket(jugadas, forma).lineas;
}

// A special play's number with its detail, as that text writes it: "*23  Ari".
QString conDetalle(const QString& numero, const QString& detalle);

}  // namespace quimbara
