#pragma once

#include "platform/ui/window.h"

namespace quimbara {

// The search frame of the two serial windows: a text, and which of two things it is.
struct BuscadorDeSerial {
  BuscadorDeSerial(ui::Window& ventana, const QString& primerCriterio,
                   const QString& segundoCriterio, const ui::Handler& buscar)
      : primero((new ui::Option(ventana, "Option1", primerCriterio))->chosen()),
        texto((new ui::TextBox(ventana, "Text1"))->limit(40).minChars(24)),
        marco(ui::group(
            "Criterios de Búsqueda",
            ui::column({ui::row({primero, *new ui::Option(ventana, "Option2", segundoCriterio),
                                 ui::stretch()}),
                        ui::row({ui::grow(texto),
                                 *new ui::Button(ventana, "Command1", "&Buscar", buscar)})}),
            "Frame1")) {}

  ui::Option& primero;
  ui::TextBox& texto;
  QWidget& marco;
};

}  // namespace quimbara
