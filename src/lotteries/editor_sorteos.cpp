#include "lotteries/formas.h"

namespace quimbara {
namespace {

// What is wrong with the amount as a term; empty when nothing is.
QString faltaDelMonto(Decimal numero, bool esTasa) {
  if (numero < Decimal(0)) return "no puede ser negativo";
  if (esTasa && numero > Decimal(100)) return "no puede ser mayor de 100";
  return {};
}

}  // namespace

void EditorDeSorteos::loaded() {
  Editor::loaded();
  if (!agrega()) return;
  codigo_.clear();
  nombre_.clear();
}

ui::TextBox& EditorDeSorteos::monto(const QString& nombre, const QString& etiqueta,
                                    const QString& columna, const QString& siVacio) {
  // Any key, so that a negative can be typed and named.
  ui::TextBox& caja = textBox(nombre, etiqueta).column(columna).holdsAmount().filter({});
  montos_.append({&caja, siVacio});
  return caja;
}

ui::TextBox& EditorDeSorteos::tasa(const QString& nombre, const QString& etiqueta,
                                   const QString& columna) {
  ui::TextBox& caja = monto(nombre, etiqueta, columna);
  montos_.last().esTasa = true;
  return caja;
}

bool EditorDeSorteos::revisarMontos() {
  for (const Monto& monto : montos_) {
    if (monto.caja->text().isEmpty()) monto.caja->setText(monto.siVacio);
  }
  for (const Monto& monto : montos_) {
    ui::TextBox& caja = *monto.caja;
    // The box has already refused a text that is no amount.
    const QString falta = faltaDelMonto(caja.value().decimal(), monto.esTasa);
    if (falta.isEmpty()) continue;
    rechazar(QString("El valor de \"%1\" %2").arg(caja.label()->text(), falta));
    if (caja.isVisible()) caja.setFocus();
    return false;
  }
  return true;
}

bool EditorDeSorteos::rechazarCodigo() {
  rechazar("El código de la loteria debe tener 3 caracteres");
  return false;
}

}  // namespace quimbara
