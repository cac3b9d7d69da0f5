#include "platform/long_wait.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>

namespace quimbara {
namespace {

constexpr int kPatienceMs = 500;
thread_local int waits = 0;

}  // namespace

LongWait::LongWait() {
  ++waits;
  clock_.start();
}

LongWait::~LongWait() {
  --waits;
  if (showing_) QGuiApplication::restoreOverrideCursor();
}

void LongWait::tick() {
  // Tests play sales points on threads of their own, and those have no windows to paint.
  if (clock_.elapsed() < kPatienceMs || !qApp || QThread::currentThread() != qApp->thread()) return;
  if (!showing_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  showing_ = true;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool LongWait::inProgress() { return waits > 0; }

}  // namespace quimbara
