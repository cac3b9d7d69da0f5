#include "prizes/premiar_animales.h"

#include "prizes/datos.h"

namespace quimbara {
namespace {

QStringList itemsDeAnimales(Sesion& sesion, const QString& especial) {
  return itemsDe(datos::animalesDelSorteo(sesion, especial), "animal", "desc_animal", "-");
}

QString numeroDeAnimal(const ui::ComboBox& lista) { return lista.text().section(u'-', 0, 0); }

// False, after repeating what the box's label asks for, unless its text is one of its items.
bool exigirEleccion(ui::ComboBox& lista) {
  if (lista.findText(lista.text()) >= 0) return true;
  rechazar(lista.label()->text());
  lista.setFocus();
  return false;
}

}  // namespace

PremiarAnimal::PremiarAnimal(Sesion& sesion, const db::Record& sorteo, QDate fecha)
    : Premiacion(sesion, "premiar_animal", "  de Animalitos"),
      registrado_(sorteo["premio_simple"].text()) {
  fijarSorteo(sorteo, fecha);
  especial_.display(sorteo["especial_loteria"]);
  componer(ui::group("< Premiación de Animalitos >",
                     ui::form({loteria_, ui::row({fecha_, ui::stretch()}), animal_}), "Frame4"));
}

void PremiarAnimal::loaded() {
  animal_.options(itemsDeAnimales(sesion(), especial_.text()));
  animal_.setText(animal_.itemText(animal_.findText(registrado_ + u'-', Qt::MatchStartsWith)));
}

bool PremiarAnimal::premiar() {
  if (!exigirEleccion(animal_)) return false;
  const QString animal = numeroDeAnimal(animal_);
  return grabar(db::Record()
                    .set("pri_triple", QString(u'0' + animal))
                    .set("pri_terminal", animal)
                    .set("premio_simple", animal)
                    .set("especial", especial_.text()),
                sesion().codigo_operador);
}

PremiarParAnimales::PremiarParAnimales(Sesion& sesion)
    : Premiacion(sesion, "premiar_par_animales", " de PAR de Animalitos") {
  loteria_.pickOnly().onPicked([this] { listarAnimales(); });
  componer(ui::group("< Premiación de Par A y B de Animalitos >",
                     ui::form({loteria_, ui::row({fecha_, ui::stretch()}), animalA_, animalB_}),
                     "Frame4"));
}

void PremiarParAnimales::loaded() {
  fecha_.setDate(sesion().fechaservidor().fecha());
  QStringList dePares;
  for (const db::Record& loteria : sesion().rs_loterias) {
    if (loteria["juegapar"].yes() && loteria["lim_numb"].decimal() != 0) {
      dePares << itemDe(loteria, "cod_lot", "desc_lot");
    }
  }
  loteria_.options(dePares);
}

void PremiarParAnimales::listarAnimales() {
  const auto especial = datos::especialesPorPremiar(sesion(), codigoLoteria()).first();
  const QStringList animales =
      itemsDeAnimales(sesion(), especial ? (*especial)["especial"].text() : QString());
  animalA_.options(animales);
  animalB_.options(animales);
}

bool PremiarParAnimales::premiar() {
  if (codigoLoteria().isEmpty()) {
    rechazar("Elija la Loteria");
    loteria_.setFocus();
    return false;
  }
  if (!exigirEleccion(animalA_) || !exigirEleccion(animalB_)) return false;
  const db::Record par = db::Record()
                             .set("premio_para", numeroDeAnimal(animalA_))
                             .set("premio_parb", numeroDeAnimal(animalB_));
  if (!grabar(par, std::nullopt)) return false;
  informar("Premios registrados sin problemas");
  return true;
}

}  // namespace quimbara
