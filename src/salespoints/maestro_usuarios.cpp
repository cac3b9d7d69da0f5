#include "salespoints/datos.h"
#include "salespoints/permisos.h"
#include "salespoints/usuarios.h"

namespace quimbara {

MaestroUsuarios::MaestroUsuarios(Sesion& sesion)
    : Maestro(sesion, "Form4", "Actualizaciòn de Informaciòn de Usuarios") {
  lista_.columns({{0, "Vendedor", 900},
                  {1, "Nomb. Vendedor", 3000},
                  {2, "Usuario", 3000},
                  {3, "Nomb usuario", 3000}});
  nuevo_.setText("F2 - &Nuevo");
  eliminar_.setText("F3 - &Eliminar");
  modificar_.setText("F4 - &Modificar");
  auto& permisos = button("Command1", "F5 - Permisos",
                          lista_.withCurrent([this](const auto& fila) { abrirPermisos(fila); }));
  button("Command2", "Estación de Trabajo", lista_.withCurrent([this](const auto& fila) {
    if (!Estacion::retomar("Form20")) abrir("Form20", fila);
  }));

  const ui::Item detalle =
      ui::row({ui::grow(ui::form(ficha_.identidad())),
               ui::grow(ui::form(ficha_.acceso(textBox("Text7", "Tipo Usuario").minChars(26))))});
  setContent(ui::column({ui::grow(lista_), detalle}),
             {nuevo_, eliminar_, modificar_, permisos, ui::stretch(), salir_});

  onKey(Qt::Key_F2, [this] { nuevo_.click(); });
  onKey(Qt::Key_F3, [this] { eliminar_.click(); });
  onKey(Qt::Key_F4, [this] { modificar_.click(); });
  onKey(Qt::Key_F5, [&permisos] { permisos.click(); });
  onKey(Qt::Key_Return, {});
  onKey(lista_, Qt::Key_Return, [this] { modificar_.click(); });
}

void MaestroUsuarios::loaded() {
  ficha_.vendedor.options(itemsDe(sesion().rs_vendedores, "codvendedor", "nombre_vend", " "));
}

db::Recordset MaestroUsuarios::leer() { return datos::usuariosDeTaquilla(sesion()); }

void MaestroUsuarios::mostrarDetalle(const db::Record& usuario) {
  display(usuario);
  ficha_.mostrarVendedor(usuario);
}

void MaestroUsuarios::nuevo() {
  marcador_ = 0;
  crear<EditorUsuario>(Edicion{Modo::Agregar}).present();
}

void MaestroUsuarios::modificar(const db::Record& usuario) {
  recordarFila();
  crear<EditorUsuario>(Edicion{Modo::Modificar, usuario}).presentModal();
}

void MaestroUsuarios::eliminar(const db::Record& usuario) {
  if (!confirmarEliminacion(kBackOffice)) return;
  informarResultado(datos::eliminarUsuario(sesion(), usuario));
  activated();
}

void MaestroUsuarios::abrirPermisos(const db::Record& usuario) {
  recordarFila();
  crear<PermisosUsuario>(usuario).present();
}

}  // namespace quimbara
