#pragma once

#include "core/ventana.h"
#include "monitoring/datos.h"

namespace quimbara {

// The sellers who sold one animal, and the ticket lines of the one chosen.
class DetalleRiesgo : public Ventana {
 public:
  DetalleRiesgo(Sesion& sesion, const QString& loteria, const QString& animal,
                datos::VentasDeAnimal ventas);

 private:
  void loaded() override;
  void listarLineas(const db::Record& vendedor);

  const datos::VentasDeAnimal ventas_;
  ui::Grid& vendedores_ = grid("L_ticket");
  ui::Grid& lineas_ = grid("ListView1");
};

}  // namespace quimbara
