#pragma once

#include "output/criterios.h"

namespace quimbara {

// An operational report of one date, which starts as the server's.
class ReporteDeUnDia : public Criterios {
 protected:
  ReporteDeUnDia(Sesion& sesion, const QString& nombre, const QString& titulo,
                 const QString& rotuloDeFecha);

  void loaded() override;

  ui::DateBox& fecha_;
};

// An operational report of a range of dates.
class ReporteDeUnPeriodo : public CriteriosConFechas {
 protected:
  ReporteDeUnPeriodo(Sesion& sesion, const QString& nombre, const QString& titulo);

  // The range as a header line.
  QString periodo() const;
};

// These fill a box from the shared lists. Only the second chooses an item, its first.
void ofrecerVendedores(ui::ComboBox& caja, const Sesion& sesion);
void ofrecerLoterias(ui::ComboBox& caja, const Sesion& sesion);

}  // namespace quimbara
