#include "sellers/ficha_vendedor.h"

#include "core/terminos.h"
#include "sellers/codigos.h"

namespace quimbara {
namespace {

constexpr std::pair<const char*, const char*> kImportesOcultos[] = {
    {"Text30", "impuesto"},
    // Triples, the terminals' lesser prizes and the wildcard.
    {"Text29", "minimo_tri"},
    {"Text27", "lim_tri"},
    {"Text25", "comi_tri"},
    {"Text19", "p_tri_1"},
    {"Text20", "p_tri_2"},
    {"Text21", "p_tri_3"},
    {"Text23", "p_ter_2"},
    {"Text24", "p_ter_3"},
    {"Text32", "montocomodin"},
    // Digits.
    {"Text17", "montom_digito"},
    {"Text16", "lim_digito"},
    {"Text15", "comi_digito"},
    {"Text14", "premio_digito"},
    // Pairs.
    {"Text13", "lim_numa"},
    {"Text8", "lim_numb"},
    {"Text9", "montom_par"},
    {"Text10", "comispar"},
    {"Text11", "premiopar"},
    {"Text12", "sencillo_par"},
    // Participation, for which the table has no columns.
    {"Parti_gan", "parti_gan"},
    {"Parti_per", "parti_per"},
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
  // Their labels are never shown, but name them in a message.
  for (const auto& [nombre, columna] : kImportesOcultos) {
    importe(nombre, columna, terminoDeVenta(columna).nombre);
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
  if (terminoDeVenta(columna).tasa) importes.last()->percentage();
  return *importes.last();
}

ui::ComboBox& FichaVendedor::lista(const QString& nombre, const QString& columna,
                                   const QString& etiqueta) {
  auto* caja = new ui::ComboBox(ventana_, nombre, etiqueta);
  caja->setEnabled(uso_ == Captura);
  return caja->column(columna);
}

}  // namespace quimbara
