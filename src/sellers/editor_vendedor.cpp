#include "sellers/editor_vendedor.h"

#include "core/datos.h"
#include "core/formas/texto_de_grabado.h"
#include "sellers/codigos.h"
#include "sellers/datos.h"

namespace quimbara {
EditorVendedor::EditorVendedor(Sesion& sesion, const Edicion& edicion)
    : Editor(sesion, "Form11",
             edicion.modo == Modo::Agregar ? "Agregando Vendedores" : "Modificando Vendedores",
             {edicion.modo, FichaVendedor::conItems(edicion.registro)}) {
  componer(ficha_.componer());
  tabOrder({ficha_.codigo, ficha_.nombre, ficha_.direccion, ficha_.telefono, ficha_.correo,
            ficha_.pago, ficha_.estado, ficha_.grupo, ficha_.comisionJefe, ficha_.clave,
            ficha_.minimo, ficha_.limite, ficha_.comision, ficha_.premio, grabar_, deshacer_,
            ficha_.diasCaduca});
}

void EditorVendedor::loaded() {
  ficha_.grupo.options(itemsDe(sesion().rs_vendedores, "codvendedor", "nombre_vend", " .- "));
  Editor::loaded();
  mostrarValoresIniciales();
  // Last, so that a failed call cannot leave the record unshown, to be saved as zeros.
  ficha_.alcaldia.options(
      itemsDe(datos::alcaldiasDeRegion(sesion(), ""), "codigo_alcaldia", "descripcion_alcaldia"));
  ficha_.region.options(itemsDe(datos::regionesParaVendedor(sesion()), "codigo_gobernacion",
                                "descripcion_gobernacion"));
}

void EditorVendedor::mostrarValoresIniciales() {
  db::Record valores;
  if (agrega()) {
    for (ui::TextBox* caja : ficha_.importes) caja->setText("0");
    for (const char* minimo : {"montom_digito", "minimo_tri", "minimo_ter"}) {
      valores.set(minimo, "10");
    }
    valores.set("rif", "0").set("nit", "0");
    valores.set("estado_vend", kEstadosDeVendedor[0]).set("tipode_pago", kPagosDeVendedor[0]);
  } else {
    // The only texts that the load changes.
    valores.set("nombre_vend", trimmedRight(registro()["nombre_vend"].text()));
    for (const char* comision : {"comi_tri", "comi_ter"}) {
      valores.set(comision, comaapunto(registro()[comision].text()));
    }
  }
  display(valores);
}

bool EditorVendedor::grabar(const db::Record& /*valores*/) {
  if (!comprobarCodigo()) return false;
  rellenarVacios();
  if (!datos::grabarVendedor(sesion(), modo(), vendedorEscrito())) {
    rechazar("Hubo problemas realizando la transaccion!");
    return false;
  }
  ui::tell(textoDeGrabado(modo()) + ficha_.codigo.text());
  // The seller is stored: the window closes even if this fails, lest he be sent again.
  guard([this] { sesion().rs_vendedores = datos::vendedores(sesion()); });
  return true;
}

// Other windows cut a code at its first blank.
bool EditorVendedor::comprobarCodigo() {
  const QString codigo = ficha_.codigo.text();
  if (codigo.size() != 5 || codigo.contains(u' ')) {
    rechazar("El código del vendedor debe tener 5 caracteres");
    return false;
  }
  // A pasted tab or line break, which the list would show as nothing.
  if (!std::ranges::all_of(codigo, [](QChar letra) { return letra.isPrint(); })) {
    rechazar("El código del vendedor no puede llevar tabuladores ni saltos de línea");
    return false;
  }
  return true;
}

// Not the access key: an empty one means that the seller has none.
void EditorVendedor::rellenarVacios() {
  for (ui::TextBox* caja : {&ficha_.nombre, &ficha_.direccion, &ficha_.telefono, &ficha_.correo}) {
    if (caja->text().isEmpty()) caja->setText("0");
  }
  for (ui::TextBox* caja : ficha_.importes) {
    if (isBlank(caja->text())) caja->setText("0");
  }
  if (isBlank(ficha_.diasCaduca.text())) ficha_.diasCaduca.setText(kDiasCaducaPorOmision);
}

db::Record EditorVendedor::vendedorEscrito() const {
  db::Record vendedor = values();
  return vendedor.set("estado_vend", ficha_.estado.text().left(1))
      .set("tipode_pago", ficha_.pago.text().left(1))
      .set("perteneceal", primerapalabra(ficha_.grupo.text().trimmed()));
}

}  // namespace quimbara
