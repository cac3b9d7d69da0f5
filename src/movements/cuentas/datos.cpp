/*
 * Reads, saves and deletes accounts through two stored procedures. Saving and deleting share
 * actcuentas, which lays out the arguments once and leaves the mode to tell the operations apart.
 */
#include "movements/cuentas/datos.h"

namespace quimbara::datos {
namespace {

// The code loses blanks on both sides, the other two texts only on the right.
db::Command actcuentas(Sesion& sesion, const char* modo, const db::Record& cuenta) {
  return sesion.procedimiento("ACTcuentas")
      .with(modo, cuenta["codigo_cuenta"].text().trimmed(),
            trimmedRight(cuenta["banco_cuenta"].text()), trimmedRight(cuenta["nro_cuenta"].text()));
}

}  // namespace

db::Recordset cuentasBancarias(Sesion& sesion) {
  return sesion.procedimiento("DSPcuentas").with("0", "").rows();
}

bool grabarCuenta(Sesion& sesion, Modo modo, const db::Record& cuenta) {
  return actcuentas(sesion, xmodo(modo), cuenta).timeout(900).run().succeeded();
}

bool eliminarCuenta(Sesion& sesion, const db::Record& cuenta) {
  return actcuentas(sesion, "3", cuenta).run().succeeded();
}

}  // namespace quimbara::datos
