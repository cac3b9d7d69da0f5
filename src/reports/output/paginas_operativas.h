#pragma once

#include "reports/output/pagina.h"

// The page writers of the operational reports.
namespace quimbara::html {

Pagina htmlrptconexiones(const db::Recordset& filas, const Rotulos& rotulos);

}  // namespace quimbara::html
