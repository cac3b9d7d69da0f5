/*
 * Asks for a date and a confirmation, has the server process that date's taxes, and turns the
 * return code into a message.
 */
#include "taxes/procesar_impuestos.h"

#include "taxes/datos.h"

namespace quimbara {
namespace {

// The code that datos::procesarImpuestos gives for a date without sales.
constexpr int kSinJugadas = 55;

}  // namespace

ProcesarImpuestos::ProcesarImpuestos(Sesion& sesion)
    : Ventana(sesion, "Form30", "Procesar Impuestos ") {
  setContent(ui::form({fecha_}), {button("Procesar", "Procesar", [this] { procesar(); }).primary(),
                                  closeButton("Salir", "Salir")});
  setMinimumWidth(340);  // so that the title bar has room for the title
  closeOnEscape();
}

void ProcesarImpuestos::loaded() { fecha_.setDate(sesion().fechaservidor().fecha()); }

void ProcesarImpuestos::procesar() {
  if (!ui::ask("Desea procesar impuestos?", ui::Icon::Question, kAtencion)) return;
  // Code 55 is told as information, like success, since nothing went wrong; any code other than 0
  // and 55 is a refusal.
  switch (datos::procesarImpuestos(sesion(), fecha_.date())) {
    case 0:
      return informar("Impuestos procesados con exito!");
    case kSinJugadas:
      return informar("No hay jugadas que procesar!");
    default:
      return rechazar("No se pudo procesar impuestos");
  }
}

}  // namespace quimbara
