/*
 * Reads the plays of a ticket, through either of two procedures, and the totals by point of sale,
 * each with its timeout raised to 900.
 */
#include "output/datos_ticket.h"

namespace quimbara::datos {

db::Recordset xmuestraTICKET(Sesion& sesion, QDate fecha, const QString& vendedor,
                             const QString& numero) {
  // The two ticket readers differ in the procedure and in its last argument, "2" here and "0" in
  // muestraTICKET().
  return sesion.procedimiento("xmuestraTICKET")
      .with(fecha, vendedor, numero, "2")
      .timeout(900)
      .rows();
}

db::Recordset muestraTICKET(Sesion& sesion, QDate fecha, const QString& vendedor,
                            const QString& numero) {
  return sesion.procedimiento("muestraTICKET")
      .with(fecha, vendedor, numero, "0")
      .timeout(900)
      .rows();
}

db::Recordset totalesPorPuntoDeVenta(Sesion& sesion, QDate desde, QDate hasta,
                                     const QString& vendedor) {
  return sesion.procedimiento("rpttaquillatotales")
      .with(desde, hasta, vendedor)
      .timeout(900)
      .rows();
}

}  // namespace quimbara::datos
