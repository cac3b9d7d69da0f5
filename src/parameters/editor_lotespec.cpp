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
  tabla.tercerPremioTriples.wholeUnits();
  // All that the procedure takes.
  for (ui::Field* campo : fields()) {
    if (auto* caja = dynamic_cast<ui::TextBox*>(campo)) caja->atMost(Decimal::from(u"999999.999"));
  }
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
  cambiado_ = informarSiFalla(datos::grabarLotespec(sesion(), modoLeido_, clave(), values()));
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
