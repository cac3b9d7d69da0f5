#include "movements/cuentas/cuentas.h"
#include "movements/cuentas/datos.h"

namespace quimbara {

EditorCuenta::EditorCuenta(Sesion& sesion, const Edicion& edicion)
    : Editor(sesion, "editacuenta",
             edicion.modo == Modo::Agregar ? "Agregando Cuenta" : "Modificando Cuentas", edicion) {
  componer(ui::form({textBox("Text1", "Código").column("codigo_cuenta").limit(5).chars(8).key(),
                     textBox("Text2", "Banco").column("banco_cuenta").limit(50).minChars(40),
                     textBox("Text3", "Cuenta").column("nro_cuenta").limit(60)}));
}

bool EditorCuenta::grabar(const db::Record& cuenta) {
  if (std::ranges::any_of(cuenta.values(), isBlank, &db::Value::text)) {
    rechazar("Debe rellenar todos los campor, por favor verifique!");
    return false;
  }
  return informarResultado(datos::grabarCuenta(sesion(), modo(), cuenta));
}

}  // namespace quimbara
