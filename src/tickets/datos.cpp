/*
 * Wraps the ticket procedures of the database, one function for each, and gives back their rows.
 */
#include "tickets/datos.h"

namespace quimbara::datos {

db::Recordset premiappal(Sesion& sesion, QDate fecha) {
  return sesion.procedimiento("premiappal").with(fecha).rows();
}

db::Recordset listar_ticketsv(Sesion& sesion, const QString& numero, QDate fecha) {
  return sesion.procedimiento("listar_ticketsv").with(numero, fecha).rows();
}

db::Recordset rpttckc(Sesion& sesion, QDate desde, QDate hasta, const QStringList& vendedores,
                      const QString& modo) {
  // The procedure takes the sellers as one string of five-character fields, so "12" and "00001"
  // travel as "12   00001". Padding does not cut: a longer code would shift the ones after it.
  QString lista;
  for (const QString& codigo : vendedores) lista += codigo.leftJustified(5);
  return sesion.procedimiento("rpttckc").with(desde, hasta, lista, modo).rows();
}

db::Recordset hcaduca(Sesion& sesion, const QString& estado, QDate desde, QDate hasta,
                      const QString& vendedor) {
  return sesion.procedimiento("hcaduca").with(estado, desde, hasta, vendedor).timeout(900).rows();
}

}  // namespace quimbara::datos
