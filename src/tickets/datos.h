/*
 * Declares the calls that read tickets and prizes for the ticket windows and reports.
 */
#pragma once

#include "core/sesion.h"

namespace quimbara::datos {

db::Recordset premiappal(Sesion& sesion, QDate fecha);
db::Recordset listar_ticketsv(Sesion& sesion, const QString& numero, QDate fecha);

// ReporteDeCaducos sends modo "0" for expired tickets and "1" for printed ones.
db::Recordset rpttckc(Sesion& sesion, QDate desde, QDate hasta, const QStringList& vendedores,
                      const QString& modo);
// The state is a single character, "0" for all.
db::Recordset hcaduca(Sesion& sesion, const QString& estado, QDate desde, QDate hasta,
                      const QString& vendedor);

}  // namespace quimbara::datos
