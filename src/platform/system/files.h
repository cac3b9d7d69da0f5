#pragma once

#include <QByteArray>
#include <QString>

namespace quimbara::sys {

// A text file in UTF-8 or, failing that, the ANSI code page; empty when it cannot be read.
QString readText(const QString& path);

// Replaces the file whole or not at all. Throws Fault::File.
void writeFile(const QString& path, const QByteArray& content);

// The ANSI code page of the house's workstations (1252). What it lacks is written as "?".
QByteArray toAnsi(const QString& text);
QString fromAnsi(const QByteArray& bytes);

}  // namespace quimbara::sys
