#pragma once

#include "core/formas/editor.h"

namespace quimbara::datos {

// The records of this file have the columns nrogasto, fecha_gasto, descri_gasto, monto_gasto and
// observa_gasto.
db::Recordset gastosDelDia(Sesion& sesion, const QString& vendedor, QDate fecha);
bool grabarGasto(Sesion& sesion, Modo modo, const QString& vendedor, const db::Record& gasto);
// Its rows are the expenses that remain on that date.
db::Result eliminarGasto(Sesion& sesion, const QString& vendedor, const db::Record& gasto);

}  // namespace quimbara::datos
