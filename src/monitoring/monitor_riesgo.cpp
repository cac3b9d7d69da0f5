/*
 * Lists the sales of each animal and what would remain if it won, and reads them again on a timer.
 * seguir() has to be called before the first tick, since both the readings and the countdown call
 * the source it installs. pedida_ is the query asked for and mostrada_ the one last shown; the
 * title and the detail use the latter, so they still match the list after a failed reading.
 */
#include "monitoring/monitor_riesgo.h"

#include <QScrollBar>
#include <QStyledItemDelegate>

#include "monitoring/datos.h"
#include "monitoring/detalle_riesgo.h"

namespace quimbara {
namespace {

// The list's texts. An animal's row ends with its award mark and its number, which are not shown.
db::Recordset filasDeRiesgo(const db::Recordset& animales, const QString& soloNumero) {
  db::Recordset filas(
      {"animal", "venta", "tickets", "comision", "premios", "resto", "P", "numero"});
  if (animales.isEmpty()) return filas;
  // The totals are taken from the first row, which exists because an empty set has already
  // returned.
  const Decimal venta = animales[0]["total_vta"].decimal();
  const Decimal comision = animales[0]["total_comision"].decimal();
  for (const db::Record& animal : animales) {
    const QString numero = animal["numero_normal"].text();
    // Filtering by number hides the other animals, but the totals and the remainder still refer to
    // the whole draw.
    if (!soloNumero.isEmpty() && numero != soloNumero) continue;
    const Decimal tickets = animal["tickets"].decimal();
    // The remainder starts from the sales of all animals: with 1000 sold and 100 of commission,
    // prizes of 700 leave 200 and prizes of 1200 leave -300.
    const Decimal premios = animal["premios"].decimal();
    filas.append({numero + " - " + animal["animal"].text(), animal["venta"].decimal().grouped(),
                  tickets == 0 ? QString() : tickets.grouped(0),
                  animal["comision"].decimal().grouped(), premios.grouped(),
                  (venta - comision - premios).grouped(), animal["premiado"].isNull() ? "" : "S",
                  numero});
  }
  // The empty number at the end marks this row as no animal, and detallar() ignores it for that.
  filas.append({"Totales Bs.", venta.grouped(), "-", comision.grouped(), "-", "-", "", ""});
  return filas;
}

class PremiadosEnRojo : public QStyledItemDelegate {
 public:
  // The grid is also the Qt parent, so the delegate is destroyed along with it and does not
  // outlive the reference.
  explicit PremiadosEnRojo(ui::Grid& lista) : QStyledItemDelegate(&lista), lista_(lista) {}

 private:
  void initStyleOption(QStyleOptionViewItem* estilo, const QModelIndex& celda) const override {
    QStyledItemDelegate::initStyleOption(estilo, celda);
    if (!lista_.rows()[celda.row()]["P"].yes()) return;
    estilo->palette.setColor(QPalette::Text, Qt::red);
    // The style sheet's selection would paint the text in a colour of its own.
    if (estilo->state & QStyle::State_Selected) {
      // Dropping the state also drops the highlight, so the next line puts it back as a plain
      // background.
      estilo->state &= ~QStyle::State_Selected;
      estilo->backgroundBrush = estilo->palette.highlight();
    }
  }

  const ui::Grid& lista_;
};

}  // namespace

MonitorRiesgo::MonitorRiesgo(Sesion& sesion) : Monitor(sesion, "monitor_riesgo", {}) {
  formaDeError({.tituloSinConexion = "  2007 - PUNTO DE VENTA"});
  const auto detallar = [this](const db::Record& fila) { this->detallar(fila); };
  lista_.setStyleSheet("QTableView { font-size: 15px; font-weight: bold; }");
  lista_.setItemDelegate(new PremiadosEnRojo(lista_));
  lista_.minRows(21).onClick(detallar).columns({{0, "Animal", 2000},
                                                {1, "Monto Jugado", 1500, ui::Column::Number},
                                                {2, "Tickets", 1500, ui::Column::Number},
                                                {3, "Comisión", 1500, ui::Column::Number},
                                                {4, "Premios", 1500, ui::Column::Number},
                                                {5, "Sub-Total", 1500, ui::Column::Number}});
  setContent(ui::grow(lista_), {closeButton("Command2", "Regresar")});
  onKey(lista_, Qt::Key_Return, lista_.withCurrent(detallar));
  closeOnEscape();
  timer("Timer2", [this] { contar(); }).start(kSegundo);
}

void MonitorRiesgo::seguir(Fuente fuente) {
  // The old source is empty only on the first call. Later calls change the source and restart the
  // countdown, but leave refresco_ at its interval.
  const bool primera = !std::exchange(fuente_, std::move(fuente));
  atenderFuente();
  segundos_restantes_ = pedida_.segundos;
  if (primera) {
    mostrada_ = pedida_;
    titular();
    // With 0 seconds the automatic reading stays off; a Qt timer of 0 ms would fire without pause.
    if (pedida_.segundos > 0) refresco_.start(pedida_.segundos * kSegundo);
  }
  // Goes around refrescar(), so its rule of telling a failure once does not apply to this reading.
  guard([this] { MONITOREAR(); });
}

void MonitorRiesgo::atenderFuente() { pedida_ = fuente_().value_or(pedida_); }

void MonitorRiesgo::MONITOREAR() {
  atenderFuente();
  // Read before anything on screen is touched: if it throws, the list, mostrada_ and the title
  // stay as they were.
  const db::Recordset animales = datos::riesgoPorAnimal(sesion(), pedida_);
  // The list stays where the operator was reading.
  const int lugar = lista_.verticalScrollBar()->value();
  lista_.setRows(filasDeRiesgo(animales, pedida_.numero), lista_.currentRow());
  // Forces the layout now, so that the scroll bar has the range of the new rows before its
  // position is restored; a value beyond the range would be cut to it.
  lista_.doItemsLayout();
  lista_.verticalScrollBar()->setValue(lugar);
  mostrada_ = pedida_;
  titular();
}

void MonitorRiesgo::contar() {
  titular();
  // Only feeds the title; the readings come from refresco_. From 30 the title counts down to 1 and
  // then shows 30 again, or whatever interval the source now gives.
  if (--segundos_restantes_ < 1) segundos_restantes_ = fuente_().value_or(pedida_).segundos;
}

void MonitorRiesgo::titular() {
  setWindowTitle("Monitoreando " + mostrada_.loteria +
                 QString(" [Actualizando en %1 segundos...]").arg(segundos_restantes_));
}

void MonitorRiesgo::detallar(const db::Record& fila) {
  const QString numero = fila["numero"].text();
  if (numero.isEmpty()) return;
  // Uses the query that filled the list, not the one now asked for, so that the detail belongs to
  // the row chosen.
  const datos::VentasDeAnimal ventas = datos::ventasDeAnimal(sesion(), mostrada_, numero);
  if (ventas.vendedores.isEmpty()) return;
  // While this window is open refresco_ skips its readings, although the countdown goes on.
  detalle_ = &crear<DetalleRiesgo>(mostrada_.loteria, fila["animal"].text(), ventas);
  detalle_->presentModal();
}

}  // namespace quimbara
