/*
 * Declares the window of one seller's taxes and the editor that it opens to assign another.
 */
#pragma once

#include "core/formas/editor.h"

namespace quimbara {

// The taxes assigned to one seller.
class ImpuestosVendedor : public Ventana {
 public:
  ImpuestosVendedor(Sesion& sesion, const db::Record& vendedor);

 private:
  // Reads from the database at each activation rather than trusting rows from an earlier one.
  void activated() override { listar(); }
  void listar();
  void eliminar(const db::Record& impuesto);

  // Fixed at construction: a window serves one seller for its whole life.
  const QString vendedor_;
  ui::Grid& lista_ = grid();
};

// Assigns him one more.
class AsignarImpuesto : public Editor {
 public:
  AsignarImpuesto(Sesion& sesion, QString vendedor);

 private:
  void loaded() override;
  bool grabar(const db::Record& valores) override;

  const QString vendedor_;
  ui::ComboBox& impuesto_ = comboBox("Combo1", "Impuesto").pickOnly().minChars(40);
  ui::TextBox& porcentaje_ = textBox("Text1", "Porcentaje").holdsAmount().percentage().limit(7);
};

}  // namespace quimbara
