#pragma once

#include "core/sesion.h"

namespace quimbara::datos {

// An empty seller or type code means all.
db::Recordset movimientosAdministrativos(Sesion& sesion, QDate desde, QDate hasta,
                                         const QString& vendedor, const QString& tipo);

// A range of codes, open at an empty end, over a range of dates.
struct TramoDeSaldos {
  QString primero;
  QString ultimo;
  QDate desde;
  QDate hasta;
  QString detalle;  // "1", or "0" for the summary
};

db::Recordset saldosDeCuentas(Sesion& sesion, const TramoDeSaldos& tramo);
db::Recordset saldosDeJugadaYGastos(Sesion& sesion, const TramoDeSaldos& tramo);

}  // namespace quimbara::datos
