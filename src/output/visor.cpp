#include "output/visor.h"

#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
#include <future>

#include "output/datos_ticket.h"
#include "output/impresion.h"
#include "output/navegador.h"
#include "output/texto_ticket.h"
#include "output/ventana_ticket.h"
#include "platform/system/files.h"
#include "platform/system/printing.h"

namespace quimbara {
namespace {

const char* const kNombre = "Form15";
const char* const kArchivo = "0001.html";

}  // namespace

void Visor::publicar(Sesion& sesion, const std::function<html::Pagina()>& escritor,
                     AreaTicket area) {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const auto puntero = qScopeGuard(QGuiApplication::restoreOverrideCursor);
  const QByteArray pagina = escritor().bytes();
  // The page is read back while it is written: a long one takes about as long for each.
  auto leida = std::async(std::launch::async, sys::fromAnsi, pagina);
  sys::writeFile(sesion.archivo(kArchivo), pagina);
  auto* visor = dynamic_cast<Visor*>(ui::Window::find(kNombre));
  if (!visor) visor = new Visor(sesion);
  if (area != AreaTicket::SinCambio) visor->areaTicket_.setVisible(area == AreaTicket::Mostrar);
  visor->present();  // first, so that the page is laid out once, at the window's width
  visor->navegar(leida.get());
}

Visor::Visor(Sesion& sesion)
    : Ventana(sesion, kNombre, "Visualizar Reportes"),
      navegador_(*new Navegador),
      numero_(textBox("Text1", "Ticket a Consultar").labelNamed("Label1").chars(14)),
      areaTicket_(
          ui::group("Ver Ticket",
                    ui::row({numero_, button("Command3", "Ver Ticket", [this] { verTicket(); })}),
                    "VERTICKET1")) {
  navegador_.setObjectName("WebBrowser1");
  setContent(navegador_, {areaTicket_, ui::stretch(),
                          button("Command1", "Imprimir", [this] { imprimir(); }).primary(),
                          closeButton("Command2", "Regresar")});
  areaTicket_.hide();
  resize(1060, 680);
  closeOnEscape();
  onKey(numero_, Qt::Key_Return, [this] { verTicket(); });
  carga_.setInterval(1);
}

void Visor::closing() { QFile::remove(sesion().archivo(kArchivo)); }

void Visor::navegar(const QString& pagina) {
  pagina_ = pagina;
  navegador_.empezar(pagina);
  carga_.start();
  cargarMas();
}

void Visor::cargarMas() {
  if (!navegador_.cargarMas()) carga_.stop();
}

void Visor::imprimir() {
  sys::print(sesion().archivo("reporte.pdf"),
             [this](QPrinter& impresora) { imprimirPagina(impresora, pagina_); });
}

void Visor::verTicket() {
  const QString numero = completarTicket(numero_.text());
  numero_.setText(numero);
  const VentaConsultada venta = ventaEnConsulta(sesion());
  const db::Recordset jugadas =
      datos::xmuestraTICKET(sesion(), venta.fecha, primerapalabra(venta.vendedor), numero);
  if (!exigirTicket(jugadas)) return;
  const FormaDeTicket forma{
      {venta.vendedor, "Ticket: " + numero}, sesion().rs_loterias, sesion().rs_jugadeta};
  crear<VentanaTicket>(textoDeTicket(jugadas, forma)).presentModal();
}

}  // namespace quimbara
