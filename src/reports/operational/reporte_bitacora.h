/*
 * Criteria window for the log: a period, inherited from its base, and the operator picked in its
 * own list.
 */
#pragma once

#include "reports/operational/criterios_operativos.h"

namespace quimbara {

// The usage log.
class ReporteBitacora : public ReporteDeUnPeriodo {
 public:
  explicit ReporteBitacora(Sesion& sesion);

 private:
  void loaded() override;
  void generar() override;

  ui::ComboBox& operador_ = comboBox("Combo3", "Usuario");
};

}  // namespace quimbara
