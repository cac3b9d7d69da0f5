#pragma once

#include "core/sesion.h"

namespace quimbara {

// Stores today's whole-unit balances of a lottery in saldosdias, and books the loans' instalments.
void calcularSaldosDelDia(Sesion& sesion, const QString& loteria);

}  // namespace quimbara
