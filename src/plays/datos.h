#pragma once

#include "lotteries/datos.h"

namespace quimbara::datos {

db::Recordset catalogoDeJugadas(Sesion& sesion);
// The same rows, by the procedure that the catalogue uses after a delete.
db::Recordset jugadasRestantes(Sesion& sesion);
bool eliminarJugada(Sesion& sesion, const db::Record& jugada);

db::Recordset catalogoDeDetalles(Sesion& sesion);
// ACTDETJUG's return value: 0 saved, or why it refused.
enum RechazoDeDetalle : int {
  kJugadaDesconocida = 1,
  kDetalleSinCodigo = 2,
  kDetalleRepetido = 3,     // the play already has that code
  kDetalleInexistente = 4,  // there is no such detail to rename
};
int grabarDetalleDeJugada(Sesion& sesion, Modo modo, const QString& especial,
                          const db::Record& detalle);
// 0 deleted, 1 not there, or this one: ticket lines or results carry it.
inline constexpr int kDetalleEnUso = 2;
int eliminarDetalleDeJugada(Sesion& sesion, const db::Record& detalle);

db::Recordset dupletas(Sesion& sesion);
bool grabarDupleta(Sesion& sesion, Modo modo, const db::Record& dupleta);
bool eliminarDupleta(Sesion& sesion, const db::Record& dupleta);

}  // namespace quimbara::datos
