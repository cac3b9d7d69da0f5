#pragma once

#include <QCalendarWidget>

#include "core/ventana.h"

namespace quimbara {

// The server's date and time at the moment the window opened.
class Calendario : public Ventana {
 public:
  explicit Calendario(Sesion& sesion);

 private:
  void loaded() override;

  QCalendarWidget& mes_ = *new QCalendarWidget;
  ui::Label& hora_ = label("Label1").role("heading");
};

}  // namespace quimbara
