/*
 * Criteria window for the connections report, which needs no dates or seller.
 */
#pragma once

#include "output/criterios.h"

namespace quimbara {

class ReporteConexiones : public Criterios {
 public:
  explicit ReporteConexiones(Sesion& sesion);

 private:
  void generar() override;
};

}  // namespace quimbara
