#pragma once

#include "monitoring/consulta.h"
#include "monitoring/monitor.h"

namespace quimbara {

// What each animal of one draw would leave the house, should it be the one drawn.
class MonitorRiesgo : public Monitor {
 public:
  // What is to be watched now; nothing keeps what it last gave.
  using Fuente = std::function<std::optional<ConsultaMonitor>()>;

  explicit MonitorRiesgo(Sesion& sesion);

  // Reads at once. The first source also sets the interval, for as long as the window is open.
  void seguir(Fuente fuente);
  void MONITOREAR();

 private:
  void consultar() override { MONITOREAR(); }
  void atenderFuente();
  void contar();
  void titular();
  void detallar(const db::Record& fila);
  bool detalle_abierto() const { return detalle_ && !detalle_->isClosed(); }

  Fuente fuente_;
  ConsultaMonitor pedida_;
  ConsultaMonitor mostrada_;  // the one that filled the list
  int segundos_restantes_ = 0;
  QPointer<ui::Window> detalle_;
  ui::Grid& lista_ = grid("L_ticket");
  QTimer& refresco_ = timer("Timer1", [this] {
    if (!detalle_abierto()) refrescar();
  });
};

}  // namespace quimbara
