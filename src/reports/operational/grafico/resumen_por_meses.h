#pragma once

#include "core/ventana.h"

namespace quimbara {

class VistaDeGrafico;

// The chart of a year's sales, prizes, commission, expenses and balances, month by month.
class ResumenPorMeses : public Ventana {
 public:
  explicit ResumenPorMeses(Sesion& sesion);

  // Leaves the chart's picture on the clipboard, in `cuadro` and in a file, whose extension names
  // the format; PNG when it names none. Throws Fault::File.
  void SaveMSChart(QLabel& cuadro, const QString& archivo);

 private:
  void loaded() override;
  QWidget& marcoDeTipos();
  void graficar();
  QString mesesMarcados() const;
  void dibujar(const db::Recordset& filas);
  void imprimir();

  ui::ComboBox& anio_ = comboBox("Combo1", "Año").chars(8);
  ui::ComboBox& desde_ = comboBox("Combo2", "Desde");
  ui::ComboBox& hasta_ = comboBox("Combo3", "Hasta");
  ui::ComboBox& tipo_ = comboBox("Combo4", "Tipo:").chars(18);
  ui::ListBox& categorias_ = listBox("List1", "Categoria:").ticks();
  ui::ListBox& meses_ = listBox("List2", "Meses:").ticks();
  ui::Button& imprimir_ = button("XPButton3", "Imprimir", [this] { imprimir(); });
  VistaDeGrafico& grafico_;
};

}  // namespace quimbara
