#include "platform/system/printing.h"

#include <QGuiApplication>
#include <QPrinterInfo>

namespace quimbara::sys {

void print(const QString& fallbackPdf, const std::function<void(QPrinter&)>& paint) {
  // A run without a display, as the tests are, must never reach a real printer.
  const bool toFile = QGuiApplication::platformName() == u"offscreen" ||
                      QPrinterInfo::availablePrinterNames().isEmpty();
  QPrinter printer(QPrinter::HighResolution);
  if (toFile) printer.setOutputFileName(fallbackPdf);
  paint(printer);
}

}  // namespace quimbara::sys
