/*
 * Writes a report page to a file of the session, then shows it in a single window that can print
 * it. publicar() drives the sequence: the file is written first, the window is found or created,
 * navegar() reads the file back and adapts its markup for the text browser, and only then is the
 * window presented. Closing the window deletes the file.
 */
#include "reports/output/visor.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScopeGuard>

#include "platform/system/files.h"
#include "platform/system/printing.h"

namespace quimbara {
namespace {

const char* const kNombre = "Form15";
const char* const kArchivo = "0001.html";

// The page as the text browser needs it: it reads no decimal comma in a width, takes <address>
// for part of a line, and draws small type too small and table borders too heavy.
QString paraMostrar(QString pagina) {
  // Drops the decimals of a cell width, so 12,5% becomes 12%.
  static const QRegularExpression decimales(R"((<td width="\d+),\d+%)");
  pagina.replace(decimales, "\\1%");
  pagina.replace("<address ", "<div ").replace("</address>", "</div>");
  // The order matters: small type first becomes a bare size 2 without its face, so the second
  // replacement, which strips the attributes of ordinary type, no longer matches it.
  pagina.replace("face = 'Arial' size = '1'", "size = '2'")
      .replace("face = 'Arial' size = '2'", "");
  return pagina.replace("<table ", R"(<table cellpadding="3" cellspacing="0" )"
                                   R"(style="border-collapse: collapse; border-color: #b8c4c9" )");
}

}  // namespace

void Visor::publicar(Sesion& sesion, const std::function<html::Pagina()>& escritor,
                     AreaTicket /*area*/) {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // Restores the pointer also when writing or reading the file throws.
  const auto puntero = qScopeGuard(QGuiApplication::restoreOverrideCursor);
  sys::writeFile(sesion.archivo(kArchivo), escritor().bytes());
  auto* visor = dynamic_cast<Visor*>(ui::Window::find(kNombre));
  if (!visor) visor = new Visor(sesion);
  visor->navegar();
  visor->present();
}

Visor::Visor(Sesion& sesion) : Ventana(sesion, kNombre, "Visualizar Reportes") {
  navegador_.setObjectName("WebBrowser1");
  navegador_.document()->setDocumentMargin(18);
  setContent(navegador_, {button("Command1", "Imprimir", [this] { imprimir(); }).primary(),
                          closeButton("Command2", "Regresar")});
  resize(1000, 680);
  closeOnEscape();
}

void Visor::closing() { QFile::remove(sesion().archivo(kArchivo)); }

void Visor::navegar() {
  QFile archivo(sesion().archivo(kArchivo));
  if (!archivo.open(QIODevice::ReadOnly)) throw Error(Fault::File, archivo.errorString());
  navegador_.setHtml(paraMostrar(sys::fromAnsi(archivo.readAll())));
}

void Visor::imprimir() {
  // Prints the document as adapted for the view, not the file.
  sys::print(sesion().archivo("reporte.pdf"),
             [this](QPrinter& impresora) { navegador_.print(&impresora); });
}

}  // namespace quimbara
