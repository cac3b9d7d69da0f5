#include "reports/operational/datos.h"

namespace quimbara::datos {

db::Recordset conexiones(Sesion& sesion) { return sesion.procedimiento("RPTCONEX").rows(); }

}  // namespace quimbara::datos
