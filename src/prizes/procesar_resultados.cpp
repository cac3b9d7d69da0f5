#include "prizes/procesar_resultados.h"

#include "prizes/datos.h"

namespace quimbara {
namespace {

constexpr int kSinJugadas = 55;

bool confirmar(const QString& pregunta) { return ui::ask(pregunta, ui::Icon::Question, kAtencion); }

}  // namespace

ProcesarResultados::ProcesarResultados(Sesion& sesion)
    : Ventana(sesion, "Form37", "Procesar Resultados") {
  loterias_.setMinimumSize(380, 320);
  setContent(ui::column({ui::grow(loterias_), ui::row({fecha_, ui::stretch()})}),
             {button("Command1", "Procesar", [this] { procesar(); }).primary(),
              closeButton("XPButton1", "Regresar")});
  closeOnEscape();
}

void ProcesarResultados::loaded() {
  loterias_.options(itemsDe(sesion().rs_loterias, "COD_LOT", "desc_lot"));
  fecha_.setDate(sesion().fechaservidor().fecha());
}

void ProcesarResultados::procesar() {
  if (!confirmar("Desea procesar resultados?")) return;
  QStringList codigos;
  for (const QString& item : loterias_.tickedTexts()) codigos << item.left(3);
  if (codigos.isEmpty() &&
      !confirmar("Desea procesar todas las loterias de la fecha seleccionada?")) {
    return;
  }

  const int respuesta = datos::procesarPremios(sesion(), fecha_.date(), codigos);
  if (respuesta == 0) {
    informar("Premios procesados con exito!");
  } else {
    rechazar(respuesta == kSinJugadas ? "No hay jugadas que procesar!" : "No se pudo Premiar");
  }
  close();
}

}  // namespace quimbara
