#include "salespoints/ficha_usuario.h"

#include "core/textos.h"
#include "sellers/codigos.h"

namespace quimbara {
namespace {

template <class Control>
Control& campo(ui::Window& ventana, const QString& nombre, const QString& columna,
               const QString& etiqueta) {
  return (new Control(ventana, nombre, etiqueta))->column(columna);
}

}  // namespace

FichaUsuario::FichaUsuario(ui::Window& ventana)
    : vendedor(campo<ui::ComboBox>(ventana, "Combo1", {}, "Vendedor al Que Pertenece").key()),
      codigo(campo<ui::TextBox>(ventana, "Text1", "usuario", "Usuario").limit(5).chars(8).key()),
      nombre(campo<ui::TextBox>(ventana, "Text2", "nombre_usua", "Nombre").limit(50).minChars(34)),
      direccion(campo<ui::TextBox>(ventana, "Text3", "direccion_usua", "Dirección").limit(100)),
      telefono(campo<ui::TextBox>(ventana, "Text4", "telefono_usua", "Telefono(s)").limit(50)),
      correo(campo<ui::TextBox>(ventana, "Text5", "email_usua", "e-mail").limit(50)),
      estado(campo<ui::ComboBox>(ventana, "Combo2", "estado_usua", "Estado Actual")),
      clave(campo<ui::TextBox>(ventana, "Text6", "clave_usua", "Clave de Acceso al Sistema")) {
  estado.options(kEstadosDeVendedor);
  clave.limit(10).masked().chars(14);
}

void FichaUsuario::mostrarVendedor(const db::Record& usuario) {
  vendedor.setText(usuario.isEmpty() ? QString() : itemDe(usuario, "codvendedor", "nombre_vend"));
}

}  // namespace quimbara
