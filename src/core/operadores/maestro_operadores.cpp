/*
 * Lists the betting operators and starts the work on them. Adding and modifying open an
 * EditorOperador, and the button opens a PermisosOperador for the current row, while deletion
 * happens here, through the gateway in datos. The column titles are set again by hand after a
 * deletion and at each activation.
 */
#include "core/datos.h"
#include "core/operadores/operadores.h"

namespace quimbara {

MaestroOperadores::MaestroOperadores(Sesion& sesion)
    : Maestro(sesion, "Form32", "Operadores Banca") {
  const auto permisos = lista_.withCurrent([this](const db::Record& operador) {
    crear<PermisosOperador>(operador["operador"].text()).present();
  });
  componer(ui::form({codigo_, textBox("Text2", "Nombre").column("nombreope"),
                     textBox("Text3", "Clave").column("claveope").masked().chars(14)}),
           {button("Command1", "Permisos", permisos)});
}

void MaestroOperadores::activated() {
  titularColumnas("Código", "Descripción");
  Maestro::activated();
}

// The columns go by position, so the order of the fields that leer() returns matters: code, name,
// password.
void MaestroOperadores::titularColumnas(const QString& codigo, const QString& nombre) {
  lista_.columns({{0, codigo, 900}, {1, nombre, 2900}, {2, "Clave", 900}});
}

db::Recordset MaestroOperadores::leer() { return datos::operadores(sesion()); }

void MaestroOperadores::nuevo() { crear<EditorOperador>(Edicion{Modo::Agregar}).present(); }

void MaestroOperadores::modificar(const db::Record& operador) {
  crear<EditorOperador>(Edicion{Modo::Modificar, operador}).present();
}

// The code in the box decides, so that one typed there is the one deleted.
void MaestroOperadores::eliminar(const db::Record& /*operador*/) {
  const QString codigo = codigo_.text().trimmed();
  // A No ends it here: nothing is sent and the list is not read again.
  if (!ui::ask("Desea realmente eliminar el registro?", ui::Icon::Critical, kAtencion)) return;
  // Two answers are refusals with a wording of their own; of the rest, 0 is success and any other
  // value is told as a problem.
  const int respuesta = datos::eliminarOperador(sesion(), codigo);
  if (respuesta == datos::kUltimoOperador) {
    rechazar("No se puede eliminar el último operador: nadie podría entrar al sistema");
  } else if (respuesta == datos::kUltimoQueGuarda) {
    rechazar(
        "No se puede eliminar el último operador con el permiso 08: nadie podría administrar los "
        "operadores");
  } else {
    informarResultado(respuesta == 0);
  }
  // Runs after a refusal too, so the list shows what is stored whatever the answer was.
  releer();
  titularColumnas("Codigo", "Nombre");
}

}  // namespace quimbara
