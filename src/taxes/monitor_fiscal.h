#pragma once

#include "core/ventana.h"

namespace quimbara {

// The stored daily balances by seller and date: all of them at first, a range on request.
class MonitorFiscal : public Ventana {
 public:
  explicit MonitorFiscal(Sesion& sesion);

 private:
  void loaded() override;
  void consultar();

  ui::DateBox& desde_ = dateBox("Desdes", "Desde");
  ui::DateBox& hasta_ = dateBox("Hastas", "Hasta");
  ui::Grid& lista_ = grid();
};

}  // namespace quimbara
