#include "movements/datos.h"

namespace quimbara::datos {
namespace {

db::Result dspmov(Sesion& sesion, const char* modo, const QString& vendedor, QDate fecha,
                  const QString& numero) {
  return sesion.procedimiento("dspmov").with(modo, fecha, vendedor, 0, 0, 0, 0, 0, numero).run();
}

}  // namespace

db::Result movimientosDelDia(Sesion& sesion, const QString& vendedor, QDate fecha) {
  return dspmov(sesion, "0", vendedor, fecha, "0");
}

db::Result eliminarMovimiento(Sesion& sesion, const QString& vendedor, QDate fecha,
                              const QString& numero) {
  return dspmov(sesion, "1", vendedor, fecha, numero);
}

int grabarMovimiento(Sesion& sesion, Modo modo, const Movimiento& movimiento,
                     const QString& operador) {
  return sesion.procedimiento("ACTMOV")
      .with(modo == Modo::Agregar ? "0" : "1", movimiento.numero, movimiento.tipo, movimiento.monto,
            movimiento.fecha, movimiento.hora, movimiento.vendedor, movimiento.observaciones,
            movimiento.cuenta, movimiento.pago, operador)
      .timeout(900)
      .run()
      .returnValue;
}

}  // namespace quimbara::datos
