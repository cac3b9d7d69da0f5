#pragma once

#include "reports/operational/criterios_operativos.h"

namespace quimbara {

// Each agency's first and last ticket of a date, and the agencies that did not open.
class ReporteAsistencias : public ReporteDeUnDia {
 public:
  explicit ReporteAsistencias(Sesion& sesion);

 private:
  void generar() override;
};

}  // namespace quimbara
