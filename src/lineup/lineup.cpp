#include "lineup/lineup.h"

#include "lineup/columnas.h"
#include "lineup/datos.h"
#include "lineup/fecha_futura.h"
#include "lineup/historico.h"
#include "lineup/saldos.h"
#include "movements/movimientos.h"

namespace quimbara {

VentanaLineup::VentanaLineup(Sesion& sesion, Generacion generacion)
    : Ventana(
          sesion, nombre(generacion),
          generacion == Generacion::Actual ? "Line Up - Vendedores" : "LINE UP - ACTUALIZACIONES"),
      generacion_(generacion) {
  selector_.onCommitted([this] {
    guard([this] { cambiarFecha(); });
    selector_.setDate(fecha_);  // after a No or an error, not the date that was chosen
  });
  movimientos_.onClick(conVendedor(&VentanaLineup::abrirMovimientos));
  onKey(lista_, Qt::Key_Return, conVendedor(&VentanaLineup::abrirMovimientos));
  setContent(ui::column({ui::row({label("titulo", "Saldos de Vendedores").role("heading"),
                                  ui::stretch(), selector_}),
                         ui::grow(lista_.columns(kColumnasDeLineup))}),
             {movimientos_,
              button("XPButton1", "Ver Historico", conVendedor(&VentanaLineup::abrirHistorico)),
              closeButton("XPButton3", "Regresar")});
  lista_.setFocus();
  closeOnEscape();
}

VentanaLineup* VentanaLineup::abierta(Generacion generacion) {
  return static_cast<VentanaLineup*>(de(generacion));
}

void VentanaLineup::loaded() {
  fecha_ = sesion().fechaservidor().fecha();
  selector_.setDate(fecha_);
  if (esActual()) llenar_lineup(fecha_);
}

void VentanaLineup::activated() {
  if (!esActual()) {
    if (std::exchange(vuelveDeHija_, false) || !fecha_.isValid()) return;
    llenar_lineup(fecha_);
  }
  mostrar_lineup(marcador_lineup_);
}

void VentanaLineup::llenar_lineup(QDate fecha) {
  rs_lineup_ = datos::lineup(sesion(), fecha, esActual() ? 12000 : 30);
  fecha_ = fecha;
  conTotal_ = esActual();
}

void VentanaLineup::mostrar_lineup(int fila) {
  const db::Recordset filas = conTotal_ ? totalizar_lineup(rs_lineup_) : rs_lineup_;
  lista_.columns(kColumnasDeLineup).setRows(filas, fila < filas.size() ? fila : 0);
  movimientos_.setEnabled(!filas.isEmpty());
  if (esActual()) sesion().lineupMostrado();
}

void VentanaLineup::cambiarFecha() {
  const QDate hoy = sesion().fechaservidor().fecha();
  const bool aceptada = confirmarFechaFutura(selector_.date(), hoy);
  if (!aceptada && fecha_ == hoy) return;
  llenar_lineup(aceptada ? selector_.date() : hoy);
  mostrar_lineup(esActual() ? marcador_lineup_ : 0);
}

// A handler for the seller of the current row; the TOTAL row has none.
ui::Handler VentanaLineup::conVendedor(void (VentanaLineup::*abrirVentana)(const db::Record&)) {
  return lista_.withCurrent([this, abrirVentana](const db::Record& fila) {
    if (lista_.currentRow() >= rs_lineup_.size()) return;
    marcador_lineup_ = lista_.currentRow();
    vuelveDeHija_ = true;
    (this->*abrirVentana)(fila);
  });
}

// One that is open is used again, so that it keeps its dates.
template <class Hija>
Hija& VentanaLineup::hija(const QString& nombre) {
  auto* ventana = dynamic_cast<Hija*>(ui::Window::find(nombre));
  if (!ventana) return crear<Hija>(Generacion::Actual);
  ventana->setOpener(this);
  return *ventana;
}

void VentanaLineup::abrirMovimientos(const db::Record& vendedor) {
  auto& movimientos = hija<MovimientosDeVendedor>("Form50");
  movimientos.elegirVendedor(itemDe(vendedor, "codven", "nomven"));
  movimientos.present();
}

void VentanaLineup::abrirHistorico(const db::Record& vendedor) {
  auto& historico = hija<HistoricoLineup>("Form47");
  historico.elegirVendedor(vendedor["codven"].text());
  historico.present();
}

std::optional<QString> VentanaLineup::codigoElegido() const {
  const auto fila = lista_.current();
  return fila ? std::optional((*fila)["codven"].text()) : std::nullopt;
}

void VentanaLineup::volverAlMarcador() {
  lista_.goTo(marcador_lineup_);
  lista_.setFocus();
}

std::optional<Decimal> VentanaLineup::saldoJugada(const QString& vendedor) const {
  const auto fila = rs_lineup_.find("codven", vendedor);
  return fila ? std::optional((*fila)["total"].decimal()) : std::nullopt;
}

// In this window's own error routine: the movement is saved whatever happens here.
void VentanaLineup::actmem(const Movimiento& grabado, const std::optional<Movimiento>& anterior) {
  guard([&] {
    const int fila = rs_lineup_.indexOf("codven", grabado.vendedor);
    if (fila < 0) return;
    if (grabado.fecha == fecha_) {
      ajustar(fila, grabado, anterior);
    } else {
      llenar_lineup(fecha_);
    }
    mostrar_lineup(lista_.currentRow());
  });
}

void VentanaLineup::ajustar(int fila, const Movimiento& grabado,
                            const std::optional<Movimiento>& anterior) {
  db::Record saldos = rs_lineup_[fila];
  if (esActual()) {
    if (anterior) saldos = conMovimiento(saldos, anterior->tipo, -anterior->monto);
    saldos = conMovimiento(saldos, grabado.tipo, grabado.monto);
    saldos.set("fecha", grabado.fecha);
  } else if (grabado.tipo.startsWith(u'0')) {  // the older window only ever noted the payment
    saldos.set("deposito", saldos["deposito"].decimal() + grabado.monto);
  }
  rs_lineup_.replace(fila, saldos);
}

void VentanaLineup::respaldo_lineup() {
  guard([this] {
    llenar_lineup(fecha_);
    conTotal_ = false;
    mostrar_lineup(0);
    if (esActual()) lista_.setRows({});  // until the next activation
  });
}

void VentanaLineup::respaldo_cambios12122005() {
  guard([this] {
    rs_lineup_ = datos::lineupConCuotas(sesion(), fecha_);
    conTotal_ = false;
    mostrar_lineup(0);
    lista_.columns(columnasConCuotas());
  });
}

}  // namespace quimbara
