#pragma once

#include "core/sesion.h"

namespace quimbara::datos {

// An empty seller, special play or operator stands for all of them.
db::Recordset ticketsDePuntoDeVenta(Sesion& sesion, QDate desde, QDate hasta,
                                    const QString& vendedor, const QString& estado);
db::Recordset totalesPorGrupoDeVenta(Sesion& sesion, QDate desde, QDate hasta,
                                     const QString& vendedor, const db::Value& grupo);

db::Recordset listaDeNumeros(Sesion& sesion, QDate fecha, const QString& tipo,
                             const QString& loteria, const QString& vendedor);
// Null when the seller has no limit of his own in that lottery.
db::Value cupoDeTerminales(Sesion& sesion, const QString& vendedor, const QString& loteria);

db::Recordset resumenPorMeses(Sesion& sesion, const QString& anio, const QString& desde,
                              const QString& hasta, const QString& meses);

struct NumeroBuscado {
  QString loteria;
  QString numero;
  QString especial;
  QString jugada;
};
db::Recordset premiosPorNumero(Sesion& sesion, const NumeroBuscado& buscado, QDate fecha,
                               const QString& vendedor);
db::Recordset detallesParaReporte(Sesion& sesion);

db::Recordset ventasSinResultado(Sesion& sesion, QDate desde, QDate hasta, const QString& vendedor);
db::Recordset conexiones(Sesion& sesion);
db::Recordset bitacora(Sesion& sesion, QDate desde, QDate hasta, const QString& operador);
db::Recordset actividadDeAgencias(Sesion& sesion, QDate fecha);
// Two sets: the first and last tickets of those who sold, and those who did not.
db::Result asistencias(Sesion& sesion, QDate fecha);

}  // namespace quimbara::datos
