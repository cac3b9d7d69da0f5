/*
 * Lists the lotteries beside a read-only detail and supplies the reading, editing and deleting
 * that the shared sale window calls for. Rows are normalised as they are read, so the detail and
 * the editor start from the same values. The selected lottery also leads to its special plays.
 */
#include "core/formas/texto_de_grabado.h"
#include "lotteries/datos.h"
#include "lotteries/loterias.h"

namespace quimbara {
namespace {

// For the detail and the editor alike, an animal amount that was never set is 0.
db::Record conCeros(db::Record loteria) {
  // The zero also matters when saving: an amount box left at 0 then equals the stored value, so
  // loteriaAGrabar sees no change and a number lottery keeps its terminal value.
  for (const char* columna : {"lim_numa", "montom_par", "comispar", "sencillo_par"}) {
    loteria.set(columna, loteria[columna].orElse(0));
  }
  return loteria;
}

}  // namespace

MaestroLoterias::MaestroLoterias(Sesion& sesion)
    : MaestroDeSorteos(sesion, "Form5", "Actualizaciòn de Loterias", "cod_lot", "desc_lot") {
  // One handler for both F5 and the button, so the two cannot drift apart. The row is remembered
  // before the other window opens.
  const auto especiales = lista_.withCurrent([this](const db::Record& loteria) {
    recordarFila();
    abrir("Form46", loteria);
  });
  onKey(Qt::Key_F5, especiales);

  const ui::Item animalitos = ui::column(
      {checkBox("Check9", "Usar Jugadas de Animalitos").column("juegapar").readOnly(),
       ui::grow(ui::group("< Venta Por Animaltos >",
                          ui::form({monto("lim_num_a", "# A", "lim_numa"),
                                    monto("Min_pares", "Monto Minimo de Juego", "montom_par"),
                                    monto("comision_pares", "Comision  Vta", "comispar"),
                                    monto("sencillo_pares", "Premio", "sencillo_par")})))});
  disponer({ui::row({horario_.marco(), animalitos})},
           {button("Command1",
                   "Presione la tecla F5 o haga clic en este boton para configurar los parametros "
                   "especiales para la loteria seleccionada (Ejm. Tripletazo, Jugada del Mes, "
                   "otras)",
                   especiales)});
}

db::Recordset MaestroLoterias::leer() {
  db::Recordset loterias = datos::todasLasLoterias(sesion());
  for (int fila = 0; fila < loterias.size(); ++fila) {
    // conCeros works on a copy, so the result has to be put back in its place.
    loterias.replace(fila, conCeros(loterias[fila]));
  }
  return loterias;
}

void MaestroLoterias::editar(const Edicion& edicion) {
  crear<EditorLoteria>(edicion).presentModal();
}

bool MaestroLoterias::borrar(const db::Record& loteria) {
  return datos::eliminarLoteria(sesion(), loteria["cod_lot"].text());
}

// A sale that a sales point stored while the delete waited for it is one of these.
QString MaestroLoterias::rechazoDeBorrado() const {
  return "No se puede eliminar la Lotería: hay tickets, resultados, saldos o dupletas que la "
         "llevan";
}

void MaestroLoterias::bloquearCampos(bool bloqueados) {
  for (ui::TextBox* caja : {&codigo_, &nombre_}) caja->setReadOnly(bloqueados);
}

void MaestroLoterias::abrirJugadas() {
  // The base creates both boxes read-only; they must be unlocked before a play can be typed in
  // them.
  bloquearCampos(false);
  abrir("form2");
}

void MaestroLoterias::mostrarBotones(bool visibles) {
  // These are the base window's own buttons, so hiding them also takes away the visible way to
  // add, modify or delete a lottery.
  for (ui::Button* boton : {&nuevo_, &modificar_, &eliminar_}) boton->setVisible(visibles);
}

void MaestroLoterias::guardarJugada(Modo modo) {
  const QString codigo = codigo_.text();
  // A failed save returns here, leaving the boxes and the visibility of the buttons as they were.
  if (!informarSiFalla(datos::grabarJugada(sesion(), modo, codigo, nombre_.text()))) return;
  ui::tell(textoDeGrabado(modo) + codigo);
  mostrarBotones();
}

}  // namespace quimbara
