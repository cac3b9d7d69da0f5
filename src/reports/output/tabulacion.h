#pragma once

#include <QList>
#include <QString>

namespace quimbara {

// A line of fixed-width text with blanks in place of its tabs. The stops are in dialog units, four
// to a character. A single stop repeats; at a negative one the text ends, where otherwise it
// begins. Past the last of several, there is a stop every eight characters.
QString tabular(const QString& linea, const QList<int>& tabulaciones);

}  // namespace quimbara
