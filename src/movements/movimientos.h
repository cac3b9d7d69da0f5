#pragma once

#include "core/formas/editor.h"
#include "movements/movimiento.h"

namespace quimbara {

// One seller's movements of a date, from which they are added and modified.
class MovimientosDeVendedor : public Ventana {
 public:
  // `vendedor` has codvendedor and nombre_vend, or is empty until elegirVendedor().
  MovimientosDeVendedor(Sesion& sesion, Generacion generacion, const db::Record& vendedor = {});

  // As "code - name". The next activation lists his movements.
  void elegirVendedor(const QString& vendedor);

 private:
  void loaded() override;
  void activated() override;

  void listar(ui::Column::Format formato);
  void mostrar(const db::Recordset& movimientos, const QList<ui::Column>& columnas);
  void mostrarTotales(const db::Record& totales, int decimales);
  void editar(const Edicion& edicion);
  void eliminar(const db::Record& movimiento);
  QWidget& resumenOculto();
  QString codigo() const { return primerapalabra(vendedor_.text()); }
  bool esActual() const { return generacion_ == Generacion::Actual; }

  const Generacion generacion_;
  ui::Label& vendedor_ = label("Label7").role("heading");
  ui::DateBox& fecha_ = dateBox("Hastas");
  ui::Grid& lista_ = grid().minRows(8);
  ui::Label& prestamos_ = label("tprestamos").role("amount");
  ui::Label& saldoPrestamos_ = label("msaldo").role("amount");
  ui::Label& saldoLoteria_ = label("sloteria").role("amount");
  ui::Button& modificar_ = button("Command1", "&Modificar", {});
  ui::Button& eliminar_ = button("Command2", "&Eliminar", {});
};

}  // namespace quimbara
