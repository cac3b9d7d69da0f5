#pragma once

#include "core/textos.h"

namespace quimbara {

// The list items of the sellers who belong to nobody: the heads of a group and those on their own.
inline QStringList itemsDeVendedoresSinJefe(const db::Recordset& vendedores) {
  QStringList items;
  for (const db::Record& vendedor : vendedores) {
    if (isBlank(vendedor["perteneceal"].text())) {
      items << itemDe(vendedor, "codvendedor", "nombre_vend");
    }
  }
  return items;
}

}  // namespace quimbara
