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
  if (texto == kInvitacion || texto.isEmpty() || vendedor_.text().isEmpty()) {
    return rechazar("Debe llenar todos los campos", "Atencion!");
  }
  if (!informarSiFalla(datos::enviarMensaje(sesion(), primerapalabra(vendedor_.text()), texto))) {
    return;
  }
  informar("Mensaje enviado con exito!");
  texto_.setText({});
  texto_.setFocus();
}

}  // namespace quimbara
