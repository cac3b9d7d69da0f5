#pragma once

#include "prizes/premiacion.h"

namespace quimbara {

// The winning animal of a draw.
class PremiarAnimal : public Premiacion {
 public:
  PremiarAnimal(Sesion& sesion, const db::Record& sorteo, QDate fecha);

 private:
  void loaded() override;
  bool premiar() override;

  const QString registrado_;
  ui::ComboBox& animal_ = comboBox("Combo_animal", "Elija el Animal Ganador").labelNamed("Label12");
  ui::TextBox& especial_ = textBox("Textespecial");
};

// The two winning animals of a draw of pairs. The operator chooses the lottery and the date here.
class PremiarParAnimales : public Premiacion {
 public:
  explicit PremiarParAnimales(Sesion& sesion);

 private:
  void loaded() override;
  bool premiar() override;
  void listarAnimales();

  ui::ComboBox& animalA_ =
      comboBox("Combo_animal_a", "Elija el Animal Ganador del Par A").labelNamed("Label12");
  ui::ComboBox& animalB_ =
      comboBox("Combo_animal_B", "Elija el Animal Ganador del Par B").labelNamed("Label2");
};

}  // namespace quimbara
