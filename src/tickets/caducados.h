#pragma once

#include "output/criterios.h"

namespace quimbara {

// The prizes that expired unpaid, or the tickets printed, of the ticked sellers.
class ReporteDeCaducos : public CriteriosConFechas {
 public:
  explicit ReporteDeCaducos(Sesion& sesion);

 private:
  void loaded() override;
  void generar() override;
  // Reads the sellers again, and lists them in the order of that column.
  void listarVendedores(const char* orden);
  void listarPorCodigo();

  // In the order listed: a copy of its own, since the Sesion's list of sellers is every window's,
  // in the order it was read.
  db::Recordset listados_;

  ui::ListBox& vendedores_ = listBox("VEND", "Vendedor").labelNamed("Label1").ticks();
  ui::ComboBox& tipo_ = comboBox("Combo1", "Tipo").labelNamed("Label4").pickOnly();
};

// One seller's expired tickets, by state.
class HistoricoDeCaducados : public CriteriosConFechas {
 public:
  explicit HistoricoDeCaducados(Sesion& sesion);

  // The seller's sales over the same dates.
  void reportetotales();

 private:
  void loaded() override;
  void generar() override;
  void mostrar(const db::Recordset& filas, const Escritor& escritor, AreaTicket area);

  ui::ComboBox& vendedor_ = comboBox("Combo1", "Vendedor").labelNamed("Label3");
  ui::ComboBox& estado_ = comboBox("Combo2", "Mostrar:").labelNamed("Label4");
};

}  // namespace quimbara
