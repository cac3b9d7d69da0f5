#pragma once

#include "reports/operational/criterios_operativos.h"

namespace quimbara {

// What each seller sold of one number, and the prizes it won.
class ReportePremiosNumero : public ReporteDeUnDia {
 public:
  explicit ReportePremiosNumero(Sesion& sesion);

 private:
  void loaded() override;
  void generar() override;
  void ofrecerJugadas();
  QString sorteo() const;

  ui::ComboBox& vendedor_ = comboBox("VEND", "Vendedor:");
  ui::ComboBox& loteria_ = comboBox("LALOTERIA", "Loteria:");
  ui::ComboBox& especial_ = comboBox("Combo1", "Especial:");
  ui::ComboBox& jugada_ = comboBox("Combo2", "Jugada:");
  ui::TextBox& numero_ = textBox("Text1", "Número:").limit(3).chars(5);
};

}  // namespace quimbara
