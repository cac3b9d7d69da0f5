/*
 * Looks up the tickets that bear a number on a date and shows the chosen one as text, with its
 * winning numbers in red. Reading a date fills the results grid, and those rows are what mostrar()
 * later compares with the ticket, so they must be in place first. buscar() lists the tickets
 * found; choosing one passes its seller to mostrar(), which writes the text out, saves a copy in a
 * temporary folder and colours it.
 */
#include "tickets/verificacion.h"

#include <QKeyEvent>
#include <QTextBlock>

#include "output/datos_ticket.h"
#include "output/texto_ticket.h"
#include "output/ventana_ticket.h"
#include "platform/system/files.h"
#include "tickets/datos.h"
#include "tickets/ganadores.h"

namespace quimbara {
namespace {

QList<ui::Column> columnasDeResultados() {
  QList<ui::Column> columnas;
  for (const char* titulo :
       {"Codigo", "Descripción", "1er Triple", "2do Triple", "3er Triple", "1er Term.", "2do Term.",
        "3er Term.", "Trip. Esp.", "Jugada", "Especial", "Digito"}) {
    // Read before the append, so the titles count from 0 and "Descripción" is 1, the one column
    // given a width here.
    const int posicion = static_cast<int>(columnas.size());
    columnas << ui::Column{posicion, titulo, posicion == 1 ? 3500 : 0};
  }
  return columnas;
}

}  // namespace

VerificacionDeTickets::VerificacionDeTickets(Sesion& sesion)
    : Ventana(sesion, "Form55", "Verificar Tickets") {
  fecha_.onCommitted([this] { leerResultados(0); });
  numero_.onLeave([this] { completarNumero(); });
  tickets_.minRows(4).columns({{"vendedor", "Vendedor", 800},
                               {"horaticket", "Hora", 1200},
                               {"montoticket", "Monto", 1500, ui::Column::Money},
                               {"montopremio", "Premio", 1500, ui::Column::Money}});
  resultados_.minRows(8).columns(columnasDeResultados());
  texto_.setObjectName("RichTextBox1");
  texto_.setProperty("role", "mono");
  texto_.setMinimumWidth(440);
  texto_.document()->setDocumentMargin(10);

  auto& buscador = button("XPButton2", "Buscar", [this] { buscar(); }).primary();
  auto& ver = button("XPButton3", "Ver Ticket seleccionado",
                     tickets_.withCurrent(
                         [this](const db::Record& ticket) { mostrar(ticket["vendedor"].text()); }));
  auto& busqueda =
      ui::group("Buscar Ticket",
                ui::column({ui::row({fecha_, numero_, buscador, ui::stretch()}), ui::grow(tickets_),
                            ui::row({espera_, ui::stretch(), ver})}),
                "Frame1");
  setContent(
      ui::column({ui::grow(ui::row({ui::grow(busqueda), texto_}), 3), ui::grow(resultados_, 2)}),
      {closeButton("XPButton1", "Regresar")});
  espera_.hide();
  resize(1240, 690);
}

// Esc closes only when it reaches the window itself, never from a control.
bool VerificacionDeTickets::previewKey(const QKeyEvent& tecla) {
  if (tecla.key() != Qt::Key_Escape || focusWidget()) return false;
  return close();  // one that refuses to close lets the key go on
}

// The row goes to the grid with the new results: 0 after a new date, the grid's current row when
// the window is activated.
void VerificacionDeTickets::leerResultados(int fila) {
  // If the reading fails, one date's winners must not be marked on the tickets of another.
  resultados_.setRows({});
  ganadores_.options({});
  fecha_.setDate(fecha_.date());  // one still being typed counts as settled once it is listed
  resultados_.setRows(datos::premiappal(sesion(), fecha_.date()), fila);
  // Worked out from the rows that the grid now holds, so it has to follow setRows().
  ganadores_.options(numerosGanadores(resultados_.rows()));
}

void VerificacionDeTickets::buscar() {
  // Completed here too, so that the search does not depend on the box having been left first.
  completarNumero();
  // Emptied before the query: if that throws, no ticket of an earlier search is left to choose.
  tickets_.setRows({});
  tickets_.setRows(datos::listar_ticketsv(sesion(), numero_.text(), fecha_.date()));
  if (!tickets_.rows().isEmpty()) return;
  rechazar("No  Existe la Información Solicitada, Verifique por favor...", kPuntoDeVenta);
}

void VerificacionDeTickets::mostrar(const QString& vendedor) {
  ui::tell(vendedor);
  espera_.show();
  const db::Recordset jugadas =
      datos::xmuestraTICKET(sesion(), fecha_.date(), vendedor, numero_.text());
  if (!exigirTicket(jugadas)) return;
  const TicketEscrito ticket =
      escribirTicket(jugadas, {{itemDe(jugadas[0], "vendedor", "nombre_vend")},
                               sesion().rs_loterias,
                               sesion().rs_jugadeta});
  lineas_.options(ticket.lineas);
  guardarTexto(ticket.lineas);
  espera_.hide();
  // One newline between lines makes each line one block of the document, which is why a line
  // number can serve as a block number in resaltar_texto(). The marking comes after, as
  // setPlainText() replaces the whole content.
  texto_.document()->setPlainText(ticket.lineas.join(u'\n'));
  for (const NumeroEnTexto& premiado : numerosPremiados(ticket.numeros, resultados_.rows())) {
    resaltar_texto(premiado);
  }
}

void VerificacionDeTickets::guardarTexto(const QStringList& lineas) {
  // The folder is made at the first save and kept until closing() drops it, so each ticket
  // overwrites the file of the last. One that could not be made is tried again at the next save.
  if (!carpeta_ || !carpeta_->isValid()) carpeta_.emplace();
  if (!carpeta_->isValid()) throw Error(Fault::File, carpeta_->errorString());
  sys::writeFile(carpeta_->filePath("temtics.drv"), sys::toAnsi(lineas.join("\r\n") + "\r\n"));
}

// Only the play's number: the same digits in an amount, a date or another lottery's play won
// nothing. It is an aid to the eye, and decides no prize.
void VerificacionDeTickets::resaltar_texto(const NumeroEnTexto& numero) {
  QTextCharFormat marca;
  marca.setForeground(Qt::red);
  marca.setFontWeight(QFont::Bold);
  const QTextBlock linea = texto_.document()->findBlockByNumber(numero.linea);
  QTextCursor hallado(linea);
  // The first call moves the anchor along with the cursor, and the second leaves it behind, so the
  // number is selected: column 4 and "123" select from 4 up to 7 within the line.
  hallado.setPosition(linea.position() + numero.columna);
  hallado.setPosition(linea.position() + numero.columna + static_cast<int>(numero.texto.size()),
                      QTextCursor::KeepAnchor);
  hallado.mergeCharFormat(marca);
}

}  // namespace quimbara
