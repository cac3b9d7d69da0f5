/*
 * Criteria window for the line-up report, built on the one-day base.
 */
#pragma once

#include "reports/operational/criterios_operativos.h"

namespace quimbara {

class ReporteLineup : public ReporteDeUnDia {
 public:
  explicit ReporteLineup(Sesion& sesion);

 private:
  void generar() override;
};

}  // namespace quimbara
