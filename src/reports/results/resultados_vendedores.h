#pragma once

#include "output/criterios.h"
#include "reports/text/reportes_de_texto.h"

namespace quimbara {

// The seller-results window and its twin, the fiscal report, which also offers the play types.
class ResultadosVendedores : public CriteriosConFechas {
 public:
  enum Variante { Resultados, Fiscal };

  ResultadosVendedores(Sesion& sesion, Variante variante);

  // The text reports, on this window's criteria. No control runs them.
  void rptdetallado() { texto::rptdetallado(sesion(), criterios()); }
  void rptporloteria() { texto::rptporloteria(sesion(), criterios()); }
  void rptresumidovendeLOTERIA99() { texto::rptresumidovendeLOTERIA99(sesion(), criterios()); }
  void rptresumidovendeLOTERIAojo() { texto::rptresumidovendeLOTERIAojo(sesion(), criterios()); }

 private:
  void loaded() override;
  void generar() override;
  void ofrecerVendedores();
  // The rows whose seller heads the chosen group or belongs to it; all, when none is chosen.
  db::Recordset delGrupo(const db::Recordset& filas, const char* columnaDelCodigo) const;
  CriteriosDeResultados criterios() const;
  QString describirSeleccion() const;

  db::Recordset vendedores_;
  ui::ComboBox& grupo_ = comboBox("ELGRUPO", "Grupo");
  ui::ComboBox& primero_ = comboBox("VEND_DESDE", "Vendedor Desde").minChars(36);
  ui::ComboBox& ultimo_ = comboBox("VEND_HASTA", "Vendedor Hasta");
  ui::ComboBox& loteria_ = comboBox("LALOTERIA", "Elija La Loteria  a REPORTAR");
  ui::ComboBox& tipoDeJugada_ = comboBox("Combo1", "Elija el Tipo de jugada");
};

}  // namespace quimbara
