#pragma once

#include "core/sesion.h"

namespace quimbara::datos {

db::Recordset conexiones(Sesion& sesion);

}  // namespace quimbara::datos
