// The life of a window: presenting, activation, the error routine, keys and timers.
#include "platform/ui/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QScopedValueRollback>
#include <QScreen>

#include "platform/long_wait.h"

namespace quimbara::ui {
namespace {

// How long the desktop may take to give the focus to a window we brought forward.
constexpr int kFocusDelayMs = 500;

QList<Window*> openWindows;
int runningHandlers = 0;
QPointer<Window> current;  // the window the operator last arrived at
QPointer<Window> focused;  // the one the desktop last gave the focus to, until it is looked at
QDeadlineTimer awaitingCurrent;

bool busy() { return runningHandlers > 0 || LongWait::inProgress(); }

void expectFocus(Window& window) {
  current = &window;
  focused = nullptr;
  awaitingCurrent.setRemainingTime(window.isActiveWindow() ? 0 : kFocusDelayMs);
}

void centre(QWidget& window, const QScreen& screen) {
  constexpr int kTitleBar = 28;
  const QRect room = screen.availableGeometry().adjusted(0, 0, 0, -kTitleBar);
  const QSize wanted = window.testAttribute(Qt::WA_Resized) ? window.size() : window.sizeHint();
  window.resize(wanted.boundedTo(room.size()));
  window.move(room.center() - window.rect().center());
}

bool matches(QKeyCombination key, const QKeyEvent& event) {
  const int pressed = event.key() == Qt::Key_Enter ? Qt::Key_Return : event.key();
  return key.key() == pressed &&
         (event.modifiers() & key.keyboardModifiers()) == key.keyboardModifiers();
}

}  // namespace

// Shows each key to the window of the control it is meant for, before the control gets it.
class Window::KeyRouter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !target->isWidgetType()) return false;
    auto* control = static_cast<QWidget*>(target);
    // A key that its control ignores comes by again for each of the control's parents.
    const QWidget* focus = control->window()->focusWidget();
    if (QApplication::activePopupWidget() ||
        (focus && control->isAncestorOf(focus) && control != focus)) {
      return false;
    }
    for (QWidget* at = control; at; at = at->isWindow() ? nullptr : at->parentWidget()) {
      auto* window = dynamic_cast<Window*>(at);
      if (window && window->routeKey(*control, *static_cast<QKeyEvent*>(event))) return true;
    }
    return false;
  }
};

Window::Window(const QString& name, const QString& title) : shelf_(new QWidget(this)) {
  static QPointer<KeyRouter> router;
  if (!router) qApp->installEventFilter(router = new KeyRouter(qApp));
  setObjectName(name);
  setWindowTitle(title);
  setAttribute(Qt::WA_DeleteOnClose);
  shelf_->hide();
  openWindows.append(this);
}

Window::~Window() {
  openWindows.removeOne(this);
  // The controls go while this is still a Window that can tell them it is closed.
  closed_ = true;
  while (auto* child = findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete child;
}

Window* Window::find(const QString& name) {
  for (Window* window : openWindows) {
    if (window->objectName() == name) return window;
  }
  return nullptr;
}

QList<Window*> Window::all() { return openWindows; }

void Window::closeAll() {
  while (!openWindows.isEmpty()) {
    Window* window = openWindows.takeLast();
    window->setOpener(nullptr);
    window->close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Window::present() {
  const bool first = !std::exchange(loaded_, true);
  if (first) guard([this] { loaded(); });
  if (closed_) return;
  // Before it is shown, so that the window opens at the size of what it holds.
  arrive();
  if (closed_) return;
  const Qt::WindowStates state = windowState();  // resizing forgets that it is maximized
  if (first && isWindow()) centre(*this, opener_ ? *opener_->screen() : *screen());
  if (first) giveFirstFocus();
  setWindowState(state & ~Qt::WindowMinimized);
  show();
  if (current != this) return;  // its activation opened another window
  expectFocus(*this);           // again: a message box meanwhile gave the focus back to the opener
  raise();
  activateWindow();
}

void Window::presentModal() {
  setWindowModality(Qt::ApplicationModal);
  present();
}

void Window::arrive() {
  if (isWindow()) expectFocus(*this);
  guard([this] { activated(); });
}

bool Window::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && isWindow()) {
    if (current == this) awaitingCurrent.setRemainingTime(0);
    // Until then, the focus passing over another window is only the desktop catching up.
    if (awaitingCurrent.hasExpired()) focused = this;
    QTimer::singleShot(0, qApp, settleActivation);
  }
  return QWidget::event(event);
}

void Window::settleActivation() {
  if (busy()) return;  // the running handler asks again when it ends
  Window* window = std::exchange(focused, nullptr);
  if (window && window != current && !window->closed_) window->arrive();
}

void Window::closeEvent(QCloseEvent* event) {
  event->accept();
  if (std::exchange(closed_, true)) return;
  openWindows.removeOne(this);
  guard([this] { closing(); });
  if (current != this || !opener_) return;
  // Once the handler that closed this window has ended, and unless it opened another.
  current = nullptr;
  focused = opener_;
  awaitingCurrent.setRemainingTime(0);
  QTimer::singleShot(0, opener_, [opener = opener_] {
    if (!opener->closed_ && (!current || current == opener)) opener->activateWindow();
  });
  QTimer::singleShot(0, qApp, settleActivation);
}

bool Window::guard(const Handler& handler) {
  const QScopedValueRollback running(runningHandlers, runningHandlers + 1);
  bool succeeded = false;
  try {
    handler();
    succeeded = true;
  } catch (const Error& error) {
    handleError(error);
  } catch (const std::exception& other) {
    handleError(Error(Fault::Internal, other.what()));
  }
  if (focused) QTimer::singleShot(0, qApp, settleActivation);
  return succeeded;
}

void Window::onKey(QKeyCombination key, Handler handler) {
  std::erase_if(keys_, [&](const Key& known) { return !known.control && known.key == key; });
  keys_.push_back({nullptr, key, std::move(handler)});
}

void Window::onKey(QWidget& control, QKeyCombination key, Handler handler) {
  keys_.insert(keys_.begin(), {&control, key, std::move(handler)});
}

void Window::closeOnEscape() {
  onKey(Qt::Key_Escape, [this] { close(); });
}

bool Window::routeKey(const QWidget& target, const QKeyEvent& event) {
  if (closed_) return true;
  for (const Key& key : keys_) {
    if (!matches(key.key, event) || (key.control && !key.control->isAncestorOf(&target))) continue;
    if (!key.handler) return false;
    // A key held down must not save twice, or close one window after another.
    if (!event.isAutoRepeat()) guard(Handler(key.handler));
    return true;
  }
  bool taken = false;
  guard([&] { taken = previewKey(event); });
  return taken;
}

QTimer& Window::timer(const QString& name, Handler tick) {
  auto* timer = new QTimer(this);
  timer->setObjectName(name);
  connect(timer, &QTimer::timeout, this, [this, tick = std::move(tick)] {
    if (!busy() && !closed_) guard(tick);
  });
  return *timer;
}

}  // namespace quimbara::ui
