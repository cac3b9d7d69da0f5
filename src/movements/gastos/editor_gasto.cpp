/*
 * Edits one expense of a seller. A click on the description can propose an amount taken from the
 * open line-up; grabar then demands a document number and a readable amount before it sends the
 * record.
 */
#include "movements/gastos/datos.h"
#include "movements/gastos/gastos.h"
#include "movements/lineup_abierto.h"

namespace quimbara {

EditorGasto::EditorGasto(Sesion& sesion, const QString& vendedor, const Edicion& edicion)
    : Editor(sesion, "editagasto", "Actualiza Gastos", edicion), vendedor_(vendedor) {
  descripcion_.onClick([this] { proponerMonto(); });
  componer(
      ui::form({add<ui::Label>("Label2", vendedor, "Vendedor:"),
                textBox("txtnomov", "Documento Nro.:").column("nrogasto").limit(10).chars(14).key(),
                fecha_, descripcion_, monto_,
                textBox("txtobserva_mov", "Observ.:").column("observa_gasto").limit(200)}));
}

// A payment's description puts the seller's play balance in the older line-up into the amount, in
// whole units as the expense is kept.
void EditorGasto::proponerMonto() {
  if (!esPagoDeJugada(descripcion_.text())) return;
  const auto saldo = LineupAbierto::saldoPropuesto(Generacion::Antigua, primerapalabra(vendedor_),
                                                   /*centimos=*/false);
  // Without a balance to propose, the amount already in the box stays.
  if (saldo) monto_.setText(*saldo);
}

void EditorGasto::loaded() {
  Editor::loaded();
  // Only a new expense takes the server's date; one being modified keeps its own.
  if (agrega()) fecha_.setText(sesion().fechaservidor().fecha_servidor());
}

bool EditorGasto::grabar(const db::Record& gasto) {
  if (isBlank(gasto["nrogasto"].text())) {
    rechazar("Debe especificar el Nro. del Documento");
    return false;
  }
  const auto monto = montoDe(monto_);
  if (!monto) return false;
  // A copy of the record carries the parsed amount in place of the text from the box. The seller
  // is cut to his code, so "12 - Norte" is sent as "12".
  const bool grabado = datos::grabarGasto(sesion(), modo(), primerapalabra(vendedor_),
                                          db::Record(gasto).set("monto_gasto", *monto));
  ui::tell(grabado ? "Movimiento Grabado Correctamente"
                   : "Hubo problemas para actualizar registro");
  // The outcome is told to the user here and also returned, so the caller knows whether the
  // expense was saved.
  return grabado;
}

}  // namespace quimbara
