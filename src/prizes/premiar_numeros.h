#pragma once

#include "prizes/derivacion.h"
#include "prizes/premiacion.h"
#include "prizes/saldos_del_dia.h"

namespace quimbara {

// The winning numbers of a draw of a number lottery.
class PremiarNumeros : public Premiacion {
 public:
  PremiarNumeros(Sesion& sesion, db::Record sorteo, QDate fecha);

  // No control runs it.
  void rptdetallado44(const QString& loteria) { calcularSaldosDelDia(sesion(), loteria); }

 private:
  void loaded() override;
  bool premiar() override;

  ui::TextBox& numero(const QString& nombre, const QString& columna, int cifras,
                      const QString& rotulo = {});
  ui::Item grupoNormal();
  ui::Item grupoEspecial();
  void crearGruposOcultos();

  void derivar();
  void derivarTerminalEspecial();
  void mostrarEspeciales();
  void listarDetalles();
  void seguirEspecial();

  const db::Record sorteo_;
  const ModoDePago tipo_pago_actual_;
  QString especialListado_;  // whose details `detalle_` holds

  ui::TextBox& triple1_ = numero("Text2", "pri_triple", 3);
  ui::TextBox& triple2_ = numero("Text3", "seg_triple", 3);
  ui::TextBox& triple3_ = numero("Text4", "ter_triple", 3);
  ui::TextBox& terminal1_ = numero("Text5", "pri_terminal", 2);
  ui::TextBox& terminal2_ = numero("Text6", "seg_terminal", 2);
  ui::TextBox& terminal3_ = numero("Text7", "ter_terminal", 2);
  ui::TextBox& digito_ = numero("Text1", "prem_digito", 1);
  ui::ComboBox& especial_ = comboBox("Combo2", "Jugada Especial");
  ui::ComboBox& detalle_ = comboBox("Combo3", "Detalle Especial");
  ui::TextBox& tripleEspecial_ = numero("Text8", "triple_especial", 3, "Triple Ganador");
  ui::TextBox& terminalEspecial_ = numero("Text10", "terminal_especial", 2, "Terminal Ganador");
  ui::ListBox& puntaYCola_ = listBox("List1", "Modo PUNTA Y COLA");
  ui::ListBox& aproximaciones_ = listBox("List2", "Modo Aproximaciones");
};

}  // namespace quimbara
