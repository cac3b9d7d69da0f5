// A dupleta is one bet on the draws of two lotteries.
#pragma once

#include "lotteries/formas.h"

namespace quimbara {

class MaestroDupletas : public MaestroDeSorteos {
 public:
  explicit MaestroDupletas(Sesion& sesion);

 private:
  db::Recordset leer() override;
  void mostrarDetalle(const db::Record& dupleta) override;
  void editar(const Edicion& edicion) override;
  bool borrar(const db::Record& dupleta) override;

  ui::TextBox& primera_ = textBox("Loteria1").readOnly();
  ui::TextBox& segunda_ = textBox("Loteria2").readOnly();
};

// The two lotteries are chosen when adding, and only shown afterwards.
class EditorDupleta : public EditorDeSorteos {
 public:
  EditorDupleta(Sesion& sesion, const Edicion& edicion);

 private:
  void loaded() override;
  bool grabar(const db::Record& valores) override;
  ui::TextBox& venta(const QString& columna, const QString& etiqueta, const QString& siVacio = "0");

  ui::ComboBox& primera_ = comboBox("Combo1").pickOnly();
  ui::ComboBox& segunda_ = comboBox("Combo5").pickOnly();
  ui::TextBox& primeraFija_ = textBox("Text3").readOnly();
  ui::TextBox& segundaFija_ = textBox("Text4").readOnly();
};

}  // namespace quimbara
