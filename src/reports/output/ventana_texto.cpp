/*
 * Shows lines of text in a window that is reused while it exists: mostrar() looks it up by name,
 * creates it only if none is found, and replaces its lines.
 */
#include "reports/output/ventana_texto.h"

namespace quimbara {

void VentanaTexto::mostrar(Sesion& sesion, const QStringList& lineas,
                           const QList<int>& /*tabulaciones*/) {
  auto* ventana = dynamic_cast<VentanaTexto*>(ui::Window::find("Form24"));
  if (!ventana) ventana = new VentanaTexto(sesion);
  ventana->lineas_.options(lineas);
  ventana->present();
}

VentanaTexto::VentanaTexto(Sesion& sesion) : Ventana(sesion, "Form24", "Visualizar Reporte") {
  setContent(lineas_, {closeButton("Command2", "Regresar")});
  closeOnEscape();
}

}  // namespace quimbara
