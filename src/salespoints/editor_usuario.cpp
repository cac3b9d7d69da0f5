#include "salespoints/datos.h"
#include "salespoints/usuarios.h"
#include "sellers/codigos.h"

namespace quimbara {

EditorUsuario::EditorUsuario(Sesion& sesion, const Edicion& edicion)
    : Editor(sesion, "Form13",
             edicion.modo == Modo::Agregar ? "Agregando Usuarios" : "Modificando Usuarios",
             edicion) {
  tipo_.options({"1.- Normal", "2.- Self-Service"}).setCurrentIndex(0);
  componer(ui::form(ficha_.identidad() + ficha_.acceso(tipo_)));
}

void EditorUsuario::loaded() {
  Editor::loaded();
  if (agrega()) {
    ficha_.vendedor.options(itemsDe(sesion().rs_vendedores, "codvendedor", "nombre_vend"));
  }
  ficha_.mostrarVendedor(registro());
  ficha_.estado.setText(
      itemDelDigito(kEstadosDeVendedor, agrega() ? "1" : registro()["estado_usua"].text()));
}

bool EditorUsuario::grabar(const db::Record& valores) {
  const QString estado = ficha_.estado.text().left(1);
  const QStringList requeridos{ficha_.vendedor.text(), ficha_.codigo.text(), ficha_.clave.text(),
                               tipo_.text()};
  if (std::ranges::any_of(requeridos, isBlank) || !QStringList{"1", "2", "3"}.contains(estado)) {
    rechazar("Los Campos: Vendedor, Ususario, Estado, Clave y Tipo de Usuario son Requeridos");
    return false;
  }
  db::Record usuario = valores;
  usuario.set("codvendedor", primerapalabra(ficha_.vendedor.text())).set("estado_usua", estado);
  return informarResultado(datos::grabarUsuario(sesion(), modo(), usuario));
}

}  // namespace quimbara
