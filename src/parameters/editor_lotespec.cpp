#include "parameters/editores.h"
#include "parameters/rejilla_parametros.h"

namespace quimbara {

EditorLotespec::EditorLotespec(Sesion& sesion, const QString& loteria, const QString& jugada)
    : EditorParametros(sesion, "Form10", "Jugadas Especiales para (" + loteria + ")",
                       {{}, primerapalabra(loteria), primerapalabra(jugada)}) {
  ui::ListBox& elegida = renglon("List1", jugada, "Seleccione la Jugada Especial a Actualizar");
  const TablaEspecial tabla = triplesYTerminales(/*conMinimos=*/true);
  componer(ui::column({queRecarga(elegida).minChars(56),
                       ui::group("< Valores Para La Jugada Especial >", ui::table(tabla.filas))}),
           tabla.primera);
  tabla.tercerPremioTriples.filter(ui::keys::digits);
}

void EditorLotespec::closing() {
  if (cambiado_) RejillaParametros::releerAbierta("Form46");
}

void EditorLotespec::leer() {
  const auto fila = datos::leerLotespec(sesion(), clave());
  modoLeido_ = fila ? Modo::Modificar : Modo::Agregar;
  display(fila.value_or(db::Record()));
}

bool EditorLotespec::guardar() {
  const db::Record valores = values();
  // Each box has read its amount, and refused a text that is none.
  for (const db::Value& valor : valores.values()) {
    if (valor.decimal().rounded(3) < 1'000'000) continue;  // all that the procedure takes
    rechazar(QString("El valor \"%1\" no es un monto válido").arg(valor.text()));
    return false;
  }
  cambiado_ = informarSiFalla(datos::grabarLotespec(sesion(), modoLeido_, clave(), valores));
  if (cambiado_ && modoLeido_ == Modo::Modificar) {
    ui::tell("Se Actualizo perfectamente " + clave().loteria + clave().especial);
  }
  return cambiado_;
}

bool EditorLotespec::borrar() {
  cambiado_ = informarSiFalla(datos::eliminarLotespec(sesion(), clave()));
  return cambiado_;
}

}  // namespace quimbara
