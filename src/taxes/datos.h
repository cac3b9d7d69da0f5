#pragma once

#include "core/sesion.h"

namespace quimbara::datos {

db::Recordset listaDeRegiones(Sesion& sesion);
db::Recordset listaDeAlcaldias(Sesion& sesion);

db::Recordset listaDeImpuestos(Sesion& sesion);
db::Recordset impuestosDeVendedor(Sesion& sesion, const QString& vendedor);
bool asignarImpuesto(Sesion& sesion, const QString& vendedor, const QString& impuesto,
                     const db::Value& porcentaje);
bool quitarImpuesto(Sesion& sesion, const QString& vendedor, const QString& impuesto);

// On a connection of its own. 0 when done, 55 when the date has no sales.
int procesarImpuestos(Sesion& sesion, QDate fecha);

// Sales and prizes by seller and date; a null date is no bound.
db::Recordset saldosFiscales(Sesion& sesion, const db::Value& desde, const db::Value& hasta);

}  // namespace quimbara::datos
