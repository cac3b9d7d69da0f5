#include "parameters/parametros_banca.h"

#include <QRegularExpression>

#include "parameters/datos.h"
#include "platform/typed_amount.h"

namespace quimbara {
namespace {

// Whole minutes, or none. The procedure refuses the rest as well, but only as an error, which
// would read as a lost connection.
bool sonMinutos(const QString& texto) {
  static const QRegularExpression entero("^\\s*[0-9]{0,9}\\s*$");
  return entero.match(texto).hasMatch();
}

// A tax rate, or none; the boxes have already refused what is no amount.
bool esPorcentaje(const QString& texto) {
  const auto tasa = typedAmount(texto);
  return isBlank(texto) || (tasa && *tasa >= Decimal(0) && *tasa <= Decimal(100));
}

}  // namespace

ParametrosBanca::ParametrosBanca(Sesion& sesion)
    : Editor(sesion, "Form43", "Parametros Banca", {}) {
  const auto monto = [this](const char* nombre, const char* rotulo,
                            const char* columna) -> ui::TextBox& {
    return textBox(nombre, rotulo).column(columna).holdsAmount();
  };
  ui::TextBox& minimo = monto("Text6", "Monto Minimo Juego", "montom");
  ui::TextBox& mensaje = textBox("Text1", "Mensaje de Ticket").column("msgticket").minChars(50);
  componer(ui::form({mensaje, minutos_, nombre_, ventas_, premios_, minimo}));
  tabOrder({mensaje, minutos_, nombre_, ventas_, premios_, grabar_, deshacer_, minimo});
  onKey(Qt::Key_Return, {});  // here Enter does not save
  grabar_.setEnabled(false);
}

// Until the row has been read, a save would blank it.
void ParametrosBanca::activated() {
  if (!grabar_.isEnabled()) proteger({.conNumero = false}, [this] { leer(); });
}

void ParametrosBanca::leer() {
  if (const auto fila = datos::leerParametrosBanca(sesion())) {
    display(*fila);
    sesion().nombre_banca = nombre_.text();
  }
  grabar_.setEnabled(true);
}

bool ParametrosBanca::grabar(const db::Record& valores) {
  if (!sonMinutos(minutos_.text())) {
    rechazar("El campo \"Minutos Anulación\" debe ser un número entero");
    minutos_.setFocus();
    return false;
  }
  for (ui::TextBox* tasa : {&ventas_, &premios_}) {
    if (esPorcentaje(tasa->text())) continue;
    rechazar(QString("El valor de \"%1\" debe estar entre 0 y 100").arg(tasa->label()->text()));
    tasa->setFocus();
    return false;
  }
  datos::grabarParametrosBanca(sesion(), valores);
  informar("Registro grabado sin Problemas!");
  sesion().nombre_banca = nombre_.text();
  sesion().tituloCambiado("Quimbara 2007 Back Office - " + trimmedRight(nombre_.text()));
  return true;
}

}  // namespace quimbara
