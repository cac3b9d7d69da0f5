#pragma once

#include "core/ventana.h"

namespace quimbara {

// A list, the detail of its current row, and Nuevo, Modificar, Eliminar and Regresar.
// Enter modifies and Esc closes; each activation reads the list and goes to the remembered row.
class Maestro : public Ventana {
 protected:
  Maestro(Sesion& sesion, const QString& nombre, const QString& titulo);

  virtual db::Recordset leer() = 0;
  virtual void nuevo() = 0;
  // These two get a copy of the current row, and are not called on an empty list.
  virtual void modificar(const db::Record& fila) = 0;
  virtual void eliminar(const db::Record& fila) = 0;
  // Fills the fields that name a column. The record is empty when the list is.
  virtual void mostrarDetalle(const db::Record& fila) { display(fila); }

  void activated() override { releer(marcador_); }

  // The list above the detail, and the four buttons after `otrosBotones`.
  void componer(const ui::Item& detalle, const ui::Items& otrosBotones = {});
  // The bar alone, for a window that lays its content out otherwise.
  ui::Items botones(const ui::Items& otros = {});

  // All three keep the detail on the current row.
  void releer(int fila = 0) { mostrarLista(leer(), fila); }
  void mostrarLista(db::Recordset filas, int fila = 0);
  void irA(int fila);
  void recordarFila() { marcador_ = std::max(lista_.currentRow(), 0); }

  int marcador_ = 0;
  ui::Grid& lista_;
  ui::Button& nuevo_;
  ui::Button& modificar_;
  ui::Button& eliminar_;
  ui::Button& salir_;
};

}  // namespace quimbara
