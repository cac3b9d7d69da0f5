#include "lineup/lineup.h"

#include "lineup/columnas.h"
#include "lineup/datos.h"
#include "lineup/fecha_futura.h"
#include "lineup/historico.h"
#include "lineup/saldos.h"
#include "movements/movimientos.h"

namespace quimbara {
namespace {

// The older window only ever noted the payments to the house.
db::Record conPagoAnotado(db::Record fila, const Movimiento& grabado,
                          const std::optional<Movimiento>& /*anterior*/) {
  if (!grabado.tipo.startsWith(u'0')) return fila;
  return fila.set("deposito", fila["deposito"].decimal() + grabado.monto);
}

// The current line-up reads once, at opening, sums a TOTAL row and reads back the row of a seller
// whose movement is saved; the older one reads afresh at each arrival.
const VentanaLineup::Gemelo kActual{.titulo = "Line Up - Vendedores",
                                    .segundos = 12000,
                                    .leeAlActivarse = false,
                                    .conTotal = true,
                                    .conservaFila = true,
                                    .avisaAlMostrar = true,
                                    .ajuste = nullptr};

const VentanaLineup::Gemelo kAntiguo{.titulo = "LINE UP - ACTUALIZACIONES",
                                     .segundos = 30,
                                     .leeAlActivarse = true,
                                     .conTotal = false,
                                     .conservaFila = false,
                                     .avisaAlMostrar = false,
                                     .ajuste = conPagoAnotado};

const VentanaLineup::Gemelo& gemeloDe(Generacion generacion) {
  return generacion == Generacion::Actual ? kActual : kAntiguo;
}

}  // namespace

VentanaLineup::VentanaLineup(Sesion& sesion, Generacion generacion)
    : Ventana(sesion, nombre(generacion), gemeloDe(generacion).titulo),
      gemelo_(gemeloDe(generacion)) {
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
  if (!gemelo_.leeAlActivarse) llenar_lineup(fecha_);
}

void VentanaLineup::activated() {
  if (gemelo_.leeAlActivarse) {
    if (std::exchange(vuelveDeHija_, false) || !fecha_.isValid()) return;
    llenar_lineup(fecha_);
  }
  mostrar_lineup(marcador_lineup_);
}

void VentanaLineup::llenar_lineup(QDate fecha) {
  rs_lineup_ = datos::lineup(sesion(), fecha, gemelo_.segundos);
  fecha_ = fecha;
  conTotal_ = gemelo_.conTotal;
}

void VentanaLineup::mostrar_lineup(int fila) {
  const db::Recordset filas = conTotal_ ? totalizar_lineup(rs_lineup_) : rs_lineup_;
  lista_.columns(kColumnasDeLineup).setRows(filas, fila < filas.size() ? fila : 0);
  movimientos_.setEnabled(!filas.isEmpty());
  if (gemelo_.avisaAlMostrar) sesion().lineupMostrado();
}

void VentanaLineup::cambiarFecha() {
  const QDate hoy = sesion().fechaservidor().fecha();
  const bool aceptada = confirmarFechaFutura(selector_.date(), hoy);
  if (!aceptada && fecha_ == hoy) return;
  llenar_lineup(aceptada ? selector_.date() : hoy);
  mostrar_lineup(gemelo_.conservaFila ? marcador_lineup_ : 0);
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
  if (!gemelo_.ajuste) return movimientoGrabado(grabado.vendedor);
  guard([&] {
    const int fila = rs_lineup_.indexOf("codven", grabado.vendedor);
    if (fila < 0) return;
    if (grabado.fecha == fecha_) {
      rs_lineup_.replace(fila, gemelo_.ajuste(rs_lineup_[fila], grabado, anterior));
    } else {
      llenar_lineup(fecha_);
    }
    mostrar_lineup(lista_.currentRow());
  });
}

// Whoever else wrote to the seller's account meanwhile, his row is then what the books hold. The
// older window reads every row at its next arrival, also the return from the movements.
void VentanaLineup::movimientoGrabado(const QString& vendedor) {
  if (gemelo_.leeAlActivarse) {
    vuelveDeHija_ = false;
    return;
  }
  guard([&] {
    const int fila = rs_lineup_.indexOf("codven", vendedor);
    if (fila < 0) return;
    const std::optional<db::Record> leida = datos::lineupDeVendedor(sesion(), vendedor, fecha_);
    if (!leida) return;
    rs_lineup_.replace(fila, *leida);
    mostrar_lineup(lista_.currentRow());
  });
}

void VentanaLineup::respaldo_lineup() {
  guard([this] {
    llenar_lineup(fecha_);
    conTotal_ = false;
    mostrar_lineup(0);
    // One that reads only at opening shows it from its next activation.
    if (!gemelo_.leeAlActivarse) lista_.setRows({});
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
