#pragma once

#include "core/ventana.h"

namespace quimbara {

// Has the taxes of one date computed and stored.
class ProcesarImpuestos : public Ventana {
 public:
  explicit ProcesarImpuestos(Sesion& sesion);

 private:
  void loaded() override;
  void procesar();

  ui::DateBox& fecha_ = dateBox("Desdes", "Fecha");
};

}  // namespace quimbara
