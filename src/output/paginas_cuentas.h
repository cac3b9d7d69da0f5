#pragma once

#include "output/pagina.h"

namespace quimbara::html {

Pagina htmlrptmovadm(const db::Recordset& filas, const Rotulos& rotulos);
// The mode is "0" for the summary and "1" for the detail.
Pagina htmlrptcuentas(const db::Recordset& filas, const Rotulos& rotulos, const QString& modo);
Pagina htmlrptconsolidacion(const db::Recordset& filas, const Rotulos& rotulos,
                            const QString& modo);

}  // namespace quimbara::html
