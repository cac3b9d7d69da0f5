#include "core/datos.h"
#include "core/operadores/operadores.h"

namespace quimbara {

EditorOperador::EditorOperador(Sesion& sesion, const Edicion& edicion)
    : Editor(sesion, "Form35", "Operadores de Banca", edicion) {
  grabar_.setObjectName("Nuevo");
  deshacer_.setObjectName("Command1");
  deshacer_.setText("&Regresar");
  // "clave" is no column of the list: the box starts empty, and empty keeps the stored password.
  componer(ui::form({textBox("Text1", "Usuario").column("operador").limit(5).chars(8).key(),
                     textBox("Text2", "Nombre").column("nombreope").limit(30).minChars(32),
                     textBox("Text3", "Clave").column("clave").limit(10).masked().chars(14)}));
}

bool EditorOperador::grabar(const db::Record& operador) {
  return informarResultado(datos::grabarOperador(sesion(), modo(), operador));
}

}  // namespace quimbara
