#pragma once

#include "core/ventana.h"

namespace quimbara {

// What the three result windows share: the lottery, the date, and the buttons.
class Premiacion : public Ventana {
 protected:
  // `tipo` ends the title.
  Premiacion(Sesion& sesion, const QString& nombre, const QString& tipo);

  // Checks, saves and tells the operator. On false or an error the window stays as it is.
  virtual bool premiar() = 0;

  // Ties the window to a row of the catalogue: the operator can change neither lottery nor date.
  void fijarSorteo(const db::Record& sorteo, QDate fecha);
  QString codigoLoteria() const { return loteria_.text().left(3); }
  // False, after saying so, when the server refuses the result.
  bool grabar(const db::Record& resultado, const std::optional<QString>& operador);

  void componer(const ui::Item& contenido) { setContent(contenido, {premiar_, regresar_}); }

  ui::ComboBox& loteria_ = comboBox("Combo1", "Loteria").labelNamed("Label1").minChars(32);
  ui::DateBox& fecha_ = dateBox("eslafeCha", "Fecha del Sorteo").labelNamed("Label15");
  ui::Button& premiar_;
  ui::Button& regresar_ = closeButton("Command1", "Regresar");
};

}  // namespace quimbara
