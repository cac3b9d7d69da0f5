/*
 * Edits one account, all of whose fields must be filled. grabar goes from the cheap checks to the
 * costly ones: blank fields, then for a new account a search of the stored codes, and only then
 * the save.
 */
#include "movements/cuentas/cuentas.h"
#include "movements/cuentas/datos.h"

namespace quimbara {

EditorCuenta::EditorCuenta(Sesion& sesion, const Edicion& edicion)
    : Editor(sesion, "editacuenta",
             edicion.modo == Modo::Agregar ? "Agregando Cuenta" : "Modificando Cuentas", edicion) {
  componer(ui::form({codigo_, banco_, numero_}));
}

bool EditorCuenta::grabar(const db::Record& cuenta) {
  // Stops at the first blank field and puts the focus there, so one message is shown at a time.
  for (ui::TextBox* caja : {&codigo_, &banco_, &numero_}) {
    if (isBlank(caja->text())) {
      rechazar(QString("Debe rellenar el campo \"%1\", por favor verifique!")
                   .arg(caja->label()->text()));
      caja->setFocus();
      return false;
    }
  }
  // Only when adding: an account being modified would find its own code and be refused.
  if (agrega()) {
    // The procedure would refuse it without a word: codes match whatever their case.
    for (const db::Record& otra : datos::cuentasBancarias(sesion())) {
      if (sameCode(otra["codigo_cuenta"].text(), codigo_.text().trimmed())) {
        rechazar(
            QString("Ya existe la cuenta \"%1\"").arg(trimmedRight(otra["codigo_cuenta"].text())));
        codigo_.setFocus();
        return false;
      }
    }
  }
  return informarResultado(datos::grabarCuenta(sesion(), modo(), cuenta));
}

}  // namespace quimbara
