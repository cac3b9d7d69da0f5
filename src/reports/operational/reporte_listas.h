#pragma once

#include "reports/operational/criterios_operativos.h"

namespace quimbara {

// The amount played on each number of a lottery.
class ReporteListas : public ReporteDeUnDia {
 public:
  explicit ReporteListas(Sesion& sesion);

 private:
  void loaded() override;
  void generar() override;
  void mostrarCupo();

  ui::ComboBox& vendedor_ = comboBox("VEND", "Vendedor");
  ui::Label& cupo_ = label("Label5").role("amount").minChars(9).tip("Cupo de terminales");
  ui::ComboBox& loteria_ = comboBox("LALOTERIA", "Loteria");
  ui::ComboBox& jugada_ = comboBox("Combo1", "Jugada");
};

}  // namespace quimbara
