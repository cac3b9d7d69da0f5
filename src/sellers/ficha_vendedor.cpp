#include "sellers/ficha_vendedor.h"

#include "sellers/codigos.h"

namespace quimbara {
namespace {

struct ImporteOculto {
  const char* nombre;
  const char* columna;
  const char* etiqueta;
};

constexpr ImporteOculto kImportesOcultos[] = {
    {"Text30", "impuesto", "% Impuesto"},
    // Triples, the terminals' lesser prizes and the wildcard.
    {"Text29", "minimo_tri", "Monto Minimo de Juego"},
    {"Text27", "lim_tri", "Limites"},
    {"Text25", "comi_tri", "Comision  Vta"},
    {"Text19", "p_tri_1", "1er Premio"},
    {"Text20", "p_tri_2", "2do Premio"},
    {"Text21", "p_tri_3", "3cer Premio"},
    {"Text23", "p_ter_2", "2do Premio"},
    {"Text24", "p_ter_3", "3cer Premio"},
    {"Text32", "montocomodin", "Paga Comodin Monto:"},
    // Digits.
    {"Text17", "montom_digito", "Monto Minimo de Juego"},
    {"Text16", "lim_digito", "Limites"},
    {"Text15", "comi_digito", "Comision  Vta"},
    {"Text14", "premio_digito", "1er Premio"},
    // Pairs.
    {"Text13", "lim_numa", "Número A --->"},
    {"Text8", "lim_numb", "Número B --->"},
    {"Text9", "montom_par", "Monto Minimo de Juego"},
    {"Text10", "comispar", "Comision  Vta"},
    {"Text11", "premiopar", "1er Premio"},
    {"Text12", "sencillo_par", "Premio Sencillo"},
    // Participation, for which the table has no columns.
    {"Parti_gan", "parti_gan", "% Ganancias"},
    {"Parti_per", "parti_per", "% Perdidas"},
};

}  // namespace

FichaVendedor::FichaVendedor(ui::Window& ventana, Uso uso) : ventana_(ventana), uso_(uso) {
  estado.options(kEstadosDeVendedor);
  pago.options(kPagosDeVendedor);
  declararOcultos();
}

db::Record FichaVendedor::conItems(db::Record vendedor) {
  if (vendedor.isEmpty()) return vendedor;
  return vendedor
      .set("estado_vend", itemDelDigito(kEstadosDeVendedor, vendedor["estado_vend"].text()))
      .set("tipode_pago", itemDelDigito(kPagosDeVendedor, vendedor["tipode_pago"].text()));
}

ui::Item FichaVendedor::componer(const ui::Items& juntoAClave) {
  const ui::Item datos =
      ui::form({ui::row({codigo, ui::grow(nombre)}), direccion, telefono, correo, pago, estado,
                grupo, ui::row({comisionJefe, ui::stretch(), diasCaduca}),
                ui::row(ui::Items{clave} + juntoAClave + ui::Items{ui::stretch()})});
  QList<ui::Items> terminales{{{}, segunUso("Animales", "Terminales"), ui::stretch()}};
  for (ui::TextBox* caja : {&minimo, &limite, &comision, &premio}) {
    terminales << ui::Items{*caja->label(), *caja};
  }
  return ui::column({datos, ui::group("< Venta Normal >", ui::table(terminales)), ui::stretch()});
}

void FichaVendedor::declararOcultos() {
  for (const ImporteOculto& oculto : kImportesOcultos) {
    importe(oculto.nombre, oculto.columna, oculto.etiqueta);
  }
  texto("Text31", "rif", "R.I.F.");
  texto("Text33", "nit", "N.I.T.");
  (new ui::CheckBox(ventana_, "Check12", "Paga Comodin Monto:"))->column("pagacomodin");
}

const char* FichaVendedor::segunUso(const char* enConsulta, const char* enCaptura) const {
  return uso_ == Consulta ? enConsulta : enCaptura;
}

ui::TextBox& FichaVendedor::texto(const QString& nombre, const QString& columna,
                                  const QString& etiqueta) {
  ui::TextBox& caja = (new ui::TextBox(ventana_, nombre, etiqueta))->column(columna);
  if (uso_ == Consulta) return caja.readOnly();
  // So that what the operator leaves alone is saved as it was read, trailing blanks and all.
  return caja.format([](const db::Value& valor) { return valor.text(); });
}

ui::TextBox& FichaVendedor::importe(const QString& nombre, const QString& columna,
                                    const QString& etiqueta) {
  importes << &texto(nombre, columna, etiqueta).holdsAmount();
  return *importes.last();
}

ui::ComboBox& FichaVendedor::lista(const QString& nombre, const QString& columna,
                                   const QString& etiqueta) {
  auto* caja = new ui::ComboBox(ventana_, nombre, etiqueta);
  caja->setEnabled(uso_ == Captura);
  return caja->column(columna);
}

}  // namespace quimbara
