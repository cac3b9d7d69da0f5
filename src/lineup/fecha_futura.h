#pragma once

#include <QDate>

namespace quimbara {

// Whether the line-up of `elegida` may be read. Reading books that date's instalments, so the
// operator is asked when it is later than `hoy`.
bool confirmarFechaFutura(QDate elegida, QDate hoy);

}  // namespace quimbara
