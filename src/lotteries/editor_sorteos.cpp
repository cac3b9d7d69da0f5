/*
 * Gives the sale editors their shared start and their amount boxes, which are registered as they
 * are created so that a save can fill the blank ones.
 */
#include "lotteries/formas.h"

namespace quimbara {

void EditorDeSorteos::loaded() {
  Editor::loaded();
  if (!agrega()) return;
  codigo_.clear();
  nombre_.clear();
}

ui::TextBox& EditorDeSorteos::monto(const QString& nombre, const QString& etiqueta,
                                    const QString& columna, const QString& siVacio) {
  ui::TextBox& caja = textBox(nombre, etiqueta).column(columna).holdsAmount();
  // Derived editors call this from their member initialisers, which works because montos_ belongs
  // to the base and already exists by then.
  montos_.append({&caja, siVacio});
  return caja;
}

ui::TextBox& EditorDeSorteos::tasa(const QString& nombre, const QString& etiqueta,
                                   const QString& columna) {
  return monto(nombre, etiqueta, columna).percentage();
}

void EditorDeSorteos::rellenarMontos() {
  for (const Monto& monto : montos_) {
    if (isBlank(monto.caja->text())) monto.caja->setText(monto.siVacio);
  }
}

bool EditorDeSorteos::rechazarCodigo() {
  rechazar("El código de la loteria debe tener 3 caracteres");
  return false;
}

}  // namespace quimbara
