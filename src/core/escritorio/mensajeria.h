#pragma once

#include "core/ventana.h"

namespace quimbara {

// Leaves a message for one sales point, or for all of them.
class Mensajeria : public Ventana {
 public:
  explicit Mensajeria(Sesion& sesion);

 private:
  void loaded() override;
  void enviar();
  bool esDestinatario(const QString& codigo) const;

  ui::ComboBox& vendedor_ = comboBox("Combo1", "Vendedor").labelNamed("Label1").minChars(44);
  ui::ComboBox& usuario_ = comboBox("Combo2", "Usuario").labelNamed("Label2");
  ui::TextArea& texto_ = add<ui::TextArea>("Text1", "Mensaje").labelNamed("Label3").limit(300);
};

}  // namespace quimbara
