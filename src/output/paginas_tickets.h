#pragma once

#include "output/pagina.h"

// The page writers of the expired-tickets reports.
namespace quimbara::html {

// One group for each of `vendedores`, the ticked list items, that has rows. Mode "0" lists
// tickets; any other, counts and amounts.
Pagina htmlrptcaducos(const db::Recordset& filas, const Rotulos& rotulos, const QString& modo,
                      const QStringList& vendedores);

Pagina reportecaducados(const db::Recordset& filas, const Rotulos& rotulos);

}  // namespace quimbara::html
