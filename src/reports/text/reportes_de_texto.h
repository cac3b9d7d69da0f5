#pragma once

#include "core/sesion.h"
#include "reports/text/cifras.h"

// The four reports that are written into the plain-text report window.
namespace quimbara::texto {

void rptdetallado(Sesion& sesion, CriteriosDeResultados criterios);
void rptporloteria(Sesion& sesion, const CriteriosDeResultados& criterios);
void rptresumidovendeLOTERIA99(Sesion& sesion, CriteriosDeResultados criterios);
void rptresumidovendeLOTERIAojo(Sesion& sesion, const CriteriosDeResultados& criterios);

// 120 made-up stock items, to try a report's layout on.
db::Recordset recordset_demo();

}  // namespace quimbara::texto
