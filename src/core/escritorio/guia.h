#pragma once

#include <QTextBrowser>

#include "core/ventana.h"

namespace quimbara {

// The operator's guide, in a window of the program's own, so that it shows wherever the program
// runs, with or without a web browser.
class Guia : public Ventana {
 public:
  explicit Guia(Sesion& sesion);

 private:
  void loaded() override;

  QTextBrowser& pagina_ = *new QTextBrowser;
};

}  // namespace quimbara
