/*
 * Three grids on the common base: a seller's parameters by lottery, a seller's by lottery for a
 * chosen special play, and a lottery's by special play. Each builds its key from the record it was
 * opened with, lists through the data layer and opens the matching editor with the row's "code -
 * name". The two seller grids also allow a whole column to be set from its heading.
 */
#include "parameters/rejillas.h"

#include "parameters/editores.h"

namespace quimbara {
namespace {

// Left to right as shown, after the code and the name. Both special play grids share it, so a
// change here alters the two.
const QList<ColumnaDeParametro> kDeJugadaEspecial{
    {"Lim. Tri.", "lim_tri"},   {"Lim. Ter.", "lim_ter"},  {"Comi. Tri.", "Comi_tri"},
    {"Comi. Ter.", "Comi_ter"}, {"Prem. Tri.", "p_tri_1"}, {"Prem. 1ero", "p_ter_1"},
    {"Prem. 2do", "p_ter_2"}};

}  // namespace

// The whole record is kept because the editor takes it, while listing and column updates need only
// the trimmed code in clave_.
RejillaVenLot::RejillaVenLot(Sesion& sesion, const db::Record& vendedor)
    : RejillaParametros(sesion, "Form44", "Parametros de Loterias de", "Loteria",
                        {{"Lim. Ter.", "lim_ter"},
                         {"Comi. Ter.", "Comi_ter"},
                         {"Prem. 1ero", "p_ter_1"},
                         {"Com. Jefe", "comision_jefe"}}),
      vendedor_(vendedor),
      clave_{.vendedor = vendedor["codvendedor"].text().trimmed()} {
  componer("Vendedor", itemDe(vendedor, "codvendedor", "nombre_vend"));
  permitirActualizarColumnas([this] { return clave_; });
}

db::Recordset RejillaVenLot::leer() { return datos::listaVenLot(sesion(), clave_); }

void RejillaVenLot::editar(const QString& loteria) {
  crear<EditorVenLot>(vendedor_, loteria).present();
}

// The head's commission follows the seven shared parameters, so it is heading 9, which the base
// maps to parametros_[7].
RejillaVendespec::RejillaVendespec(Sesion& sesion, const db::Record& vendedor)
    : RejillaParametros(
          sesion, "paramvendespe", "Parametros Especiales de Loterias de", "Loteria",
          kDeJugadaEspecial + QList<ColumnaDeParametro>{{"Com. Jefe", "comision_jefe"}}),
      vendedor_(vendedor["codvendedor"].text().trimmed()) {
  jugadas_.onPicked([this] { elegirJugada(); }).setAccessibleName("Jugada especial");
  componer("Vendedor", itemDe(vendedor, "codvendedor", "nombre_vend"), {jugadas_});
  // Calls clave() anew at each click, so the update goes to the play that the box names then.
  permitirActualizarColumnas([this] { return clave(); });
}

void RejillaVendespec::loaded() {
  // The box must be filled and set before releer(), since clave() takes the play from its text.
  // Index 0 agrees with the initial jugadaListada_.
  jugadas_.options(itemsDe(datos::jugadasConParametros(sesion()), "especial", "desc_espec"));
  jugadas_.setCurrentIndex(0);
  releer(0);
}

// The box must go on naming the play whose rows are shown, since that is the one written.
void RejillaVendespec::elegirJugada() {
  // The read already uses the new pick. With play 1 listed and 3 picked, success records 3;
  // failure leaves 1, and the next line puts the box back to it.
  if (guard([this] { releer(0); })) jugadaListada_ = jugadas_.currentIndex();
  jugadas_.setCurrentIndex(jugadaListada_);
}

db::Recordset RejillaVendespec::leer() { return datos::listaVendespec(sesion(), clave()); }

void RejillaVendespec::editar(const QString& loteria) {
  crear<EditorVendespec>(vendedor_, loteria, jugadas_.text()).present();
}

// Kept as the full "code - name", which the heading box and the editor take; leer() cuts it down
// to the code.
RejillaLotespec::RejillaLotespec(Sesion& sesion, const db::Record& loteria)
    : RejillaParametros(sesion, "Form46", "Parametros Especiales", "Jugada", kDeJugadaEspecial),
      loteria_(itemDe(loteria, "cod_lot", "desc_lot")) {
  componer("Loteria", loteria_);
}

db::Recordset RejillaLotespec::leer() {
  return datos::listaLotespec(sesion(), {.loteria = primerapalabra(loteria_)});
}

void RejillaLotespec::editar(const QString& jugada) {
  crear<EditorLotespec>(loteria_, jugada).present();
}

}  // namespace quimbara
