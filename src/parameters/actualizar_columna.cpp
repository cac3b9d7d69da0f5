#include "parameters/actualizar_columna.h"

#include "core/terminos.h"

namespace quimbara {

ActualizarColumna::ActualizarColumna(Sesion& sesion, ClaveParametros clave, QString columna,
                                     const QString& rotulo)
    : Ventana(sesion, "Form45", "Actualizar Columna de datos"),
      clave_(std::move(clave)),
      columna_(std::move(columna)) {
  setContent(ui::form({add<ui::Label>("Label30", rotulo, "Columna:").role("heading").minChars(30),
                       valor_}),
             {button("XPButton1", "Aceptar", [this] { aceptar(); }).primary(),
              closeButton("XPButton2", "Cancelar")});
  onKey(Qt::Key_Return, [this] { aceptar(); });
  closeOnEscape();
  // Its messages name the column, which is what the value is.
  valor_.namedAs(rotulo);
  if (terminoDeVenta(columna_).tasa) valor_.percentage();
}

void ActualizarColumna::aceptar() {
  if (isBlank(valor_.text()) || !camposValidos()) return;
  if (informarSiFalla(datos::actualizarColumna(sesion(), clave_, columna_, valor_.value().raw()))) {
    close();
  }
}

}  // namespace quimbara
