#pragma once

#include "core/formas/editor.h"

namespace quimbara::datos {

// Every lottery, active or not, with the names of its charity board and draw operator.
db::Recordset todasLasLoterias(Sesion& sesion);
db::Recordset juntas(Sesion& sesion);
db::Recordset operadoras(Sesion& sesion);
bool grabarLoteria(Sesion& sesion, Modo modo, const db::Record& loteria);
bool eliminarLoteria(Sesion& sesion, const QString& codigo);

bool grabarJugada(Sesion& sesion, Modo modo, const QString& codigo, const QString& nombre);

}  // namespace quimbara::datos
