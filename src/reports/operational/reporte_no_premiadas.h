#pragma once

#include "reports/operational/criterios_operativos.h"

namespace quimbara {

// The sales of the draws whose result has not been entered.
class ReporteNoPremiadas : public ReporteDeUnPeriodo {
 public:
  explicit ReporteNoPremiadas(Sesion& sesion);

 private:
  void loaded() override;
  void generar() override;

  ui::ComboBox& vendedor_ = comboBox("VEND", "Vendedor");
  ui::CheckBox& todos_ = checkBox("Check1", "Incluir Todos los Vendedores");
};

}  // namespace quimbara
