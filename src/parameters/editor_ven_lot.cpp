#include "parameters/editores.h"
#include "parameters/rejilla_parametros.h"

namespace quimbara {
namespace {

// The commissions that the window hides, so that the operator cannot have changed them.
constexpr std::pair<const char*, const char*> kComisionesOcultas[]{
    {"Text17", "Comi_Tri"}, {"Text5", "Comi_digito"}, {"Text10", "Comispar"}};

}  // namespace

EditorVenLot::EditorVenLot(Sesion& sesion, const db::Record& vendedor, const QString& loteria)
    : EditorParametros(sesion, "Form12",
                       "Parametros de Loterias para el Vendedor (" +
                           itemDe(vendedor, "codvendedor", "nombre_vend") + ")",
                       {vendedor["codvendedor"].text().trimmed(), primerapalabra(loteria), {}}) {
  ui::TextBox& limite = monto("Text16", "Lim_ter");
  const ui::Item terminales = ui::table({{ui::stretch(), label({}, "Terminales").role("amount")},
                                         {"Limites", limite},
                                         {"Comision  Vta", comision("Text18", "Comi_Ter")},
                                         {"1er Premio", monto("Text22", "P_ter_1")},
                                         {"2do Premio", monto("Text23", "P_ter_2")},
                                         {"3cer Premio", monto("Text24", "P_ter_3")}});
  ui::TextBox& jefe = monto("COMISJEFE", "Comision_Jefe");
  jefe.setText(vendedor["comision_jefe"].text());
  const ui::Item porcentajes = ui::table({{ui::grow("% de Comision para Jefe Grupo"), jefe},
                                          {"% de Impuesto", monto("impuesto", "IMPUESTO")}});
  declararOcultos();
  componer(ui::column({queRecarga(renglon("List1", loteria)).minChars(62),
                       ui::group("< Venta Normal >", terminales), ui::group({}, porcentajes)}),
           limite);
}

void EditorVenLot::declararOcultos() {
  const std::pair<const char*, const char*> montos[]{
      {"Text13", "Minimo_tri"},   {"Text14", "Minimo_ter"},   {"Text15", "Lim_Tri"},
      {"Text19", "P_tri_1"},      {"Text20", "P_tri_2"},      {"Text21", "P_tri_3"},
      {"Text3", "Montom_digito"}, {"Text4", "Lim_digito"},    {"Text6", "Premio_digito"},
      {"Text7", "Lim_NumA"},      {"Text8", "Lim_numB"},      {"Text9", "Montom_par"},
      {"Text11", "PremioPar"},    {"Text12", "Sencillo_Par"}, {"Text32", "Montocomodin"}};
  for (const auto& [nombre, columna] : montos) monto(nombre, columna);
  for (const auto& [nombre, columna] : kComisionesOcultas) comisionOculta(nombre, columna);
  checkBox("Check12", "Paga Comodin Monto:").column("Pagacomodin");
  tipoDePago(0);
}

void EditorVenLot::closing() { RejillaParametros::releerAbierta("Form44"); }

void EditorVenLot::leer() {
  if (const auto fila = datos::leerVenLot(sesion(), clave())) display(*fila);
}

// They go as null, which keeps what the row holds: in a new row null, so that the lottery's
// rates apply. What they show is "0" for a null, and a 0 would be a rate.
bool EditorVenLot::guardar() {
  db::Record valores = values();
  for (const auto& [nombre, columna] : kComisionesOcultas) valores.set(columna, {});
  return informarSiFalla(datos::grabarVenLot(sesion(), clave(), valores));
}

bool EditorVenLot::borrar() {
  datos::eliminarVenLot(sesion(), clave());
  ui::tell("Se Borro esto perfectamente " + clave().vendedor + clave().loteria);
  return true;
}

}  // namespace quimbara
