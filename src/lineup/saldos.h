#pragma once

#include "movements/movimiento.h"
#include "platform/db/recordset.h"

namespace quimbara {

// The sellers' rows followed by their TOTAL row; no rows stay no rows.
db::Recordset totalizar_lineup(db::Recordset vendedores);

// A result whose every field is a text of limited width.
struct LineupDeTextos {
  db::Recordset filas;
  QList<int> anchos;  // by position
};
LineupDeTextos crear_lineup();

}  // namespace quimbara
