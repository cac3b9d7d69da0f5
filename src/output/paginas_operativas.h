#pragma once

#include "core/sesion.h"
#include "output/pagina.h"

// The page writers of the operational reports.
namespace quimbara::html {

// With `conAnulacion`, a voided ticket also says when it was voided and by whom.
Pagina reportepuntoventa(const db::Recordset& filas, const Rotulos& rotulos, bool conAnulacion);
Pagina reportetotalesventa(const db::Recordset& filas, const Rotulos& rotulos,
                           const FechaServidor& impresion);
Pagina reportenopremiadas(const db::Recordset& filas, const Rotulos& rotulos);
Pagina htmlrptlineup(const db::Recordset& filas, const Rotulos& rotulos);
Pagina htmlrptpremionumero(const db::Recordset& filas, const Rotulos& rotulos);
Pagina htmlrptconexiones(const db::Recordset& filas, const Rotulos& rotulos);
Pagina htmlrptbitacora(const db::Recordset& filas, const Rotulos& rotulos);
Pagina htmlrptasistencias(const db::Recordset& aperturas, const db::Recordset& ausentes,
                          const Rotulos& rotulos);

// The further header lines of the lists report.
struct RotulosDeLista {
  QString titulo3;
  QString titulo4;  // the play type, "1" to "5": not shown, it chooses the table
  QString titulo5;
};
Pagina htmlrptlistas(const db::Recordset& filas, const Rotulos& rotulos,
                     const RotulosDeLista& lista);

}  // namespace quimbara::html
