/*
 * Shows a ticket's text in a small window, and settles whose tickets are looked up and whether the
 * one asked for exists.
 */
#include "output/ventana_ticket.h"

namespace quimbara {

VentanaTicket::VentanaTicket(Sesion& sesion, const QStringList& lineas)
    : Ventana(sesion, "Form39", "Ver ticket") {
  setContent(listBox("List1").role("mono").options(lineas), {closeButton("Command2", "Regresar")});
  resize(460, 500);
}

VentaConsultada ventaEnConsulta(Sesion& sesion) {
  // The sales report's choice wins while its callback is set. Otherwise the first seller and the
  // server's date are used, with a blank seller when the list is empty.
  if (sesion.ventaConsultada) return sesion.ventaConsultada();
  const auto primero = sesion.rs_vendedores.first();
  return {primero ? itemDe(*primero, "codvendedor", "nombre_vend") : QString(),
          sesion.fechaservidor().fecha()};
}

bool exigirTicket(const db::Recordset& jugadas) {
  if (!jugadas.isEmpty()) return true;
  rechazar("El Ticket que Ingreso No Existe verifique por favor...", kErrorDeParametros);
  return false;
}

}  // namespace quimbara
