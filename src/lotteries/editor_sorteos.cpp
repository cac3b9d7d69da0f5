#include "lotteries/formas.h"

namespace quimbara {
namespace {

// Whether the text is a number that an amount column can hold.
bool esMonto(const QString& texto) {
  const auto numero = Decimal::parse(texto);
  return numero && numero->rounded(3).abs() < Decimal(1'000'000'000'000'000LL);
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
  ui::TextBox& caja = textBox(nombre, etiqueta).column(columna).amount();
  montos_.append({&caja, siVacio});
  return caja;
}

bool EditorDeSorteos::revisarMontos() {
  for (const auto& [caja, siVacio] : montos_) {
    if (caja->text().isEmpty()) caja->setText(siVacio);
  }
  for (const auto& monto : montos_) {
    ui::TextBox& caja = *monto.first;
    if (esMonto(caja.text())) continue;
    rechazar(QString("El valor de \"%1\" no es un monto válido").arg(caja.label()->text()));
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
