#pragma once

#include "monitoring/consulta.h"
#include "monitoring/monitor.h"

namespace quimbara {

// The amounts bet on each number of one lottery. It lives inside the frame of the monitors.
class MonitorEnLinea : public Monitor {
 public:
  // The countdown restarts from `segundos_monitor`, which all the frame's monitors share.
  MonitorEnLinea(Sesion& sesion, ConsultaMonitor consulta, const int& segundos_monitor);

 private:
  void consultar() override;
  void closing() override;
  bool event(QEvent* evento) override;
  bool previewKey(const QKeyEvent& tecla) override;
  void mostrar(const QStringList& lineas, const QString& total);
  void ensancharHastaElTotal();
  void contar();

  ConsultaMonitor consulta_;
  const int& segundos_monitor_;
  int segundos_restantes_;
  ui::ListBox& lista_ = listBox("List1");
  ui::Label& total_ = label("StatusBar1(2)").role("amount");
  ui::Label& restantes_ = label("StatusBar2(2)");
  ui::Label& sorteo_ = label("StatusBar3(2)");
  QTimer& cuentaAtras_ = timer("Timer2", [this] { contar(); });
};

}  // namespace quimbara
