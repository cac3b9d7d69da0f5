#pragma once

#include "lotteries/formas.h"

namespace quimbara {

class MaestroLoterias : public MaestroDeSorteos {
 public:
  explicit MaestroLoterias(Sesion& sesion);

  // Keeping a special play through the code and name boxes. No control runs these.
  void bloquearCampos(bool bloqueados = true);
  void abrirJugadas();
  void mostrarBotones(bool visibles = true);
  void guardarJugada(Modo modo);

 private:
  db::Recordset leer() override;
  void editar(const Edicion& edicion) override;
  bool borrar(const db::Record& loteria) override;
  QString rechazoDeBorrado() const override;
};

// It shows the values of animal plays only; the others go back to the database as they came.
class EditorLoteria : public EditorDeSorteos {
 public:
  EditorLoteria(Sesion& sesion, const Edicion& edicion);

 private:
  void loaded() override;
  bool grabar(const db::Record& valores) override;
  void mostrarAnimalitos();

  ui::CheckBox& usaAnimalitos_ =
      checkBox("Check9", "Usar Jugadas de Animalitos").column("juegapar");
  ui::TextBox& limite_ = monto("lim_num_a", "Limite Número", "lim_numa").noSelectOnFocus();
  ui::TextBox& minimo_ = monto("Min_pares", "Monto Minimo de Juego", "montom_par");
  ui::TextBox& comision_ = tasa("comision_pares", "Comision  Vta", "comispar");
  ui::TextBox& premio_ = monto("sencillo_pares", "Premio", "sencillo_par");
  QGroupBox& animalitos_ = ui::group("< Venta Por Animalitos >",
                                     ui::form({limite_, minimo_, comision_, premio_}), "Frame7");
  // Not shown.
  ui::ComboBox& junta_ = comboBox("Combo5", "Junta de Beneficencia");
  ui::ComboBox& operadora_ = comboBox("Combo1", "Operadora del Sorteo");
};

}  // namespace quimbara
