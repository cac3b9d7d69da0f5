#include "monitoring/monitor_en_linea.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyledItemDelegate>

#include "monitoring/datos.h"
#include "monitoring/listado_monitor.h"

namespace quimbara {
namespace {

constexpr int kSegundosEntreConsultas = 10;
constexpr int kColumnasPorTeclado = 4;

class BarraDeEstado : public QStatusBar {
 public:
  BarraDeEstado(const QString& nombre, const ui::Items& paneles, ui::Handler pulsada = {})
      : pulsada_(std::move(pulsada)) {
    setObjectName(nombre);
    setSizeGripEnabled(false);
    for (const ui::Item& panel : paneles) addWidget(panel.widget);
    if (pulsada_) setCursor(Qt::PointingHandCursor);
  }

 private:
  void mousePressEvent(QMouseEvent* /*evento*/) override {
    if (pulsada_) pulsada_();
  }

  ui::Handler pulsada_;
};

// Shows the tab-separated parts of a line in even columns, closer than Qt's own tab stops.
class EnColumnas : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QString displayText(const QVariant& linea, const QLocale& /*locale*/) const override {
    QString texto;
    for (const QString& trozo : linea.toString().split(u'\t')) {
      const QString parte = trozo.trimmed();
      if (parte.isEmpty()) continue;
      texto += parte.leftJustified(parte.contains(u"->") ? kAnchoDeMonto : kAnchoDeJugada) + u' ';
    }
    return trimmedRight(texto);
  }

 private:
  static constexpr int kAnchoDeMonto = 17;
  static constexpr int kAnchoDeJugada = 5;
};

QString nombreDelTipo(const QString& codigo) {
  for (const QString& tipo : kTiposDeMonitor) {
    if (primerapalabra(tipo) == codigo) return tipo.section(" - ", 1);
  }
  return {};
}

}  // namespace

MonitorEnLinea::MonitorEnLinea(Sesion& sesion, ConsultaMonitor consulta,
                               const int& segundos_monitor)
    : Monitor(sesion, "Form34", consulta.loteria),
      consulta_(std::move(consulta)),
      segundos_monitor_(segundos_monitor),
      segundos_restantes_(segundos_monitor) {
  lista_.role("mono").setItemDelegate(new EnColumnas(&lista_));
  lista_.setUniformItemSizes(false);  // the first line need not be the widest
  sorteo_.setText(windowTitle());
  const auto consultarYa = [this] { guard([this] { consultar(); }); };
  const ui::Item contenido = ui::column(
      {ui::grow(lista_), *new BarraDeEstado("StatusBar1", {"Total en venta Bs.:", total_}),
       *new BarraDeEstado("StatusBar2", {"Actualizar en", restantes_, "Segundos Aprox."},
                          consultarYa),
       *new BarraDeEstado("StatusBar3", {"Sorteo", sorteo_})});
  contenido.layout->setSpacing(0);
  setBareContent(contenido);
  closeOnEscape();

  timer("Timer1", [this] {
    cuentaAtras_.stop();  // until a reading brings rows
    refrescar();
  }).start(kSegundosEntreConsultas * kSegundo);
  cuentaAtras_.start(kSegundo);
}

void MonitorEnLinea::consultar() {
  const db::Recordset filas = datos::montosPorNumero(sesion(), consulta_);
  if (filas.isEmpty()) return mostrar({"No hay Datos para la Consulta"}, "0 - ");
  const ListadoMonitor listado = listadoDeMonitor(filas, consulta_.columnas);
  mostrar(listado.lineas, listado.total.grouped() + " - " + nombreDelTipo(consulta_.tipo));
  cuentaAtras_.start();
}

// The list stays where the operator was reading.
void MonitorEnLinea::mostrar(const QStringList& lineas, const QString& total) {
  const int lugar = lista_.verticalScrollBar()->value();
  lista_.options(lineas).doItemsLayout();
  lista_.verticalScrollBar()->setValue(lugar);
  total_.setText(total);
}

// The frame opens every monitor as wide as a usual total needs; a longer one widens its own, so
// that the total shows whole. Its width reaches the window's layout as a request, and only then
// is the room that it needs known. One that the operator narrows says that it does not fit.
bool MonitorEnLinea::event(QEvent* evento) {
  const bool atendido = Monitor::event(evento);
  if (evento->type() == QEvent::LayoutRequest) ensancharHastaElTotal();
  return atendido;
}

void MonitorEnLinea::ensancharHastaElTotal() {
  QWidget* marco = parentWidget();
  if (!marco || marco->isMaximized()) return;
  const int ancho = marco->minimumSizeHint().width();
  if (ancho > marco->width()) marco->resize(ancho, marco->height());
}

void MonitorEnLinea::contar() {
  if (--segundos_restantes_ <= 0) segundos_restantes_ = segundos_monitor_;
  restantes_.setText(separarmiles(QString::number(segundos_restantes_)));
}

bool MonitorEnLinea::previewKey(const QKeyEvent& tecla) {
  if (tecla.text() == u"+" && consulta_.columnas < kColumnasPorTeclado) ++consulta_.columnas;
  if (tecla.text() == u"-" && consulta_.columnas > 1) --consulta_.columnas;
  return false;
}

// The frame's border around this window goes with it.
void MonitorEnLinea::closing() { parentWidget()->deleteLater(); }

}  // namespace quimbara
