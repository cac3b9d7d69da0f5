/*
 * Checks a ticket by seller, number and serial, shows its date, state and prize, and pays it once
 * the cashier confirms. The button and the Enter key each test the fields in their own way and
 * meet in verificar. That asks the server, stops at the first answer that ends the matter, and
 * otherwise goes on to pagar with the prize on the screen. The return codes are looked up in one
 * table of messages, and concluir tells the outcome and clears the desk for the next ticket.
 */
#include "tickets/pago_ticket.h"

#include <QKeyEvent>
#include <QStatusBar>

#include "tickets/respuestas_pago.h"

namespace quimbara {
namespace {

// Built once, from verdict to message. Each message is the tail of the sentence that concluir
// starts with the serial.
const QHash<int, QString> kFinales = [] {
  QHash<int, QString> finales;
  for (const FinalDePago& final : kFinalesDePago) finales.insert(final.veredicto, final.mensaje);
  return finales;
}();

// Whether the answer ends a check before the ticket is shown.
bool descarta(int veredicto) {
  // These two go on even if the table has a message for them: kConforme leads to the question, and
  // kYaRegistrado is told only after the ticket is on the screen.
  return kFinales.contains(veredicto) && veredicto != kConforme && veredicto != kYaRegistrado;
}

// Blanks alone count as nothing typed.
bool exigir(ui::Field& campo, const QString& aviso) {
  if (!campo.value().text().trimmed().isEmpty()) return true;
  informar(aviso);
  campo.widget().setFocus();
  return false;
}

QStatusBar* barraDeEstado() {
  // Has no parent yet; adding it to the window's layout gives it one, which then deletes it.
  auto* barra = new QStatusBar;
  barra->setObjectName("StatusBar1");
  barra->setSizeGripEnabled(false);
  barra->addWidget(new QLabel("Quimbara On Line - Anulación de Tickets"));
  return barra;
}

}  // namespace

PagoTicket::PagoTicket(Sesion& sesion) : Ventana(sesion, "pagaticket", "Cancelación de Tickets") {
  auto& verificar = button("Eliminar", "Verificar", [this] { verificarConBoton(); }).primary();
  auto& regresar = closeButton("Command2", "Regresar");
  const ui::Item ticket = ui::table({{*vendedor_.label(), ui::grow(vendedor_)},
                                     {*numero_.label(), numero_},
                                     {*serial_.label(), serial_, verificar},
                                     {{}, {}, regresar}});
  setContent(ui::column({ticket, ui::grow(resultado())}));
  layout()->setSpacing(0);
  layout()->addWidget(barraDeEstado());

  // Enter moves on to the serial only once a number is typed; in the serial it starts the check.
  onKey(numero_, Qt::Key_Return, [this] {
    if (!numero_.text().isEmpty()) serial_.setFocus(Qt::TabFocusReason);
  });
  onKey(serial_, Qt::Key_Return, [this] { verificarConEnter(); });
  closeOnEscape();
}

ui::Item PagoTicket::resultado() {
  return ui::group(
      {}, ui::table({{"Fecha de Venta:", "Hora de Venta:", "Estado", "Monto Premio Bs."},
                     {ui::grow(fecha_), ui::grow(hora_), ui::grow(estado_), ui::grow(premio_)}}));
}

void PagoTicket::loaded() {
  vendedor_.options(itemsDe(sesion().rs_vendedores, "codvendedor", "nombre_vend"));
}

// Each character of a serial asks for the missing seller, and is typed all the same.
bool PagoTicket::previewKey(const QKeyEvent& tecla) {
  // Backspace is tested by its key below because its text is a control character, which isPrint
  // refuses. Enter is refused likewise, and verificarConEnter asks for the seller instead.
  const bool escribe = !tecla.text().isEmpty() && tecla.text()[0].isPrint();
  if (focusWidget() == &serial_ && (escribe || tecla.key() == Qt::Key_Backspace)) exigirVendedor();
  return false;
}

bool PagoTicket::exigirVendedor() {
  return exigir(vendedor_, "Debe seleccionar el vendedor del ticket");
}

void PagoTicket::verificarConBoton() {
  // Stops at the first field missing, so the cashier gets one message and the focus lands on that
  // field.
  if (exigirVendedor() && exigirSerial() && exigir(numero_, "Debe escribir el Nro. del ticket")) {
    verificar();
  }
}

bool PagoTicket::exigirSerial() {
  return exigir(serial_, "Debe escribir el serial que aparece en el ticket");
}

void PagoTicket::verificarConEnter() {
  // Unlike the button, Enter does nothing when the serial or the number is empty. A serial of
  // blanks alone is not empty, so exigirSerial still catches it and says so.
  if (exigirVendedor() && !serial_.text().isEmpty() && !numero_.text().isEmpty() &&
      exigirSerial()) {
    verificar();
  }
}

void PagoTicket::verificar() {
  const datos::TicketPorPagar ticket{primerapalabra(vendedor_.text()), numero_.text().trimmed(),
                                     serial_.text()};
  const db::Result respuesta = datos::verificarPagoDeTicket(sesion(), ticket);
  // Answers that end the matter come before the rows are looked at, so no ticket is shown for
  // them.
  if (descarta(respuesta.returnValue)) return concluir(respuesta.returnValue);
  const auto hallado = respuesta.rows().first();
  if (!hallado) {
    informar("El ticket no existe");
    return limpiar();
  }

  // Shown before the verdicts below, so the cashier sees the details even of a ticket that cannot
  // be paid; limpiar leaves them on the screen.
  mostrar(*hallado);
  const Decimal premio = (*hallado)["montopremio"].decimal();
  // Tested before kYaRegistrado, so a ticket without a prize is told as such under either answer.
  if (premio == 0) return concluir(kSinPremio);
  if (respuesta.returnValue == kYaRegistrado) return concluir(kYaRegistrado);
  // A no leaves the fields as typed and pays nothing.
  if (ui::ask("Desea cancelar el ticket?", ui::Icon::Question, "Responda!")) pagar(ticket, premio);
}

void PagoTicket::mostrar(const db::Record& ticket) {
  fecha_.display(ticket["fechaticket"]);
  hora_.display(ticket["horaticket"]);
  estado_.setText(ticket["anulado"].yes() ? "Anulado" : "Activo");
  premio_.display(ticket["montopremio"].decimal());
}

// Another desk may have processed the prizes again while the question was open: the payment is of
// the prize the cashier saw, or none.
void PagoTicket::pagar(const datos::TicketPorPagar& ticket, Decimal premio) {
  const int veredicto = datos::registrarPagoDeTicket(sesion(), ticket, premio);
  // A code outside the table is reported as a failure, and the fields stay filled. Known codes,
  // good or bad, end in concluir.
  if (informarSiFalla(kFinales.contains(veredicto))) concluir(veredicto);
}

void PagoTicket::concluir(int veredicto) {
  // The serial is read for the message before limpiar erases it.
  informar("El Ticket con el serial " + serial_.text() + kFinales[veredicto]);
  limpiar();
}

// The seller stays chosen, so several tickets of his can be checked in a row.
void PagoTicket::limpiar() {
  serial_.clear();
  numero_.clear();
  numero_.setFocus();
}

}  // namespace quimbara
