#include "core/escritorio/calendario.h"

#include "platform/ui/look.h"

namespace quimbara {

Calendario::Calendario(Sesion& sesion) : Ventana(sesion, "calendario", "Calendario - Servidor") {
  mes_.setObjectName("MonthView1");
  mes_.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  mes_.setFirstDayOfWeek(Qt::Monday);
  mes_.setMinimumSize(340, 240);
  ui::Label& emblema = label("Image1");
  emblema.setPixmap(ui::emblem(28));
  setContent(ui::column({ui::grow(mes_), ui::row({hora_, ui::grow(label("Label2")), emblema})}),
             {label("Label3", "Quimbara On Line").role("muted"), ui::stretch(),
              closeButton("XPButton1", "Regresar")});
  closeOnEscape();
}

void Calendario::loaded() {
  // Left disabled on a failure, so that the workstation's date cannot pass for the server's.
  mes_.setEnabled(false);
  const FechaServidor ahora = sesion().fechaservidor();
  mes_.setSelectedDate(ahora.fecha());
  mes_.setEnabled(true);
  hora_.setText("HORA: " + ahora.hora_servidor());
}

}  // namespace quimbara
