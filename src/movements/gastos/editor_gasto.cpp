#include "movements/gastos/datos.h"
#include "movements/gastos/gastos.h"

namespace quimbara {

EditorGasto::EditorGasto(Sesion& sesion, const QString& vendedor, const Edicion& edicion)
    : Editor(sesion, "editagasto", "Actualiza Gastos", edicion), vendedor_(vendedor) {
  componer(ui::form(
      {add<ui::Label>("Label2", vendedor, "Vendedor:"),
       textBox("txtnomov", "Documento Nro.:").column("nrogasto").limit(10).chars(14).key(), fecha_,
       textBox("txtdescri_mov", "Descripción:").column("descri_gasto").limit(40).minChars(40),
       monto_, textBox("txtobserva_mov", "Observ.:").column("observa_gasto").limit(200)}));
}

void EditorGasto::loaded() {
  Editor::loaded();
  if (agrega()) fecha_.setText(sesion().fechaservidor().fecha_servidor());
}

bool EditorGasto::grabar(const db::Record& gasto) {
  if (isBlank(gasto["nrogasto"].text())) {
    rechazar("Debe especificar el Nro. del Documento");
    return false;
  }
  const auto monto = montoDe(monto_);
  if (!monto) return false;
  const bool grabado = datos::grabarGasto(sesion(), modo(), primerapalabra(vendedor_),
                                          db::Record(gasto).set("monto_gasto", *monto));
  ui::tell(grabado ? "Movimiento Grabado Correctamente"
                   : "Hubo problemas para actualizar registro");
  return grabado;
}

}  // namespace quimbara
