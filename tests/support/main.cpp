/*
 * Runs the linked tests in one Qt application on a virtual screen.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QLoggingCategory>
#include <QTemporaryFile>

#include "platform/ui/look.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);

  // The smallest screen that every window must fit.
  QTemporaryFile screen;
  screen.open();
  screen.write(R"({"screens": [{"name": "small", "width": 1366, "height": 768}]})");
  screen.flush();
  // Qt reads this variable while the QApplication is constructed, so the screen's file must be
  // written and flushed before then.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toUtf8());

  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QLoggingCategory::setFilterRules("quimbara.errores.debug=true\ndefault.warning=false");
  quimbara::ui::applyLook();
  return RUN_ALL_TESTS();
}
