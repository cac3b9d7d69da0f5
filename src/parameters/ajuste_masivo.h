#pragma once

#include "core/ventana.h"

namespace quimbara {

// Sets the animal-sale parameters of every ticked seller in every ticked lottery.
class AjusteMasivo : public Ventana {
 public:
  explicit AjusteMasivo(Sesion& sesion);

 private:
  void loaded() override;
  void aplicar();
  ui::TextBox& campo(const QString& nombre, const QString& rotulo);
  ui::TextBox& campoFueraDeVista(QWidget& marco, const QString& nombre, const QString& rotulo);
  ui::Item conInversor(const QString& nombre, const QString& rotulo, ui::ListBox& lista);

  ui::ListBox& vendedores_ = listBox("List1").ticks();
  ui::ListBox& loterias_ = listBox("List2").ticks();
  ui::TextBox& minimo_ = campo("Min_pares", "Monto Minimo de Juego");
  ui::TextBox& limite_ = campo("lim_num_a", "Limite");
  ui::TextBox& comision_ = campo("comision_pares", "Comision  Vta").percentage();
  ui::TextBox& premio_ = campo("primer_pares", "Premio Sencillo");
};

}  // namespace quimbara
