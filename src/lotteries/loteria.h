// The lottery record as it is saved.
#pragma once

#include "core/formas/editor.h"

namespace quimbara {

struct CampoDeLoteria {
  enum Tipo { Texto, Monto, Marca };

  QString columna;
  Tipo tipo = Texto;
};

// The columns that ACTLOT takes between its mode and the board's code, in its order.
const QList<CampoDeLoteria>& camposDeLoteria();

// The record that a save sends: what the operator `escrito`, and for the columns that the editor
// does not show, those of the record it was opened with.
db::Record loteriaAGrabar(const Edicion& edicion, const db::Record& escrito);

// Why that record cannot be saved, naming the term of sale that it breaks, shown or not; empty
// when it can.
QString faltaDeLoteria(const db::Record& loteria);

}  // namespace quimbara
