/*
 * Shows messages and questions in the ui message boxes, with an information or a critical icon.
 * The helpers for a save hand their bool back, so that a caller can report and return in one
 * statement. manejoerror() turns an Error into such messages: a failed connection is told first,
 * and the rest are worded by their fault.
 */
#include "core/mensajes.h"

#include <QLoggingCategory>

#include "core/fallo_de_conexion.h"
#include "platform/db/connection.h"

namespace quimbara {
namespace {

// Silent unless asked for: QT_LOGGING_RULES=quimbara.errores.debug=true
Q_LOGGING_CATEGORY(errores, "quimbara.errores", QtWarningMsg)

}  // namespace

void explicarFalloDeConexion(const Error& causa) {
  if (causa.fault() == Fault::Unreachable) {
    return rechazar("No se puede Conectar con el Servidor de Datos Remotos... Finalizando",
                    kBackOffice);
  }
  // The two-argument arg() fills both places in one pass, so a "%1" inside the description stays
  // plain text. That form takes strings, hence QString::number().
  rechazar(QString("Error Nro:%1\r\nDescripción:%2\r\nBASE DE DATOS Origen:PostgreSQL\r\n")
               .arg(QString::number(causa.number()), causa.description()),
           "Error al Abrir Conexión...(Zenloka)");
}

void informar(const QString& texto, const QString& titulo) {
  ui::tell(texto, ui::Icon::Information, titulo);
}

void rechazar(const QString& texto, const QString& titulo) {
  ui::tell(texto, ui::Icon::Critical, titulo);
}

bool informarResultado(bool hecho) {
  informar(hecho ? kExito : kProblema);
  return hecho;
}

// The || stops at true, so the problem message appears only for false, and the result equals
// `hecho` either way.
bool informarSiFalla(bool hecho) { return hecho || informarResultado(false); }

bool confirmarEliminacion(const QString& titulo) {
  return ui::ask("¿Deseas Eliminar la información Seleccionada?", ui::Icon::Critical, titulo,
                 ui::Answer::No);
}

void manejoerror(const Error& error, const FormaDeError& forma) {
  qCDebug(errores) << error.number() << error.description();
  // The connection has already tried to reopen itself; the next action will try again.
  if (const auto* sinConexion = dynamic_cast<const db::ConnectError*>(&error)) {
    // Two messages in a row: the cause, then the general one under the window's own title. The
    // return keeps the switch from telling the error again.
    explicarFalloDeConexion(sinConexion->cause());
    return rechazar("Ocurrieron Errores al Intentar Conectarse!... Finalizando el Sistema",
                    forma.tituloSinConexion);
  }
  // Number 1205 gives "\rERROR NRO: 1205"; without conNumero the text is empty, so the cases that
  // append it need no test.
  const QString numero = forma.conNumero ? QString("\rERROR NRO: %1").arg(error.number()) : "";
  // Only a lost connection is told as one: logging in again mends nothing else, and after a
  // refusal the program goes on.
  switch (error.fault()) {
    case Fault::Unreachable:
    case Fault::Closed:
    case Fault::Timeout:
    case Fault::OutcomeUnknown:
      return informar(
          "Ha ocurrido un error probablemente por la perdida de conexión con el servidor por "
          "favor, salga de la aplicacion y vuelva a ingresar si el error persiste, Gracias!" +
          numero);
    case Fault::Server:
      return informar("El servidor rechazó la operación: " + error.description() + numero);
    // A refusal shows its description alone, as critical, with neither prefix nor number.
    case Fault::Refused:
      return rechazar(error.description());
    default:
      return informar("No se pudo realizar la operación: " + error.description() + numero);
  }
}

}  // namespace quimbara
