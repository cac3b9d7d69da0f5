#pragma once

#include <QMdiArea>

#include "core/ventana.h"
#include "monitoring/consulta.h"

namespace quimbara {

// The window that holds the on-line monitors. It opens with the first, and closes them with itself.
class MarcoMonitores : public Ventana {
 public:
  explicit MarcoMonitores(Sesion& sesion);

  // Adds a monitor, brings it forward and has it read.
  void agregar(const ConsultaMonitor& consulta, int puesto);

 private:
  void activated() override;
  void closing() override;
  void pasarA(QMdiSubWindow* hija);
  void mosaico();
  void opciones();

  QMdiArea& area_ = *new QMdiArea;
  QPointer<QMdiSubWindow> activa_;
  int segundos_monitor_ = 0;  // those of the monitor opened last
};

// Opens on-line monitors and numbers them from 2; a number is not given again.
class VentanasMonitor {
 public:
  explicit VentanasMonitor(Sesion& sesion) : sesion_(sesion) {}

  void mostrardetalle(const ConsultaMonitor& consulta);

 private:
  int instancialibre() { return ++ultimoPuesto_; }

  Sesion& sesion_;
  int ultimoPuesto_ = 1;
};

}  // namespace quimbara
