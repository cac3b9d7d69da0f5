/*
 * Lists the accounts and opens EditorCuenta to add or modify one. The data comes from
 * datos::cuentasBancarias through leer, and a deletion is confirmed, reported and followed by a
 * new reading.
 */
#include "movements/cuentas/cuentas.h"
#include "movements/cuentas/datos.h"

namespace quimbara {

MaestroCuentas::MaestroCuentas(Sesion& sesion)
    : Maestro(sesion, "mastercuenta",
              "Actualizaciòn de Informaciòn de Cuentas Bancarias o Caja chica") {
  lista_.columns({{0, "Código", 900}, {1, "Banco", 3000}, {2, "Cuenta", 3000}});
  componer(ui::form({textBox("Text1", "Código").column("codigo_cuenta").chars(8),
                     textBox("Text2", "Descripción").column("banco_cuenta"),
                     textBox("Text3", "Observaciones").column("nro_cuenta")}));
  // Enter modifies only from the list.
  onKey(Qt::Key_Return, {});
  onKey(lista_, Qt::Key_Return, [this] { modificar_.click(); });
}

db::Recordset MaestroCuentas::leer() { return datos::cuentasBancarias(sesion()); }

void MaestroCuentas::nuevo() { crear<EditorCuenta>(Edicion{Modo::Agregar}).present(); }

void MaestroCuentas::modificar(const db::Record& cuenta) {
  // The row is noted before the modal editor opens, while it is still the current one.
  recordarFila();
  crear<EditorCuenta>(Edicion{Modo::Modificar, cuenta}).presentModal();
}

void MaestroCuentas::eliminar(const db::Record& cuenta) {
  if (!confirmarEliminacion()) return;
  informarResultado(datos::eliminarCuenta(sesion(), cuenta));
  // The list is read again even when the deletion failed. The marker is set afterwards because it
  // counts the fresh rows: with 3 left it becomes 2, the last one.
  releer();
  marcador_ = lista_.rows().size() - 1;
}

}  // namespace quimbara
