#pragma once

#include <QString>

namespace quimbara {

// A line of fixed-width text with blanks in place of its tabs: each piece ends at a stop, and
// there is one every ten characters.
//
// A line with four tabs or more is a row of figures. Its pieces take the last stops of the page,
// so that they stand under their headings however long the name before them is.
QString tabular(const QString& linea);

}  // namespace quimbara
