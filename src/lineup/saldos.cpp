#include "lineup/saldos.h"

#include <QMap>

namespace quimbara {
namespace {

const QStringList kImportes{"deuda", "cuenta",        "movimiento",  "deposito",
                            "total", "saldoprestamo", "saldogragral"};

// By type, the columns that a movement raises (1) and lowers (-1).
const QMap<QString, QMap<QString, int>> kEfectos{
    {"0", {{"deposito", 1}, {"total", -1}, {"saldogragral", -1}}},
    {"1", {{"deposito", -1}, {"total", 1}, {"saldogragral", 1}}},
    {"2", {{"saldoprestamo", 1}, {"saldogragral", 1}}},
    {"3", {{"movimiento", 1}, {"saldoprestamo", -1}, {"saldogragral", -1}}},
    {"5", {{"cuenta", 1}, {"saldoprestamo", -1}, {"saldogragral", -1}}}};

}  // namespace

db::Recordset totalizar_lineup(db::Recordset vendedores) {
  if (vendedores.isEmpty()) return vendedores;
  db::Record total = vendedores[0];  // for its date
  total.set("codven", "TOTAL").set("nomven", "TOTAL GENERAL ==>");
  for (const QString& importe : kImportes) {
    Decimal suma;
    for (const db::Record& fila : vendedores) suma += fila[importe].decimal();
    total.set(importe, suma);
  }
  vendedores.append(total.values());
  return vendedores;
}

db::Record conMovimiento(db::Record fila, const QString& tipo, Decimal monto) {
  const QMap<QString, int> efectos = kEfectos.value(tipo.left(1));
  for (const QString& importe : efectos.keys()) {
    fila.set(importe, fila[importe].decimal() + monto * efectos[importe]);
  }
  return fila;
}

LineupDeTextos crear_lineup() {
  return {db::Recordset(QStringList{"codven", "nomven", "fecha"} + kImportes),
          {5, 50, 10, 10, 10, 10, 1, 10, 10, 10}};
}

}  // namespace quimbara
