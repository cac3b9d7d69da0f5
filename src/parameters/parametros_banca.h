#pragma once

#include "core/formas/editor.h"

namespace quimbara {

// The one row of parameters of the whole house.
class ParametrosBanca : public Editor {
 public:
  explicit ParametrosBanca(Sesion& sesion);

 private:
  void activated() override;
  bool grabar(const db::Record& valores) override;
  void leer();

  ui::TextBox& nombre_ = textBox("Text3", "Nombre Banca").column("Name_banca");
  // Whole minutes, or none.
  ui::TextBox& minutos_ =
      textBox("Text2", "Minutos Anulación").column("tiempo_anula").holdsCount(999'999'999);
};

}  // namespace quimbara
