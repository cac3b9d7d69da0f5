#pragma once

#include "core/sesion.h"

namespace quimbara::datos {

// The draws of a date under a filter of the catalogue, 1 to 4.
db::Recordset sorteosDelCatalogo(Sesion& sesion, QDate fecha, int filtro);
db::Recordset animalesDelSorteo(Sesion& sesion, const QString& especial);
db::Recordset especialesPorPremiar(Sesion& sesion, const QString& loteria);
db::Recordset detallesPorPremiar(Sesion& sesion, const QString& especial);

// `resultado` has columns of the table premiar; those it lacks go empty. Without an operator the
// call leaves that parameter out.
bool grabarPremios(Sesion& sesion, QDate fecha, const QString& loteria, const db::Record& resultado,
                   const std::optional<QString>& operador);

// On a connection of its own. No lottery means all of them. Gives the return code.
int procesarPremios(Sesion& sesion, QDate fecha, const QStringList& loterias);

// Gives the new rows of terminals; its return value is 1 for no such lottery, 2 for no sellers.
db::Result saldosDelDia(Sesion& sesion, const QString& loteria, const FechaServidor& ahora);

}  // namespace quimbara::datos
