#pragma once

#include "output/pagina.h"

namespace quimbara::html {

// Over the rows of rpt_res_ven_loteria.
Pagina htmlrptloterias(const db::Recordset& filas, const Rotulos& rotulos);

}  // namespace quimbara::html
