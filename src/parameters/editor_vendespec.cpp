/*
 * Editor for the parameters that one seller has for one special play of one lottery. The
 * constructor lays out the boxes and hands the base a three-part key of seller, lottery and play;
 * reading, saving and deleting all go through the data layer with that same key. On closing it has
 * the grid behind it read again.
 */
#include "parameters/editores.h"
#include "parameters/rejilla_parametros.h"

namespace quimbara {

EditorVendespec::EditorVendespec(Sesion& sesion, const QString& vendedor, const QString& loteria,
                                 const QString& jugada)
    : EditorParametros(sesion, "Form16", "Modificando parametros especiales",
                       {vendedor, primerapalabra(loteria), primerapalabra(jugada)}) {
  TablaEspecial tabla = triplesYTerminales(/*conMinimos=*/false);
  ui::ComboBox& pago = tipoDePago(2);
  ui::TextBox& jefe = monto("Text13", "Comision_Jefe", "Comi. Jefe");
  // The mode of payment stands across both columns; the head's commission under the first.
  tabla.filas << ui::Items{*pago.label(), ui::across(pago, 2)} << ui::Items{*jefe.label(), jefe};
  componer(ui::column({ui::row({renglon("List1", loteria), renglon("List2", jugada)}),
                       ui::group("< Valores Para La Jugada Especial >", ui::table(tabla.filas),
                                 "Frame1")}),
           tabla.primera);
}

// The name must equal the one RejillaVendespec gives its base class, since the grid is found by
// it. With no such grid open, nothing is read.
void EditorVendespec::closing() { RejillaParametros::releerAbierta("paramvendespe"); }

void EditorVendespec::leer() {
  // With no stored row the boxes are left as they were.
  if (const auto fila = datos::leerVendespec(sesion(), clave())) display(*fila);
}

bool EditorVendespec::guardar() {
  return informarSiFalla(datos::grabarVendespec(sesion(), clave(), values()));
}

bool EditorVendespec::borrar() {
  datos::eliminarVendespec(sesion(), clave());
  ui::tell("Se Borro esto perfectamente " + clave().loteria + clave().especial);
  return true;
}

}  // namespace quimbara
