#pragma once

#include <QStringList>

namespace quimbara {

// Each item begins with the digit that is stored for it. Sales-point users have the same states.
inline const QStringList kEstadosDeVendedor{"1.- Activo", "2.- Inactivo", "3.- Suspendido"};
inline const QStringList kPagosDeVendedor{"0.- Punta y Cola", "1.- Aproximaciones", "2.- Seco",
                                          "3.- Comodines", "4.- Punta Boleada"};

// The days a prize stays valid when the operator gives none.
inline const QString kDiasCaducaPorOmision = "5";

// The item of a stored digit; any other code is shown as it is.
inline QString itemDelDigito(const QStringList& items, const QString& codigo) {
  for (const QString& item : items) {
    if (item.left(1) == codigo) return item;
  }
  return codigo;
}

}  // namespace quimbara
