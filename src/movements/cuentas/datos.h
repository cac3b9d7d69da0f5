#pragma once

#include "core/formas/editor.h"

namespace quimbara::datos {

// The records of this file have the columns codigo_cuenta, banco_cuenta and nro_cuenta.
db::Recordset cuentasBancarias(Sesion& sesion);
bool grabarCuenta(Sesion& sesion, Modo modo, const db::Record& cuenta);
bool eliminarCuenta(Sesion& sesion, const db::Record& cuenta);

}  // namespace quimbara::datos
