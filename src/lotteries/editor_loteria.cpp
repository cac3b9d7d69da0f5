/*
 * Runs the window that adds or modifies one lottery. Loading clears the code and name of an
 * addition, matches the animal frame to its tick and fills two lists that stay out of the layout.
 * Saving checks the code, fills empty amounts, merges the boxes with the record the window was
 * opened with, checks the sale terms and only then calls the database.
 */
#include <QRegularExpression>

#include "lotteries/datos.h"
#include "lotteries/loteria.h"
#include "lotteries/loterias.h"

namespace quimbara {

EditorLoteria::EditorLoteria(Sesion& sesion, const Edicion& edicion)
    : EditorDeSorteos(sesion, "Form9", {}, edicion) {
  setWindowTitle(agrega() ? "Agregando Loterias" : "Modificando Loterias");
  codigo_.column("cod_lot").limit(3);
  nombre_.column("desc_lot");
  usaAnimalitos_.onClick([this] { mostrarAnimalitos(); });
  QSizePolicy sitio = animalitos_.sizePolicy();
  sitio.setRetainSizeWhenHidden(true);  // so that the window does not jump with the tick
  animalitos_.setSizePolicy(sitio);

  componer(ui::column(
      {ui::row({codigo_, ui::grow(nombre_)}),
       ui::row({horario_.marco(), ui::column({usaAnimalitos_, ui::grow(animalitos_)})})}));
  using Controles = QList<std::reference_wrapper<QWidget>>;
  tabOrder(Controles{codigo_, nombre_} + horario_.controles() +
           Controles{grabar_, deshacer_, usaAnimalitos_, premio_, comision_, minimo_, limite_});
}

void EditorLoteria::loaded() {
  EditorDeSorteos::loaded();
  // The click handler covers later changes; this call sets the frame's first state.
  mostrarAnimalitos();
  junta_.options(itemsDe(datos::juntas(sesion()), "codigo_junta", "descripcion_junta"));
  operadora_.options(
      itemsDe(datos::operadoras(sesion()), "codigo_operadora", "descripcion_operadora"));
  // The record is empty when an addition starts from an empty list, and then there is no board to
  // show.
  if (!registro().isEmpty()) {
    junta_.setText(itemDe(registro(), "codigo_junta", "descripcion_junta"));
  }
}

void EditorLoteria::mostrarAnimalitos() { animalitos_.setVisible(usaAnimalitos_.isChecked()); }

bool EditorLoteria::grabar(const db::Record& /*valores*/) {
  // Exactly three characters, none of them a space: "AB" and "A 1" are both refused.
  static const QRegularExpression tresCaracteres(R"(^\S{3}$)");
  if (!codigo_.text().contains(tresCaracteres)) return rechazarCodigo();
  // Must come before values() is read below, or the amounts left blank would not be sent as their
  // defaults.
  rellenarMontos();

  // In a modification, an empty code keeps the stored one.
  const auto codigoDe = [this](const ui::ComboBox& lista) {
    return agrega() ? primerapalabra(lista.text()) : QString("");
  };
  db::Record loteria = loteriaAGrabar({modo(), registro()}, values());
  // The boxes have checked what they show; a stored term that they hide would be refused unnamed.
  if (const QString falta = faltaDeLoteria(loteria); !falta.isEmpty()) {
    rechazar(falta);
    return false;
  }
  // Neither column is in camposDeLoteria(), so the merge and the check above do not handle them.
  loteria.set("codigo_junta", codigoDe(junta_)).set("codigo_operadora", codigoDe(operadora_));
  return informarResultado(datos::grabarLoteria(sesion(), modo(), loteria));
}

}  // namespace quimbara
