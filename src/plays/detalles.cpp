#include "core/formas/texto_de_grabado.h"
#include "plays/datos.h"
#include "plays/jugadas.h"

namespace quimbara {
namespace {

// Of the special play's column.
constexpr int kAnchoAlAbrir = 2500;
constexpr int kAnchoTrasUnCambio = 765;

}  // namespace

MaestroDetallesDeJugada::MaestroDetallesDeJugada(Sesion& sesion)
    : Maestro(sesion, "Form6", "Actualizar Dellates de las Jugadas Especiales") {
  setContent(ui::row({ui::grow(lista_.minRows(15)),
                      ui::column({nuevo_, eliminar_, modificar_, salir_, ui::stretch()})}));
}

void MaestroDetallesDeJugada::loaded() {
  if (conectarOTerminar()) listar(kAnchoAlAbrir);
}

void MaestroDetallesDeJugada::listar(int anchoDeLaJugada) {
  lista_.columns({{0, "Especial", anchoDeLaJugada}, {1, "Detalle", 765}, {2, "Nombre ", 3100}});
  releer();
}

db::Recordset MaestroDetallesDeJugada::leer() { return datos::catalogoDeDetalles(sesion()); }

void MaestroDetallesDeJugada::nuevo() { editar({Modo::Agregar}); }

void MaestroDetallesDeJugada::modificar(const db::Record& detalle) {
  editar({Modo::Modificar, detalle});
}

void MaestroDetallesDeJugada::editar(const Edicion& edicion) {
  auto& editor = crear<EditorDetalleDeJugada>(edicion);
  editor.grabado.connect(*this, [this](const db::Record&) { listar(kAnchoTrasUnCambio); });
  editor.presentModal();
}

void MaestroDetallesDeJugada::eliminar(const db::Record& detalle) {
  const QString especial = detalle["especial"].text();
  if (!confirmarBorradoDeJugada(especial, kBackOffice)) return;
  const int respuesta = datos::eliminarDetalleDeJugada(sesion(), detalle);
  if (respuesta == 0) {
    ui::tell("Se Borro esto perfectamente " + especial);
  } else if (respuesta == datos::kDetalleEnUso) {
    rechazar("No se puede eliminar el Detalle: hay tickets o resultados que lo llevan");
  } else {
    informarResultado(false);
  }
  listar(kAnchoTrasUnCambio);
}

EditorDetalleDeJugada::EditorDetalleDeJugada(Sesion& sesion, const Edicion& edicion)
    : Editor(sesion, "Form8", tituloDeJugadas(edicion.modo), edicion) {
  componer(ui::form(
      {jugada_,
       ui::row(
           {textBox("Text3", "Detalle").column("jugada").limit(2).noSelectOnFocus().chars(5).key(),
            textBox("Text4").column("desc_jugada").limit(20).noSelectOnFocus().minChars(28)})}));
}

void EditorDetalleDeJugada::loaded() {
  // The record first, so that the key is locked even when the list cannot be read.
  Editor::loaded();
  jugadas_ = datos::catalogoDeJugadas(sesion());
  jugada_.addItems(itemsDe(jugadas_, "especial", "desc_espec", " "));
  jugada_.setText(agrega() ? QString() : registro()["especial"].text());
}

bool EditorDetalleDeJugada::grabar(const db::Record& detalle) {
  const QString especial = primerapalabra(jugada_.text());
  const auto jugada = jugadas_.find("especial", especial);
  const QString codigo = detalle["jugada"].text().trimmed();
  // The procedure refuses these too; told here, they cost no call.
  int respuesta = datos::kJugadaDesconocida;
  if (jugada) {
    respuesta = codigo.isEmpty()
                    ? datos::kDetalleSinCodigo
                    : datos::grabarDetalleDeJugada(sesion(), modo(), especial, detalle);
  }
  if (respuesta != 0) {
    rechazar(rechazo(respuesta, jugada ? (*jugada)["especial"].text() : QString(), codigo));
    return false;
  }
  ui::tell(textoDeGrabado(modo()) + jugada_.text().left(3) + detalle["jugada"].text());
  return true;
}

QString EditorDetalleDeJugada::rechazo(int respuesta, const QString& especial,
                                       const QString& codigo) {
  switch (respuesta) {
    case datos::kJugadaDesconocida:
      return "Debe seleccionar una Jugada de la lista";
    case datos::kDetalleSinCodigo:
      return "Debe especificar el código del Detalle";
    case datos::kDetalleRepetido:
      return "La Jugada " + especial + " ya tiene el Detalle " + codigo;
    case datos::kDetalleInexistente:
      return "La Jugada " + especial + " ya no tiene el Detalle " + codigo;
    default:
      return kProblema;
  }
}

}  // namespace quimbara
