/*
 * Declares the window as a set of references to its own controls, created in the member
 * initializers, so that the constructor body only has to fill and arrange them. The filters, the
 * checks and both ways of starting a monitor are private; clearing the ticks is the one operation
 * the class adds for its callers.
 */
#pragma once

#include "core/ventana.h"
#include "monitoring/consulta.h"
#include "monitoring/marco_monitores.h"

namespace quimbara {

// Chooses what to watch, and starts the on-line monitors or the risk monitor.
class ParametrosMonitor : public Ventana {
 public:
  explicit ParametrosMonitor(Sesion& sesion);

  void desmarcarLoterias() { loterias_.tickAll(false); }

 private:
  using Filtro = std::function<bool(const db::Record& loteria)>;

  void loaded() override;
  ui::Item filtros();
  ui::Option& filtro(const QString& nombre, const QString& titulo, const Filtro& pasa);
  void listarLoterias(const Filtro& pasa);
  // Runs verMonitor as well, so it is more than a correction of the box.
  void topar(ui::TextBox& caja, int tope);

  void verMonitor();
  void verRiesgo();
  ConsultaMonitor consultaDe(const QString& loteria) const;
  // Nothing when no lottery is highlighted, even if some are ticked.
  std::optional<ConsultaMonitor> consultaResaltada() const;

  VentanasMonitor ventanas_monitor_{sesion()};
  ui::DateBox& fecha_ = dateBox("DTPicker1", "Fecha").labelNamed("Label2");
  ui::ComboBox& tipo_ = comboBox("Combo3", "Tipo").labelNamed("Label4");
  ui::TextBox& numero_ = textBox("Text3", "Número").labelNamed("Label8").limit(3).chars(5);
  ui::TextBox& monto_ = textBox("Text4", "Monto").labelNamed("Label5").limit(9).holdsAmount();
  ui::ComboBox& vendedor_ = comboBox("Combo2");
  ui::TextBox& columnas_ = textBox("Text1", "Nro. Columnas").labelNamed("Label3").limit(1).chars(3);
  ui::TextBox& segundos_ =
      textBox("Text2", "Segundos para Actualizar").labelNamed("Label7").limit(2).chars(3);
  ui::ListBox& loterias_ = listBox("List1").ticks();
};

}  // namespace quimbara
