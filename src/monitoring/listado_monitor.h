#pragma once

#include "platform/db/recordset.h"

namespace quimbara {

// The text of an on-line monitor: its lines, and the sum of the amounts.
struct ListadoMonitor {
  QStringList lineas;
  Decimal total;
};

// Lays the rows of monitoronline out, so many to a line.
ListadoMonitor listadoDeMonitor(const db::Recordset& filas, int columnas);

// A "," before every third character, counted from the right.
QString separarmiles(const QString& valor);

}  // namespace quimbara
