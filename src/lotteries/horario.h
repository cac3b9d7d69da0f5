#pragma once

#include "platform/ui/window.h"

namespace quimbara {

// The columns dia_1 to dia_7 and then hora_1 to hora_7, as the saving procedures take them.
QStringList columnasDeHorario();

// The weekdays on which a lottery or a dupleta is sold, each with its closing time.
class Horario {
 public:
  enum Uso { Consulta, Captura };

  Horario(ui::Window& ventana, Uso uso);

  // The titled frame; ask for it once.
  ui::Item marco() const;
  // Each day followed by its time.
  QList<std::reference_wrapper<QWidget>> controles() const;

 private:
  QList<ui::Items> dias_;
};

}  // namespace quimbara
