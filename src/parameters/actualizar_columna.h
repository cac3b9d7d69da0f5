#pragma once

#include "core/ventana.h"
#include "parameters/datos.h"

namespace quimbara {

// Gives one parameter the same value in all of a seller's rows.
class ActualizarColumna : public Ventana {
 public:
  ActualizarColumna(Sesion& sesion, ClaveParametros clave, QString columna, const QString& rotulo);

  // However it closes.
  ui::Signal<> cerrada;

 private:
  void closing() override { cerrada(); }
  void aceptar();

  const ClaveParametros clave_;
  const QString columna_;
  ui::TextBox& valor_ = textBox("Text4", "Valor:").holdsAmount().limit(10);
};

}  // namespace quimbara
