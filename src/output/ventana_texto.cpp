/*
 * Shows a text report in a single list window, prints it, and opens the ticket that a line begins
 * with. The window is found again by its name, so a new report replaces the lines of the one on
 * show. The list keeps the raw lines with their tabs; tabs are expanded only when a line is drawn,
 * measured or printed. The menus lead to other windows, each behind its permission.
 */
#include "output/ventana_texto.h"

#include <QMenuBar>
#include <QStyledItemDelegate>

#include "core/permisos.h"
#include "output/datos_ticket.h"
#include "output/impresion.h"
#include "output/tabulacion.h"
#include "output/texto_ticket.h"
#include "output/ventana_ticket.h"
#include "platform/system/printing.h"

namespace quimbara {
namespace {

const char* const kNombre = "Form24";
constexpr int kLargoDeRaya = 79;

// An entry's caption numbers it otherwise than the right it asks for, which is the one of the
// main window's option that opens the same.
struct Entrada {
  const char* nombre;
  const char* rotulo;
  const char* ventana;  // null when it opens none
  std::string_view permiso;
};

struct Menu {
  const char* nombre;
  const char* rotulo;
  QList<Entrada> entradas;
};

const QList<Menu> kMenus{
    {"mnu_diario",
     "Diario",
     {{"mnubloqueos", "13.- Bloqueo de Números", "Form14", permiso("Bloqueo de Números")},
      {"menupremiacion", "14-. Premiación", "Form38", permiso("Premiación")},
      {"menuline", "15.- Line Up", "Form26", permiso("Line Up")},
      {"msnuprocesa", "16.- Procesar Resultados", "Form37", permiso("Procesar Resultados")},
      {"mnumonitor", "17.- Monitoreo", "Form33", permiso("Monitoreo")}}},
    {"mnu_reportes",
     "Reportes",
     {{"mnuptovta", "19.- Punto de Venta", "Form23", permiso("Reporte Punto de Venta")},
      {"menuseniat", "20.- Monitor Fiscal - SENIAT", "Form36", permiso("Monitor Fiscal - SENIAT")},
      {"mnuresultav", "21.- Resultados Vendedores", "Form25", permiso("Resultados Vendedores")},
      {"mnulistas", "22.- Reporte de Listas", nullptr, permiso("Reporte de Listas")},
      {"menulup", "23.- Line Up", "Form42", permiso("Reporte Line UP")},
      {"mnumovadm", "24.- Movimientos Administrativos", "Form41",
       permiso("Reporte de Movimientos Administrativos")}}},
};

// Shows each line with its tabs expanded. The list measures one line for all, so each is given
// the room of the longest.
class Tabulador : public QStyledItemDelegate {
 public:
  // Expands every line once to find the longest, so a delegate fits only the lines it was made
  // with and a new set needs a new one. The list becomes its parent and owns it.
  Tabulador(QListWidget& lista, const QStringList& lineas) : QStyledItemDelegate(&lista) {
    for (const QString& linea : lineas) {
      largo_ = std::max(largo_, tabular(linea).size());
    }
  }

  QString displayText(const QVariant& linea, const QLocale& /*locale*/) const override {
    return tabular(linea.toString());
  }

  // Measures zeros in the list's font, one more than the longest line has characters, and adds
  // three pixels of height.
  QSize sizeHint(const QStyleOptionViewItem& estilo, const QModelIndex& /*fila*/) const override {
    return estilo.fontMetrics.size(0, QString(largo_ + 1, u'0')) + QSize(0, 3);
  }

 private:
  qsizetype largo_ = 0;
};

}  // namespace

void VentanaTexto::mostrar(Sesion& sesion, const QStringList& lineas) {
  ui::Window* ventana = ui::Window::find(kNombre);
  if (!ventana) ventana = new VentanaTexto(sesion);
  // The window must exist by now, since escribir() looks it up by name and does nothing when it
  // finds none.
  escribir(lineas);
  ventana->present();
}

void VentanaTexto::escribir(const QStringList& lineas) {
  auto* ventana = dynamic_cast<VentanaTexto*>(ui::Window::find(kNombre));
  if (!ventana) return;
  ui::ListBox& lista = ventana->lineas_;
  // Setting a delegate does not delete the one before, so it is released here. The deletion is
  // deferred because the list still uses it until the next line.
  lista.itemDelegate()->deleteLater();
  // The delegate goes in before the lines, so that the new lines are measured with their own
  // longest length.
  lista.setItemDelegate(new Tabulador(lista, lineas));
  lista.options(lineas);
}

VentanaTexto::VentanaTexto(Sesion& sesion) : Ventana(sesion, kNombre, "Visualizar Reporte") {
  setContent(lineas_, {verTicket_, button("Command1", "Imprimir", [this] { imprimir(); }).primary(),
                       closeButton("Command2", "Regresar")});
  layout()->setMenuBar(menus());
  resize(1000, 640);
  closeOnEscape();
}

QMenuBar* VentanaTexto::menus() {
  auto* barra = new QMenuBar(this);
  for (const Menu& menu : kMenus) {
    QMenu* desplegable = barra->addMenu(menu.rotulo);
    desplegable->setObjectName(menu.nombre);
    for (const Entrada& entrada : menu.entradas) {
      // The permission is checked first, so an entry without a window still asks for its right and
      // then opens nothing.
      const auto elegir = [this, entrada] {
        if (exigirPermiso(QString::fromLatin1(entrada.permiso)) && entrada.ventana) {
          abrir(entrada.ventana);
        }
      };
      desplegable->addAction(entrada.rotulo, this, [this, elegir] { guard(elegir); })
          ->setObjectName(entrada.nombre);
    }
  }
  return barra;
}

void VentanaTexto::imprimir() {
  QStringList impresas;
  for (const QString& linea : lineas_.texts()) {
    // Lines that begin with four blanks are shown in the window but not printed.
    if (linea.startsWith(u"    ")) continue;
    // A rule is cut to the width of the printed page: one of 120 signs prints as 79. Other lines
    // keep their full length.
    const bool raya = linea.startsWith(u"====") || linea.startsWith(u"----");
    impresas << tabular(raya ? linea.left(kLargoDeRaya) : linea);
  }
  sys::print(sesion().archivo("reporte.pdf"),
             [&](QPrinter& impresora) { imprimirLineas(impresora, impresas); });
}

void VentanaTexto::verTicket() {
  // With no line selected the number is empty, and the ticket window opens only if the query still
  // gives rows.
  const QString linea = lineas_.selectedItems().isEmpty() ? QString() : lineas_.currentText();
  // The number is the first ten characters after any leading blanks, so reports that offer this
  // button must begin their lines with it.
  const QString numero = linea.trimmed().left(10);
  const VentaConsultada venta = ventaEnConsulta(sesion());
  const db::Recordset jugadas =
      datos::muestraTICKET(sesion(), venta.fecha, primerapalabra(venta.vendedor), numero);
  if (jugadas.isEmpty()) return;
  // No lists of lotteries or details are given, so the text takes the names that the ticket's own
  // rows carry, or else their codes.
  const FormaDeTicket forma{.cabecera = {venta.vendedor, "Ticket: " + numero},
                            .montosLlanos = true};
  crear<VentanaTicket>(textoDeTicket(jugadas, forma)).presentModal();
}

}  // namespace quimbara
