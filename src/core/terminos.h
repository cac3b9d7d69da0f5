#pragma once

#include <QString>

namespace quimbara {

// A term of sale as lotteries, sellers and their parameters all keep it, by its column: the name
// that a message gives it, also where no window shows it, and whether it is a percentage. No
// term is ever negative.
struct TerminoDeVenta {
  QString nombre;
  bool tasa = false;
};

// By its column, in any case; the column itself for one that is no term of sale.
TerminoDeVenta terminoDeVenta(const QString& columna);

}  // namespace quimbara
