#pragma once

#include "core/sesion.h"
#include "reports/text/cifras.h"

namespace quimbara::datos {

db::Recordset resultadosPorLoteria(Sesion& sesion, const CriteriosDeResultados& criterios);
db::Recordset resultadosPorClase(Sesion& sesion, const CriteriosDeResultados& criterios);

bool hayLineasEl(Sesion& sesion, QDate fecha);
// The one lottery of that code, or all of them for an empty one.
db::Recordset loteriasDelReporte(Sesion& sesion, const QString& codigo);
// Both ends count as given, so an empty last code leaves none.
db::Recordset vendedoresEntre(Sesion& sesion, const QString& primero, const QString& ultimo);

}  // namespace quimbara::datos
