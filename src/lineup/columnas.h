#pragma once

#include "platform/ui/grid.h"

namespace quimbara {

// The grid of the line-up and of a seller's history.
inline const QList<ui::Column> kColumnasDeLineup{
    {"codven", "Còdigo", 765},
    {"nomven", "Nombre ", 1800},
    {"fecha", "Ultima Fec.", 1200},
    {"deuda", "Saldo Anterior", 1400, ui::Column::Money},
    {"cuenta", "Cuenta de Fec.", 1400, ui::Column::Money},
    {"movimiento", "Cobro Cuota", 1400, ui::Column::Money},
    {"deposito", "Saldo Pagos", 1400, ui::Column::Money},
    {"total", "Saldo Jugada", 1400, ui::Column::Money},
    {"saldoprestamo", "Saldo Prest.", 1400, ui::Column::Money},
    {"saldogragral", "Saldo Gral.", 1400, ui::Column::Money}};

// The grid of DspLupcap: the seller in one column, and two instalments in place of one.
inline QList<ui::Column> columnasConCuotas() {
  const QList<ui::Column> vendedor{{"vendedor", "Vendedor", 2200}};
  const QList<ui::Column> cuotas{{"movimiento", "Cuota Fecha", 1200, ui::Column::Money},
                                 {"movimiento_hoy", "Cuota Hoy", 1200, ui::Column::Money}};
  return vendedor + kColumnasDeLineup.mid(2, 3) + cuotas + kColumnasDeLineup.mid(6);
}

}  // namespace quimbara
