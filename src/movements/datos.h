#pragma once

#include "core/formas/editor.h"
#include "movements/movimiento.h"

namespace quimbara::datos {

inline constexpr int kDocumentoYaUsado = 55;

// Both give the seller's movements of the date, and his totals up to it as output parameters.
db::Result movimientosDelDia(Sesion& sesion, const QString& vendedor, QDate fecha);
db::Result eliminarMovimiento(Sesion& sesion, const QString& vendedor, QDate fecha,
                              const QString& numero);

// The seller's movement of that date stored under the document number; nothing when there is none.
std::optional<Movimiento> movimientoGrabado(Sesion& sesion, const QString& vendedor, QDate fecha,
                                            const QString& numero);

// 0 when it was saved. With an empty `operador` the usage log gets no row.
int grabarMovimiento(Sesion& sesion, Modo modo, const Movimiento& movimiento,
                     const QString& operador);

}  // namespace quimbara::datos
