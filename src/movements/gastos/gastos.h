#pragma once

#include "core/formas/editor.h"

namespace quimbara {

// Picks the seller whose expenses are to be seen.
class SelectorGastos : public Ventana {
 public:
  explicit SelectorGastos(Sesion& sesion);

 private:
  void activated() override;

  ui::Grid& vendedores_ = grid();
};

// One seller's expenses of one date. Here and in the editor, `vendedor` is "code - name".
class GastosDelDia : public Ventana {
 public:
  GastosDelDia(Sesion& sesion, const QString& vendedor);

 private:
  void activated() override;
  void releer();
  void mostrar(const db::Recordset& gastos);
  void editar(const Edicion& edicion);
  void eliminar(const db::Record& gasto);
  QWidget& saldos();

  const QString vendedor_;
  ui::DateBox& fecha_ = dateBox("Hastas", "Fecha");
  ui::Grid& gastos_ = grid();
  ui::Button& modificar_;
  ui::Button& eliminar_;
};

class EditorGasto : public Editor {
 public:
  EditorGasto(Sesion& sesion, const QString& vendedor, const Edicion& edicion);

 private:
  void loaded() override;
  bool grabar(const db::Record& gasto) override;
  void proponerMonto();

  const QString vendedor_;
  ui::TextBox& descripcion_ =
      textBox("txtdescri_mov", "Descripción:").column("descri_gasto").limit(40).minChars(40);
  ui::Label& fecha_ = add<ui::Label>("Desdes", "", "Fecha:").column("fecha_gasto");
  // In whole units: decimals are refused, not rounded.
  ui::TextBox& monto_ =
      textBox("txtmonto_mov", "Monto Egreso Bs.").column("monto_gasto").holdsAmount().wholeUnits();
};

}  // namespace quimbara
