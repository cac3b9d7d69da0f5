/*
 * Holds the figures of the results reports: reads them from database rows, adds them up, and files
 * them by seller, lottery and class.
 */
#include "reports/text/cifras.h"

#include <algorithm>

namespace quimbara {

QString CriteriosDeResultados::modo() const {
  static const QHash<QString, QString> modos{{"", "000"},  {"1", "Tp "},  {"2", "Te "},
                                             {"3", "D  "}, {"4", "Tp2 "}, {"5", "Te2 "}};
  // The first character decides: "4.- Trip. Especial" gives "Tp2 ". The trailing blanks belong to
  // the value.
  return modos.value(tipoDeJugada.left(1), "");
}

Cifras Cifras::de(const db::Record& fila) {
  return {fila["total_venta"].decimal(), fila["premios"].decimal(), fila["comision"].decimal(),
          fila["Subtotal"].decimal()};
}

Cifras& Cifras::operator+=(const Cifras& otras) {
  ventas += otras.ventas;
  premios += otras.premios;
  comision += otras.comision;
  total += otras.total;
  return *this;
}

ResultadosPorClase::ResultadosPorClase(const db::Recordset& filas) {
  for (const db::Record& fila : filas) {
    // The position of the class in kClases is its index in the array; a class not listed there
    // makes at() throw std::out_of_range.
    const auto clase = std::find(kClases.begin(), kClases.end(), fila["clase"].raw());
    Cifras& cifras =
        cifras_[{fila["vendedor"].raw(), fila["cod_lot"].raw()}].at(clase - kClases.begin());
    // A second row for the same seller, lottery and class replaces the first.
    cifras = {fila["ventas"].decimal(), fila["premios"].decimal(), fila["comision"].decimal()};
    // Sales of 100 with a commission of 10 and prizes of 30 leave 60.
    cifras.total = cifras.ventas - cifras.comision - cifras.premios;
  }
}

ResultadosPorClase::Clases ResultadosPorClase::de(const QString& vendedor,
                                                  const QString& loteria) const {
  return cifras_.value({vendedor, loteria});
}

}  // namespace quimbara
