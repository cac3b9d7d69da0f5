/*
 * Lists, saves and deletes a seller's expenses. ACTGastos does all the writing, with mode 0 to
 * add, 1 to modify and 2 to delete, and every call sends the same kTipoDescuento.
 */
#include "movements/gastos/datos.h"

namespace quimbara::datos {
namespace {

constexpr const char* kTipoDescuento = "0";

}  // namespace

db::Recordset gastosDelDia(Sesion& sesion, const QString& vendedor, QDate fecha) {
  return sesion.procedimiento("dspgastos").with(fecha, vendedor, kTipoDescuento).rows();
}

bool grabarGasto(Sesion& sesion, Modo modo, const QString& vendedor, const db::Record& gasto) {
  return sesion.procedimiento("ACTGastos")
      .with(modo == Modo::Agregar ? "0" : "1", gasto["nrogasto"], gasto["descri_gasto"],
            gasto["monto_gasto"].decimal(), gasto["fecha_gasto"], vendedor, gasto["observa_gasto"],
            kTipoDescuento)
      .timeout(900)
      .run()
      .succeeded();
}

db::Result eliminarGasto(Sesion& sesion, const QString& vendedor, const db::Record& gasto) {
  // The description, amount and remarks go out empty or 0; the number, date and seller say which
  // expense is meant.
  return sesion.procedimiento("ACTGastos")
      .with("2", gasto["nrogasto"], "", 0, gasto["fecha_gasto"], vendedor, "", kTipoDescuento)
      .run();
}

}  // namespace quimbara::datos
