/*
 * Sends the line-up's reads as procedure calls on the session's shared connection and hands the
 * rows back unchanged.
 */
#include "lineup/datos.h"

namespace quimbara::datos {

// The one call here with a time limit chosen by its caller, which may be 30 or 12000 seconds.
db::Recordset lineup(Sesion& sesion, QDate fecha, int segundos) {
  return sesion.procedimiento("dsplup22").with(fecha).timeout(segundos).rows();
}

std::optional<db::Record> lineupDeVendedor(Sesion& sesion, const QString& vendedor, QDate fecha) {
  return sesion.procedimiento("lineup_de_vendedor").with(vendedor, fecha).rows().first();
}

db::Recordset historicoDeLineup(Sesion& sesion, const QString& vendedor, QDate desde, QDate hasta) {
  return sesion.procedimiento("historicolup").with(vendedor, desde, hasta).rows();
}

db::Recordset lineupConCuotas(Sesion& sesion, QDate fecha) {
  return sesion.procedimiento("DspLupcap").with(fecha).rows();
}

}  // namespace quimbara::datos
