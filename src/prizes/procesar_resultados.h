#pragma once

#include "core/ventana.h"

namespace quimbara {

// Has the server compute the prizes of a date, for some lotteries or for all.
class ProcesarResultados : public Ventana {
 public:
  explicit ProcesarResultados(Sesion& sesion);

 private:
  void loaded() override;
  void procesar();

  ui::ListBox& loterias_ = listBox("LALOTERIA", "Selecciones las loterias que  desea procesar")
                               .labelNamed("Label1")
                               .ticks();
  ui::DateBox& fecha_ = dateBox("DTPicker1", "Fecha").labelNamed("Label2");
};

}  // namespace quimbara
