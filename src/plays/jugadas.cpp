#include "plays/jugadas.h"

#include "plays/datos.h"

namespace quimbara {
namespace {

const QString kOnLine = "QUIMBARA ON LINE - BACK OFFICE";

}  // namespace

QString tituloDeJugadas(Modo modo) {
  return modo == Modo::Agregar ? "Agregando Jugadas Especiales" : "Modificando Jugadas Especiales";
}

bool confirmarBorradoDeJugada(const QString& especial, const QString& titulo) {
  if (confirmarEliminacion(titulo)) return true;
  ui::tell("No Quieres Borrar" + especial);
  return false;
}

CatalogoJugadas::CatalogoJugadas(Sesion& sesion)
    : Maestro(sesion, "form2", "Actualizar Jugadas Especiales") {
  const ui::Item detalle =
      ui::form({textBox("Text1", "Código").column("especial").readOnly().chars(6),
                textBox("Text2", "Nombre").column("desc_espec").readOnly().minChars(34)});
  setContent(ui::row({ui::grow(ui::column({ui::grow(lista_), detalle})),
                      ui::column({nuevo_, eliminar_, modificar_, salir_, ui::stretch()})}));
}

void CatalogoJugadas::loaded() { conectarOTerminar(kOnLine); }

void CatalogoJugadas::activated() {
  if (!porLeer_) return;
  titularColumnas(3000);
  Maestro::activated();
  porLeer_ = false;
}

void CatalogoJugadas::titularColumnas(int anchoDelNombre) {
  lista_.columns({{0, "Còdigo", 765}, {1, "Nombre ", anchoDelNombre}});
}

db::Recordset CatalogoJugadas::leer() { return datos::catalogoDeJugadas(sesion()); }

void CatalogoJugadas::nuevo() {
  marcador_ = 0;
  editar({Modo::Agregar});
}

void CatalogoJugadas::modificar(const db::Record& jugada) {
  recordarFila();
  editar({Modo::Modificar, jugada});
}

void CatalogoJugadas::editar(const Edicion& edicion) {
  porLeer_ = true;
  crear<EditorJugada>(edicion).presentModal();
}

void CatalogoJugadas::eliminar(const db::Record& jugada) {
  if (!confirmarBorradoDeJugada(jugada["especial"].text(), kOnLine)) return;
  if (datos::eliminarJugada(sesion(), jugada)) {
    informarResultado(true);
  } else {
    // A sale that a sales point stored while the delete waited for it is one of these.
    rechazar("No se puede eliminar la Jugada: hay tickets o resultados que la llevan");
  }
  mostrarLista(datos::jugadasRestantes(sesion()));
  titularColumnas(4200);
}

EditorJugada::EditorJugada(Sesion& sesion, const Edicion& edicion)
    : Editor(sesion, "Form7", tituloDeJugadas(edicion.modo), edicion) {
  // The column holds three characters, but the blocking window reads back only two.
  componer(ui::row(
      {textBox("Text1", "Jugada").column("especial").limit(2).noSelectOnFocus().chars(5).key(),
       textBox("Text2").column("desc_espec").limit(20).noSelectOnFocus().minChars(28)}));
}

bool EditorJugada::grabar(const db::Record& jugada) {
  return informarResultado(datos::grabarJugada(sesion(), modo(), jugada["especial"].text(),
                                               jugada["desc_espec"].text()));
}

}  // namespace quimbara
