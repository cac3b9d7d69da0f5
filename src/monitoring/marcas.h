#pragma once

#include "platform/ui/window.h"

namespace quimbara {

// The heading of a list of lotteries: a click on it inverts every tick.
inline ui::Button& inversorDeMarcas(ui::Window& ventana, ui::ListBox& lista,
                                    const QString& titulo) {
  auto* boton = new ui::Button(ventana, "Label6", titulo, [&lista] {
    for (int fila = 0; fila < lista.count(); ++fila) lista.setTicked(fila, !lista.isTicked(fila));
  });
  boton->setFocusPolicy(Qt::NoFocus);
  return boton->role("compact").tip("Invertir la selección");
}

}  // namespace quimbara
