/*
 * Runs the procedures behind the administrative reports and returns their rows, one for movements
 * and two for balances.
 */
#include "movements/reportes/datos.h"

namespace quimbara::datos {
namespace {

// Both balance procedures take these five values in this order, so a change here reaches both
// reports.
db::Recordset saldos(db::Command llamada, const TramoDeSaldos& tramo) {
  return llamada.with(tramo.primero, tramo.ultimo, tramo.desde, tramo.hasta, tramo.detalle).rows();
}

}  // namespace

db::Recordset movimientosAdministrativos(Sesion& sesion, QDate desde, QDate hasta,
                                         const QString& vendedor, const QString& tipo) {
  return sesion.procedimiento("rptmov").with("0", desde, hasta, vendedor, tipo).rows();
}

db::Recordset saldosDeCuentas(Sesion& sesion, const TramoDeSaldos& tramo) {
  return saldos(sesion.procedimiento("RPTcuentamov"), tramo);
}

db::Recordset saldosDeJugadaYGastos(Sesion& sesion, const TramoDeSaldos& tramo) {
  return saldos(sesion.procedimiento("RPTGASTOSALDO"), tramo);
}

}  // namespace quimbara::datos
