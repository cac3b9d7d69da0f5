/*
 * Runs the window where numbers are blocked or limited for the ticked lotteries. Each command goes
 * to the database, and the grid is then read again even when the command reports failure, so it
 * shows what is stored there. The form is made ready for another entry only after a successful
 * save or general unblocking.
 */
#include "monitoring/bloqueo_numeros.h"

#include "core/datos.h"
#include "monitoring/datos.h"
#include "monitoring/marcas.h"

namespace quimbara {
namespace {

// Besides digits it lets one S through: with "12S" in the box a second S is refused. Only the
// capital is compared, so this relies on the upper-casing set up beside it in the constructor.
bool teclaDeNumero(QChar tecla, const QString& texto) {
  return ui::keys::digits(tecla, texto) || (tecla == u'S' && !texto.contains(u'S'));
}

}  // namespace

BloqueoNumeros::BloqueoNumeros(Sesion& sesion)
    : Ventana(sesion, "Form14", "Bloqueo o Limitación de Números") {
  bloqueos_.minRows(8).columns({{0, "Codigo", 765},
                                {1, "Loteria", 2000},
                                {2, "Número", 1500},
                                {3, "Monto", 1500, ui::Column::Number},
                                {4, "Jugada", 1500},
                                {5, "Especial", 1500}});
  numero_.translate([](QChar tecla) { return tecla.toUpper(); }).filter(teclaDeNumero);

  auto& grabar = button("Grabar", "&Grabar", [this] { this->grabar(); }).primary();
  auto& eliminar =
      button("Eliminar", "&Eliminar",
             bloqueos_.withCurrent([this](const auto& fila) { this->eliminar(fila); }));
  auto& salir = closeButton("Salir", "&Regresar");
  // Unlike Eliminar, this acts on no particular row: the procedure behind it gets no arguments.
  auto& levantar = button("Command1", "&Desbloquear", [this] { desbloquear(); });
  const ui::Item elegidas =
      ui::column({inversorDeMarcas(*this, loterias_, "Loterias Seleccionadas"), loterias_});
  const ui::Item campos = ui::group("", ui::form({numero_, monto_, especial_, jugada_}));
  setContent(ui::column({ui::grow(bloqueos_), ui::row({ui::grow(elegidas), ui::grow(campos)})}),
             {levantar, ui::stretch(), grabar, eliminar, salir});
  tabOrder({loterias_, numero_, monto_, especial_, jugada_, grabar, eliminar, salir, levantar,
            bloqueos_});
  closeOnEscape();
}

void BloqueoNumeros::loaded() {
  releer();
  loterias_.options(itemsDe(sesion().rs_loterias, "cod_lot", "desc_lot", " "));
  especial_.options(itemsDe(datos::jugadasEspeciales(sesion()), "especial", "desc_espec"));
  const QStringList detalles = itemsDe(sesion().rs_jugadeta, "jugada", "desc_jugada");
  // Without plays the box is not filled at all, not even with the entry for all of them. Otherwise
  // that entry comes last, and its first word, "*", is what grabar() sends.
  if (!detalles.isEmpty()) jugada_.options(detalles + QStringList{"* - Todas"});
}

void BloqueoNumeros::grabar() {
  if (numero_.text().isEmpty()) return rechazar("Debe especificar un Número!");
  // Filled in before camposValidos() runs, so that a blank amount reaches the check, and then the
  // database, as 0.
  if (isBlank(monto_.text())) monto_.setText("0");
  if (!camposValidos()) return;

  QString codigos;
  // Entries starting with 01 and 02 give "0102"; an empty result means that nothing was ticked.
  for (const QString& loteria : loterias_.tickedTexts()) codigos += primerapalabra(loteria);
  if (codigos.isEmpty()) {
    const QString pregunta = "Desea bloquear " + numero_.text() + " para todas las loterias?";
    // No tick stands for every lottery, so the operator must agree first; a refusal goes back to
    // the list with nothing saved.
    if (!ui::ask(pregunta, ui::Icon::Question, kAtencion)) return loterias_.setFocus();
    codigos = "*";
  }
  // The values follow the field order of Bloqueo, with the play before the special, the reverse of
  // the form. All five fields are strings, so a swapped pair would still compile.
  const datos::Bloqueo bloqueo{numero_.text(), monto_.value().raw(), primerapalabra(jugada_.text()),
                               primerapalabra(especial_.text()), codigos};
  if (informarSiFalla(datos::grabarBloqueo(sesion(), bloqueo))) prepararOtro();
  releer();
}

void BloqueoNumeros::eliminar(const db::Record& bloqueo) {
  if (!confirmarEliminacion(kBackOffice)) return;
  informarSiFalla(datos::eliminarBloqueo(sesion(), bloqueo));
  releer();
}

void BloqueoNumeros::desbloquear() {
  if (informarSiFalla(datos::levantarBloqueos(sesion()))) prepararOtro();
  releer();
}

void BloqueoNumeros::releer() { bloqueos_.setRows(datos::bloqueos(sesion())); }

void BloqueoNumeros::prepararOtro() {
  display({});
  numero_.setFocus();
}

void BloqueoNumeros::fijarCampos(bool fijos) {
  numero_.setReadOnly(fijos);
  monto_.setReadOnly(fijos);
}

void BloqueoNumeros::desbloquear_campos() {
  fijarCampos(false);
  present();
}

void BloqueoNumeros::cargar_bloqueo() {
  if (const auto bloqueo = bloqueos_.current()) display(*bloqueo);
}

}  // namespace quimbara
