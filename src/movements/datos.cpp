/*
 * Lists, deletes and saves a seller's movements. dspmov does both the listing and the deletion,
 * told apart by its mode, while ACTMOV saves and answers with a code. movimientoGrabado finds a
 * single movement by searching the listing of its day.
 */
#include "movements/datos.h"

namespace quimbara::datos {
namespace {

db::Result dspmov(Sesion& sesion, const char* modo, const QString& vendedor, QDate fecha,
                  const QString& numero) {
  // The arguments go by position, with the date ahead of the seller, the reverse of this
  // function's own parameters.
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

std::optional<Movimiento> movimientoGrabado(Sesion& sesion, const QString& vendedor, QDate fecha,
                                            const QString& numero) {
  const auto fila =
      movimientosDelDia(sesion, vendedor, fecha).rows().find("nromov", numero.trimmed());
  if (!fila) return std::nullopt;
  const db::Record& m = *fila;
  // The payment type is cut to its first word, as EditorMovimiento::escrito does with the one on
  // screen, so that the stored and the typed movement can be compared.
  return Movimiento{.numero = m["nromov"].text(),
                    .tipo = m["descri_mov"].text(),
                    .monto = m["monto_mov"].decimal(),
                    .fecha = m["fecha_mov"].date(),
                    .hora = m["hora_mov"].text(),
                    .vendedor = m["cod_vendedor"].text(),
                    .observaciones = m["observa_mov"].text(),
                    .cuenta = m["codigo_cuenta"].text(),
                    .pago = primerapalabra(m["tipo_pago"].text())};
}

int grabarMovimiento(Sesion& sesion, Modo modo, const Movimiento& movimiento,
                     const QString& operador) {
  // The return value is passed on whole instead of as a yes or no, since the caller must tell
  // kDocumentoYaUsado from other refusals.
  return sesion.procedimiento("ACTMOV")
      .with(modo == Modo::Agregar ? "0" : "1", movimiento.numero, movimiento.tipo, movimiento.monto,
            movimiento.fecha, movimiento.hora, movimiento.vendedor, movimiento.observaciones,
            movimiento.cuenta, movimiento.pago, operador)
      .timeout(900)
      .run()
      .returnValue;
}

}  // namespace quimbara::datos
