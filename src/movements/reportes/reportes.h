#pragma once

#include "movements/reportes/datos.h"
#include "output/criterios.h"

namespace quimbara {

// What the reports of this folder share: their dates, and how they word an error.
class ReporteAdministrativo : public CriteriosConFechas {
 protected:
  ReporteAdministrativo(Sesion& sesion, const QString& nombre, const QString& titulo);

  QString tituloDeFechas() const;
};

class ReporteMovimientos : public ReporteAdministrativo {
 public:
  explicit ReporteMovimientos(Sesion& sesion);

 private:
  void loaded() override;
  void generar() override;

  ui::ComboBox& vendedor_ = comboBox("VEND", "Vendedor");
  ui::ComboBox& tipo_ = comboBox("txtdescri_mov", "Tipo Mov.:");
};

// Balances over a range of accounts or of sellers, summed or in detail.
class ReporteSaldos : public ReporteAdministrativo {
 public:
  struct Clase {
    QString nombre;
    QString titulo;
    QString sujeto;  // what the range is of
    QString detallar;
    bool empiezaEnElPrimero;
    QStringList (*items)(Sesion&);
    db::Recordset (*leer)(Sesion&, const datos::TramoDeSaldos&);
    html::Pagina (*escribir)(const db::Recordset&, const html::Rotulos&, const QString& modo);
  };
  static Clase deCuentas();
  static Clase deJugadaYGastos();

  ReporteSaldos(Sesion& sesion, const Clase& clase);

 private:
  void loaded() override;
  void generar() override;

  const Clase clase_;
  ui::ComboBox& primero_ = comboBox("VEND", "Desde " + clase_.sujeto + u':');
  ui::ComboBox& ultimo_ = comboBox("vendh", "Hasta " + clase_.sujeto + u':');
  ui::CheckBox& detalle_ = checkBox("Check1", clase_.detallar);
};

}  // namespace quimbara
