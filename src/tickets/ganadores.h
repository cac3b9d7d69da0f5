#pragma once

#include <QStringList>

#include "output/texto_ticket.h"
#include "platform/db/recordset.h"

namespace quimbara {

// The winning numbers of a date's draws, each as a ticket's text would write it: those of the
// normal plays first, then those of the special ones.
QStringList numerosGanadores(const db::Recordset& sorteos);

// Those of a ticket's numbers that the draw of their own lottery gave, among a date's draws: a
// number drawn by another lottery wins nothing here.
QList<NumeroEnTexto> numerosPremiados(const QList<NumeroEnTexto>& numeros,
                                      const db::Recordset& sorteos);

}  // namespace quimbara
