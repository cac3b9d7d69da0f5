#pragma once

#include "core/ventana.h"

namespace quimbara {

// Blocks a number, or limits what may be sold on it, and lists the blocks in force.
class BloqueoNumeros : public Ventana {
 public:
  explicit BloqueoNumeros(Sesion& sesion);

  void bloquear_campos() { fijarCampos(true); }
  void desbloquear_campos();
  void limpiar_monto() { monto_.clear(); }
  // Copies the number and amount of the current block into their boxes.
  void cargar_bloqueo();

 private:
  void loaded() override;
  void grabar();
  void eliminar(const db::Record& bloqueo);
  void desbloquear();
  void releer();
  void prepararOtro();
  void fijarCampos(bool fijos);

  ui::Grid& bloqueos_ = grid();
  ui::ListBox& loterias_ = listBox("List1").ticks();
  ui::TextBox& numero_ = textBox("Text1", "Número").column("numero_bloq").limit(3).chars(6);
  ui::TextBox& monto_ =
      textBox("Text2", "Monto a Limitar").column("monto_bloq").limit(10).holdsAmount();
  ui::ComboBox& especial_ = comboBox("Combo1", "Especial").pickOnly();
  ui::ComboBox& jugada_ = comboBox("Combo2", "Jugada").pickOnly();
};

}  // namespace quimbara
