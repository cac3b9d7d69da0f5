#pragma once

#include <QString>

namespace quimbara::sys {

// Sections and keys match without regard to case. A missing file or key reads as empty.
QString readIni(const QString& path, const QString& section, const QString& key);

// Leaves every other line as it is, and creates the file when missing. Throws Fault::File.
void writeIni(const QString& path, const QString& section, const QString& key,
              const QString& value);

}  // namespace quimbara::sys
