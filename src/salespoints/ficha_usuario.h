#pragma once

#include "platform/ui/window.h"

namespace quimbara {

// The fields of a sales-point user, which the master shows and the editor takes.
struct FichaUsuario {
  explicit FichaUsuario(ui::Window& ventana);

  // Shows the seller of a row of the list; the other fields name their columns.
  void mostrarVendedor(const db::Record& usuario);
  ui::Items identidad() const { return {vendedor, codigo, nombre, direccion, telefono}; }
  // `tipo` is the window's own field for the user's type.
  ui::Items acceso(const ui::Item& tipo) const { return {correo, estado, clave, tipo}; }

  ui::ComboBox& vendedor;
  ui::TextBox& codigo;
  ui::TextBox& nombre;
  ui::TextBox& direccion;
  ui::TextBox& telefono;
  ui::TextBox& correo;
  ui::ComboBox& estado;
  ui::TextBox& clave;
};

}  // namespace quimbara
