#pragma once

#include "core/ventana.h"
#include "movements/lineup_abierto.h"

namespace quimbara {

// Every seller's running account on one date. The current window and its older twin differ only in
// what their Gemelo says.
class VentanaLineup : public Ventana, public LineupAbierto {
 public:
  // A seller's row adjusted in place for a movement of the row's own date; `anterior` is the one
  // it replaced.
  using Ajuste = db::Record (*)(db::Record fila, const Movimiento& grabado,
                                const std::optional<Movimiento>& anterior);
  struct Gemelo {
    QString titulo;
    int segundos;         // that reading the line-up may take; 0 is no limit
    bool leeAlActivarse;  // afresh at each arrival, else once at opening and then in memory
    bool conTotal;        // a TOTAL row under the sellers
    bool conservaFila;    // the remembered row across a change of date, else the first
    bool avisaAlMostrar;  // the main window waits for it to be shown
    Ajuste ajuste;        // null: actmem reads the seller's row back from the books
  };

  VentanaLineup(Sesion& sesion, Generacion generacion);

  // Null when that window is closed.
  static VentanaLineup* abierta(Generacion generacion);

  // The code in the current row, "TOTAL" included; nothing in an empty grid.
  std::optional<QString> codigoElegido() const;
  // To the row from which the movements or the history were last opened.
  void volverAlMarcador();

  QDate fechaMostrada() const override { return fecha_; }
  std::optional<Decimal> saldoJugada(const QString& vendedor) const override;
  void actmem(const Movimiento& grabado, const std::optional<Movimiento>& anterior) override;
  void movimientoGrabado(const QString& vendedor) override;

  // Earlier ways of filling the grid, neither with a TOTAL row. No control runs them.
  void respaldo_lineup();
  void respaldo_cambios12122005();

 private:
  void loaded() override;
  void activated() override;

  void llenar_lineup(QDate fecha);
  void mostrar_lineup(int fila);
  void cambiarFecha();
  ui::Handler conVendedor(void (VentanaLineup::*abrirVentana)(const db::Record&));
  void abrirMovimientos(const db::Record& vendedor);
  void abrirHistorico(const db::Record& vendedor);
  template <class Hija>
  Hija& hija(const QString& nombre);

  const Gemelo& gemelo_;
  QDate fecha_;              // of rs_lineup_; the picker may hold one that is still being typed
  db::Recordset rs_lineup_;  // the sellers alone: the TOTAL row is summed whenever they are shown
  bool conTotal_ = false;
  int marcador_lineup_ = 0;
  bool vuelveDeHija_ = false;
  ui::DateBox& selector_ = dateBox("Desdes", "Fecha").labelNamed("Label1");
  ui::Grid& lista_ = grid().minRows(18);
  ui::Button& movimientos_ = button("Command1", "Movimientos", {}).primary();
};

}  // namespace quimbara
