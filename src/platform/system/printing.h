#pragma once

#include <QPrinter>
#include <QString>
#include <functional>

namespace quimbara::sys {

// Lets `paint` print on the default printer, with no dialog. When the machine has no printer the
// job goes to the PDF file `fallbackPdf` instead.
void print(const QString& fallbackPdf, const std::function<void(QPrinter&)>& paint);

}  // namespace quimbara::sys
