#pragma once

#include "core/ventana.h"
#include "movements/movimiento.h"

namespace quimbara {

// A seller's line-up, date by date. It follows the current row of the line-up window of its own
// generation, and stays with the last seller once that window has closed.
class HistoricoLineup : public Ventana {
 public:
  HistoricoLineup(Sesion& sesion, Generacion generacion);

  void elegirVendedor(const QString& codigo) { vendedor_ = codigo; }

 private:
  void loaded() override;
  void activated() override { consultar(); }
  void closing() override;
  void consultar();

  const Generacion generacion_;
  QString vendedor_;
  ui::DateBox& desde_ = dateBox("Desdes", "Fecha").labelNamed("Label1");
  ui::DateBox& hasta_ = dateBox("Hastas", "Hasta").labelNamed("Label2");
  ui::Grid& lista_ = grid().minRows(16);
};

}  // namespace quimbara
