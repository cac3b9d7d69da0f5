#pragma once

#include "core/ventana.h"

namespace quimbara {

// The read-only list of the regions, or of the municipalities.
class ListaTerritorial : public Ventana {
 public:
  enum Nivel { Regiones, Alcaldias };

  ListaTerritorial(Sesion& sesion, Nivel nivel);

 private:
  void activated() override;

  const Nivel nivel_;
  ui::Grid& lista_ = grid();
};

}  // namespace quimbara
