/*
 * Keeps the on-line monitors as children of one frame and has the one that comes forward read
 * again. activa_ holds the current child, so that a repeated report of the same one starts no
 * reading. VentanasMonitor finds the open frame, or creates it, and hands it each new monitor with
 * its number.
 */
#include "monitoring/marco_monitores.h"

#include <QMdiSubWindow>
#include <QMenuBar>

#include "monitoring/monitor_en_linea.h"
#include "monitoring/parametros_monitor.h"

namespace quimbara {
namespace {

constexpr QSize kTamanoDelMarco(1280, 680);
constexpr QSize kTamanoDelMonitor(420, 357);

}  // namespace

MarcoMonitores::MarcoMonitores(Sesion& sesion)
    : Ventana(sesion, "MDIForm1", "Visor de Consultas On Line") {
  auto* menu = new QMenuBar;
  const auto opcion = [&](const char* nombre, const QString& titulo, const ui::Handler& accion) {
    // The action is captured by copy, because the parameter it came in is gone by the time the
    // menu is used.
    menu->addAction(titulo, this, [this, accion] { guard(accion); })->setObjectName(nombre);
  };
  opcion("Cascada", "Cascada", [this] { area_.cascadeSubWindows(); });
  opcion("Mosaico", "Mosaico", [this] { mosaico(); });
  opcion("mnuopciones", "&Opciones", [this] { opciones(); });

  area_.setBackground(QColor(0xd5dde0));
  area_.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  connect(&area_, &QMdiArea::subWindowActivated, this, &MarcoMonitores::pasarA);
  setBareContent(ui::grow(area_));
  layout()->setMenuBar(menu);
  resize(kTamanoDelMarco);
}

void MarcoMonitores::agregar(const ConsultaMonitor& consulta, int puesto) {
  // Must precede the constructor below, which starts its countdown from this member. The monitors
  // keep a reference to it, so the new value also reaches those already open when their countdown
  // restarts.
  segundos_monitor_ = consulta.segundos;
  auto* monitor = new MonitorEnLinea(sesion(), consulta, segundos_monitor_);
  monitor->setProperty("Tag", QString::number(puesto));
  {
    // Keeps pasarA() from being called while the child is added and activated; the inner braces
    // end the silence before present().
    const QSignalBlocker unaSolaLectura(area_);  // the one that present() brings
    activa_ = area_.addSubWindow(monitor);
    activa_->resize(kTamanoDelMonitor);
    activa_->show();
    area_.setActiveSubWindow(activa_);
  }
  present();
}

void MarcoMonitores::activated() {
  // The pointer turns null once the child is destroyed. A closed monitor can still exist until its
  // deferred deletion, hence the second test.
  auto* monitor = activa_ ? dynamic_cast<Monitor*>(activa_->widget()) : nullptr;
  if (monitor && !monitor->isClosed()) monitor->refrescar();
}

// The area also reports its child each time the frame regains the focus, as after a message box.
void MarcoMonitores::pasarA(QMdiSubWindow* hija) {
  if (!hija || hija == activa_) return;
  activa_ = hija;
  guard([this] { activated(); });
}

void MarcoMonitores::closing() {
  // Comes first because closing one child can activate the next, which would then be read on its
  // way out.
  area_.disconnect(this);
  area_.closeAllSubWindows();
}

// Side by side; those that do not fit are reached with the scroll bar.
void MarcoMonitores::mosaico() {
  QList<QMdiSubWindow*> hijas = area_.subWindowList();
  // Minimized children take no share of the width. If none is left, the loop does not run and the
  // division by zero is never reached.
  hijas.removeIf([](const QMdiSubWindow* hija) { return hija->isMinimized(); });
  int izquierda = 0;
  for (QMdiSubWindow* hija : hijas) {
    // In an area 1200 wide three children get 400 each; one that needs 500 takes it and pushes the
    // following ones to the right.
    const int ancho = std::max<int>(area_.width() / hijas.size(), hija->minimumSizeHint().width());
    hija->showNormal();
    hija->setGeometry(izquierda, 0, ancho, area_.height());
    izquierda += ancho;
  }
}

void MarcoMonitores::opciones() {
  if (auto* parametros = dynamic_cast<ParametrosMonitor*>(find("Form33"))) {
    parametros->desmarcarLoterias();
  }
  abrir("Form33");
}

void VentanasMonitor::mostrardetalle(const ConsultaMonitor& consulta) {
  // This name must match the one the constructor passes to Ventana, or each call would open
  // another frame.
  auto* marco = dynamic_cast<MarcoMonitores*>(ui::Window::find("MDIForm1"));
  (marco ? marco : new MarcoMonitores(sesion_))->agregar(consulta, instancialibre());
}

}  // namespace quimbara
