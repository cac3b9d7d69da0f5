#pragma once

#include <gtest/gtest.h>

#include <QProcess>

namespace quimbara::test {

// What a print job left in its PDF file, with a form feed after each sheet.
inline QString printedText(const QString& pdf) {
  QProcess reader;
  reader.start("pdftotext", {"-layout", pdf, "-"});
  EXPECT_TRUE(reader.waitForFinished());
  return reader.readAllStandardOutput();
}

}  // namespace quimbara::test
