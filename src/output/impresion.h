#pragma once

#include <QPrinter>
#include <QStringList>

namespace quimbara {

// A report page on numbered sheets, each with the headings of the table that it continues.
void imprimirPagina(QPrinter& impresora, const QString& pagina);

// Lines of fixed-width text, in type small enough for the longest.
void imprimirLineas(QPrinter& impresora, const QStringList& lineas);

}  // namespace quimbara
