#pragma once

#include "reports/operational/criterios_operativos.h"

namespace quimbara {

// One seller's tickets, or the sales totals of each sales point. While it is open, the ticket
// views look tickets up for its seller and start date.
class ReportePuntoVenta : public ReporteDeUnPeriodo {
 public:
  explicit ReportePuntoVenta(Sesion& sesion);

 private:
  void loaded() override;
  void closing() override;
  void generar() override;
  void reportarTickets();
  void reportetotales();

  ui::ComboBox& vendedor_ = comboBox("Combo1", "Vendedor");
  ui::ComboBox& estado_ = comboBox("Combo2", "Mostrar:");
  ui::CheckBox& totales_ = checkBox("Check1", "Totales de venta por Centro de Apuesta");
  ui::CheckBox& porGrupo_ = checkBox("Check2", "Totales de venta por Centro de Apuesta Por Grupo");
};

}  // namespace quimbara
