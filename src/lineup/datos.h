#pragma once

#include "core/sesion.h"

namespace quimbara::datos {

// Books the date's daily instalments, then gives one row for each seller: CODVEN, NOMVEN, feCha,
// DEUDA, CUENTA, MOVIMIENTO, DEPOSITO, total, saldoprestamo and saldogragral. 0 seconds is no
// limit.
db::Recordset lineup(Sesion& sesion, QDate fecha, int segundos);
// That seller's row of the line-up of a date, as the books hold it now; nothing for one that does
// not exist. It books nothing.
std::optional<db::Record> lineupDeVendedor(Sesion& sesion, const QString& vendedor, QDate fecha);
// The same columns for one seller, on each date with a sale or a movement. It books nothing.
db::Recordset historicoDeLineup(Sesion& sesion, const QString& vendedor, QDate desde, QDate hasta);
// The line-up with the date's instalment and today's. It books nothing.
db::Recordset lineupConCuotas(Sesion& sesion, QDate fecha);

}  // namespace quimbara::datos
