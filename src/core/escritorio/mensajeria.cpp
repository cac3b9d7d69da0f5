#include "core/escritorio/mensajeria.h"

#include "core/datos.h"

namespace quimbara {
namespace {

const QString kInvitacion = "Escriba aqui su Mensaje y Luego haga Click en el Boton de ENVIAR";
const QString kTodos = "@@@@@ - TODOS LOS VENDEDORES";

}  // namespace

Mensajeria::Mensajeria(Sesion& sesion)
    : Ventana(sesion, "Form18", "Quim Mensajes - Envio de Mensajes Instantaneos") {
  texto_.lines(7).setText(kInvitacion);
  setContent(ui::column({vendedor_, texto_, ui::stretch()}),
             {button("Command1", "Enviar Mensaje", [this] { enviar(); }).primary(),
              closeButton("Command2", "Regresar")});
  closeOnEscape();
}

void Mensajeria::loaded() {
  if (!conectarOTerminar()) return;
  const db::Recordset vendedores = datos::destinatarios(sesion());
  if (vendedores.isEmpty()) {
    return rechazar(
        "No hay vendedores registrados, para poder utilizar esta opción registre al menos un "
        "vendedor");
  }
  vendedor_.options(itemsDe(vendedores, "codvendedor", "nombre_vend") << kTodos).setText(kTodos);
  usuario_.setText("@@@@@ - TODOS LOS USUARIOS");
}

void Mensajeria::enviar() {
  const QString texto = texto_.text();
  // A message of blanks would reach every sales point as nothing.
  if (texto == kInvitacion || isBlank(texto) || isBlank(vendedor_.text())) {
    return rechazar("Debe llenar todos los campos", "Atencion!");
  }
  const QString vendedor = primerapalabra(vendedor_.text().trimmed());
  if (!esDestinatario(vendedor)) {
    rechazar(QString("El vendedor \"%1\" no existe").arg(vendedor));
    return vendedor_.setFocus();
  }
  if (!informarSiFalla(datos::enviarMensaje(sesion(), vendedor, texto))) return;
  informar("Mensaje enviado con exito!");
  texto_.setText({});
  texto_.setFocus();
}

// One of the sellers listed, whom the operator may address, or all of them.
bool Mensajeria::esDestinatario(const QString& codigo) const {
  for (int item = 0; item < vendedor_.count(); ++item) {
    if (sameCode(primerapalabra(vendedor_.itemText(item)), codigo)) return true;
  }
  return false;
}

}  // namespace quimbara
