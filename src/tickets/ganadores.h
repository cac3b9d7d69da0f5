#pragma once

#include <QStringList>

#include "platform/db/recordset.h"

namespace quimbara {

// The winning numbers of a date's draws, each as a ticket's text would write it: those of the
// normal plays first, then those of the special ones.
QStringList numerosGanadores(const db::Recordset& sorteos);

}  // namespace quimbara
