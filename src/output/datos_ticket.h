#pragma once

#include "core/sesion.h"

namespace quimbara::datos {

// One row for each play of a ticket; none when the seller sold no such ticket on that date.
db::Recordset xmuestraTICKET(Sesion& sesion, QDate fecha, const QString& vendedor,
                             const QString& numero);
db::Recordset muestraTICKET(Sesion& sesion, QDate fecha, const QString& vendedor,
                            const QString& numero);

db::Recordset totalesPorPuntoDeVenta(Sesion& sesion, QDate desde, QDate hasta,
                                     const QString& vendedor);

}  // namespace quimbara::datos
