/*
 * Editor of the house's single row of parameters. It opens with saving disabled, reads the row
 * when activated and only then lets it be saved. Reading and saving both copy the house name into
 * the session, and saving also renews the main title.
 */
#include "parameters/parametros_banca.h"

#include "parameters/datos.h"

namespace quimbara {

ParametrosBanca::ParametrosBanca(Sesion& sesion)
    : Editor(sesion, "Form43", "Parametros Banca", {}) {
  const auto monto = [this](const char* nombre, const char* rotulo,
                            const char* columna) -> ui::TextBox& {
    return textBox(nombre, rotulo).column(columna).holdsAmount();
  };
  ui::TextBox& minimo = monto("Text6", "Monto Minimo Juego", "montom");
  ui::TextBox& premios = monto("Text5", "% Imp. a la Premiación", "tasa_premio").percentage();
  ui::TextBox& mensaje = textBox("Text1", "Mensaje de Ticket").column("msgticket").minChars(50);
  ui::TextBox& ventas = monto("Text4", "% Imp. a las Ventas", "tasa_venta").percentage();
  componer(ui::form({mensaje, minutos_, nombre_, ventas, premios, minimo}));
  // The minimum amount ends the form but comes after both buttons in the tab order.
  tabOrder({mensaje, minutos_, nombre_, ventas, premios, grabar_, deshacer_, minimo});
  onKey(Qt::Key_Return, {});  // here Enter does not save
  grabar_.setEnabled(false);
}

// Until the row has been read, a save would blank it.
void ParametrosBanca::activated() {
  // An enabled button means the row has been read, so later activations leave the typed text
  // alone. A read that failed is tried again at the next activation.
  if (!grabar_.isEnabled()) proteger({.conNumero = false}, [this] { leer(); });
}

void ParametrosBanca::leer() {
  if (const auto fila = datos::leerParametrosBanca(sesion())) {
    display(*fila);
    sesion().nombre_banca = nombre_.text();
  }
  // Reached with or without a row, so a first one can be entered; an exception above leaves saving
  // disabled.
  grabar_.setEnabled(true);
}

bool ParametrosBanca::grabar(const db::Record& valores) {
  // Written first: if this throws, the session and the title keep the old name.
  datos::grabarParametrosBanca(sesion(), valores);
  informar("Registro grabado sin Problemas!");
  sesion().nombre_banca = nombre_.text();
  sesion().tituloCambiado("Quimbara 2007 Back Office - " + trimmedRight(nombre_.text()));
  return true;
}

}  // namespace quimbara
