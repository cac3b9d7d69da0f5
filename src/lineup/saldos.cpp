/*
 * Closes a list of sellers with a row of column sums, and gives an empty line-up whose columns end
 * with those same amounts.
 */
#include "lineup/saldos.h"

namespace quimbara {
namespace {

const QStringList kImportes{"deuda", "cuenta",        "movimiento",  "deposito",
                            "total", "saldoprestamo", "saldogragral"};

}  // namespace

db::Recordset totalizar_lineup(db::Recordset vendedores) {
  if (vendedores.isEmpty()) return vendedores;
  db::Record total = vendedores[0];  // for its date
  total.set("codven", "TOTAL").set("nomven", "TOTAL GENERAL ==>");
  for (const QString& importe : kImportes) {
    // The sums run before the append, so the new row does not count itself: debts of 10 and 5 give
    // 15.
    Decimal suma;
    for (const db::Record& fila : vendedores) suma += fila[importe].decimal();
    total.set(importe, suma);
  }
  vendedores.append(total.values());
  return vendedores;
}

LineupDeTextos crear_lineup() {
  return {db::Recordset(QStringList{"codven", "nomven", "fecha"} + kImportes),
          {5, 50, 10, 10, 10, 10, 1, 10, 10, 10}};
}

}  // namespace quimbara
