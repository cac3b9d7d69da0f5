#pragma once

#include "core/ventana.h"

namespace quimbara {

// The draws of a date with their results, and the way to the result windows.
class CatalogoPremios : public Ventana {
 public:
  explicit CatalogoPremios(Sesion& sesion);

 private:
  void loaded() override;
  void activated() override { mostrar_grid(); }

  ui::Option& opcion(int filtro, const QString& rotulo);
  void mostrar_grid();
  void abrirResultado(const db::Record& sorteo);

  int filtro_ = 4;
  int marcador_grid_ = 0;  // the row that a result window was last opened from
  ui::DateBox& fecha_ = dateBox("eslafeCha", "Fecha del Sorteo").labelNamed("Label15");
  ui::Grid& sorteos_ = grid();
};

}  // namespace quimbara
