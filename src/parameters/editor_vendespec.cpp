#include <QGridLayout>

#include "parameters/editores.h"
#include "parameters/rejilla_parametros.h"

namespace quimbara {

EditorVendespec::EditorVendespec(Sesion& sesion, const QString& vendedor, const QString& loteria,
                                 const QString& jugada)
    : EditorParametros(sesion, "Form16", "Modificando parametros especiales",
                       {vendedor, primerapalabra(loteria), primerapalabra(jugada)}) {
  const ui::Item valores = ui::table(triplesYTerminales(/*conMinimos=*/false));
  auto& tabla = static_cast<QGridLayout&>(*valores.layout);
  // A line whose control stands under one of the two columns, or across both.
  const auto agregar = [&tabla](ui::Field& campo, int columnas) {
    const int fila = tabla.rowCount();
    tabla.addWidget(campo.label(), fila, 0);
    tabla.addWidget(&campo.widget(), fila, 1, 1, columnas);
  };
  agregar(tipoDePago(2), 2);
  agregar(monto("Text13", "Comision_Jefe", "Comi. Jefe"), 1);
  componer(ui::column({ui::row({renglon("List1", loteria), renglon("List2", jugada)}),
                       ui::group("< Valores Para La Jugada Especial >", valores, "Frame1")}),
           "Text3");
}

void EditorVendespec::closing() { RejillaParametros::releerAbierta("paramvendespe"); }

void EditorVendespec::leer() {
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
