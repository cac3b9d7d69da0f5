#pragma once

#include "core/ventana.h"
#include "tickets/datos_pago.h"

namespace quimbara {

// The desk at which a winning ticket is checked and paid, which the house calls "cancelar".
class PagoTicket : public Ventana {
 public:
  explicit PagoTicket(Sesion& sesion);

 private:
  void loaded() override;
  bool previewKey(const QKeyEvent& tecla) override;

  ui::Item resultado();
  bool exigirVendedor();
  bool exigirSerial();
  void verificarConBoton();
  void verificarConEnter();
  void verificar();
  void mostrar(const db::Record& ticket);
  void pagar(const datos::TicketPorPagar& ticket, Decimal premio);
  // Says how the ticket stands and makes ready for the next one.
  void concluir(int veredicto);
  void limpiar();

  ui::ComboBox& vendedor_ = comboBox("VEND", "Vendedor:").minChars(36);
  ui::TextBox& numero_ = textBox("Text2", "Ticket:").limit(100);
  ui::TextBox& serial_ = textBox("Text1", "Serial #:").limit(30);
  ui::Label& fecha_ = label("Fecha_venta").role("heading");
  ui::Label& hora_ = label("Hora_venta").role("heading");
  ui::Label& estado_ = label("Estado_ticket").role("heading");
  ui::Label& premio_ = label("TOTal_TICKET1", "0").role("title");
};

}  // namespace quimbara
