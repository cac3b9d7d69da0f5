/*
 * Works the program's windows by control name, partly with simulated mouse and key events and
 * partly with direct calls on the widgets. An action goes through activate(), which lets pending
 * events run and refuses a window that another modal one blocks; reach() then also refuses a
 * hidden or disabled control. Refusals are thrown as std::logic_error. The window is looked up by
 * name at each use, so a Screen may be made before its window opens and may outlive it. Actions
 * end with settle(), so that the next call sees their effects.
 */
#include "support/screen.h"

#include <QTest>
#include <QtWidgets>

#include "platform/ui/window.h"

namespace quimbara::test {
namespace {

// Being [[noreturn]], it lets itemBeginning() and text() end in a refusal without a value to
// return.
[[noreturn]] void refuse(const QString& reason) { throw std::logic_error(reason.toStdString()); }

// The cell's rectangle is cut to the viewport before its centre is taken, so a cell wider than the
// view is still hit at a visible point. A row out of range gives an invalid index and is refused.
void clickOn(QAbstractItemView& view, int row) {
  const QModelIndex cell = view.model()->index(row, 0);
  if (!cell.isValid()) refuse(QString("%1 has no row %2").arg(view.objectName()).arg(row));
  view.scrollTo(cell);
  const QRect area = view.visualRect(cell) & view.viewport()->rect();
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, area.center());
}

}  // namespace

// A handler may post further events or deletions, so one pass is not enough, while a fixed six
// rounds cannot hang on events that keep renewing themselves. The deletions asked for with
// deleteLater() are sent explicitly because processEvents() can leave them pending.
void settle() {
  for (int round = 0; round < 6; ++round) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

bool Screen::isOpen() const {
  const QWidget* found = ui::Window::find(name_);
  return found && found->isVisible();
}

QWidget& Screen::window() const {
  if (!isOpen()) refuse(name_ + " is not open");
  return *ui::Window::find(name_);
}

QWidget& Screen::find(const QString& control) const {
  auto* found = window().findChild<QWidget*>(control);
  if (!found) refuse(name_ + " has no " + control);
  return *found;
}

// Activation comes first, since the events it lets through can still show or enable the control. A
// control also counts as hidden or disabled when a parent of it is.
QWidget& Screen::reach(const QString& control) const {
  activate();
  if (!shows(control) || !enabled(control)) refuse(name_ + '.' + control + " is out of reach");
  return find(control);
}

const Screen& Screen::activate() const {
  settle();
  const QWidget* modal = QApplication::activeModalWidget();
  // window().window() is the top-level widget that holds the window, so a modal dialog does not
  // block itself.
  if (modal && modal != window().window()) refuse(name_ + " is blocked by " + modal->objectName());
  if (!window().isActiveWindow()) window().activateWindow();
  settle();
  return *this;
}

const Screen& Screen::click(const QString& control) const {
  QWidget& target = reach(control);
  auto* pressed = dynamic_cast<QAbstractButton*>(&target);
  if (!pressed) {
    QTest::mouseClick(&target, Qt::LeftButton);
  } else {
    // QAbstractButton::click() leaves the focus where it was, unlike a real mouse press. Moving it
    // first makes the control being left run its focus-out handling before the button's handler.
    if (target.focusPolicy() & Qt::ClickFocus) target.setFocus(Qt::MouseFocusReason);
    pressed->click();
  }
  settle();
  return *this;
}

const Screen& Screen::focus(const QString& control) const {
  reach(control).setFocus(Qt::TabFocusReason);
  settle();
  return *this;
}

// Ctrl+A and Delete empty the box first, so an empty text simply clears it.
const Screen& Screen::type(const QString& control, const QString& text) const {
  return focus(control).press(Qt::Key_A, Qt::ControlModifier).press(Qt::Key_Delete).keys(text);
}

const Screen& Screen::paste(const QString& control, const QString& text) const {
  QApplication::clipboard()->setText(text);
  return focus(control).press(Qt::Key_A, Qt::ControlModifier).press(Qt::Key_V, Qt::ControlModifier);
}

const Screen& Screen::keys(const QString& text) const {
  activate();
  // The target is looked up again for each letter because a key may move the focus. Qt's key codes
  // for letters are those of the capitals: "a" is 97, but Qt::Key_A is 65, hence toUpper(); the
  // letter itself travels as the event's text.
  for (const QChar letter : text) {
    QWidget* target = window().focusWidget() ? window().focusWidget() : &window();
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(letter.toUpper().unicode()), letter, {});
  }
  settle();
  return *this;
}

const Screen& Screen::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
  activate();
  QTest::keyClick(window().focusWidget() ? window().focusWidget() : &window(), key, modifiers);
  settle();
  return *this;
}

int Screen::itemBeginning(const QString& control, const QString& beginning) const {
  const QStringList all = items(control);
  for (int row = 0; row < all.size(); ++row) {
    if (all[row].startsWith(beginning)) return row;
  }
  refuse(name_ + '.' + control + " has no item " + beginning);
}

const Screen& Screen::pick(const QString& control, const QString& beginning) const {
  focus(control);
  const int row = itemBeginning(control, beginning);
  if (auto* combo = dynamic_cast<QComboBox*>(&find(control))) {
    combo->setCurrentIndex(row);
    // setCurrentIndex() does not emit activated(), which Qt reserves for a choice by the user, so
    // handlers connected to it would not run without this.
    emit combo->activated(row);
  } else {
    clickOn(get<QAbstractItemView>(control), row);
  }
  settle();
  return *this;
}

const Screen& Screen::tick(const QString& list, const QString& beginning) const {
  focus(list);
  // The space bar acts on the current row of the focused list, so both must be set before the key.
  // On an item already ticked it removes the tick.
  get<QListWidget>(list).setCurrentRow(itemBeginning(list, beginning));
  return press(Qt::Key_Space);
}

const Screen& Screen::setDate(const QString& control, QDate date) const {
  focus(control).get<QDateEdit>(control).setDate(date);
  // Leaving the box triggers what hangs on its losing the focus. The focus given above is needed
  // for this: clearing it on a control without it sends no event.
  find(control).clearFocus();
  settle();
  return *this;
}

const Screen& Screen::select(int row, const QString& grid) const {
  clickOn(focus(grid).get<QAbstractItemView>(grid), row);
  settle();
  return *this;
}

void Screen::close() const {
  activate().window().close();
  settle();
}

QString Screen::text(const QString& control) const {
  const QWidget& widget = find(control);
  // The first property that the widget has wins, even if its text is empty: currentText for a
  // combo, plainText for a text editor, text for a line edit, label or button, title for a group
  // box.
  for (const char* property : {"currentText", "plainText", "text", "title"}) {
    if (const QVariant value = widget.property(property); value.isValid()) return value.toString();
  }
  refuse(name_ + '.' + control + " has no text");
}

bool Screen::checked(const QString& control) const {
  return get<QAbstractButton>(control).isChecked();
}

QString Screen::focused() const {
  return window().focusWidget() ? window().focusWidget()->objectName() : QString();
}

QStringList Screen::items(const QString& control) const {
  const auto* combo = dynamic_cast<QComboBox*>(&find(control));
  const QAbstractItemModel* model =
      combo ? combo->model() : get<QAbstractItemView>(control).model();
  QStringList all;
  for (int row = 0; row < model->rowCount(); ++row) all << model->index(row, 0).data().toString();
  return all;
}

QStringList Screen::ticked(const QString& list) const {
  return get<ui::ListBox>(list).tickedTexts();
}

QString Screen::captions(const QString& grid) const {
  const QAbstractItemModel& model = *get<QAbstractItemView>(grid).model();
  QStringList all;
  for (int column = 0; column < model.columnCount(); ++column) {
    all << model.headerData(column, Qt::Horizontal).toString();
  }
  return all.join('|');
}

QStringList Screen::rows(const QString& grid) const {
  const QAbstractItemModel& model = *get<QAbstractItemView>(grid).model();
  QStringList all;
  for (int row = 0; row < model.rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column) {
      cells << model.index(row, column).data().toString();
    }
    all << cells.join('|');
  }
  return all;
}

int Screen::currentRow(const QString& grid) const {
  return get<QAbstractItemView>(grid).currentIndex().row();
}

QString Screen::offScreen() const {
  settle();
  const QRect frame = window().frameGeometry();
  const QRect room = window().screen()->availableGeometry();
  if (room.contains(frame)) return {};
  return QString("%1 at %2,%3 is %4x%5, on a screen that leaves %6x%7")
      .arg(name_)
      .arg(frame.x())
      .arg(frame.y())
      .arg(frame.width())
      .arg(frame.height())
      .arg(room.width())
      .arg(room.height());
}

const Screen& Screen::photograph(const QString& suffix) const {
  settle();
  // What a title bar and a task bar leave of 1366x768.
  const QSize least = window().minimumSizeHint();
  // A maximized window takes its size from the screen, so only its minimum is judged. Otherwise
  // the larger value counts in each direction: a minimum of 800x600 and a size of 900x500 need
  // 900x600.
  const QSize needed = window().isMaximized() ? least : least.expandedTo(window().size());
  EXPECT_LE(needed.width(), 1366) << name_.toStdString();
  EXPECT_LE(needed.height(), 700) << name_.toStdString();
  // The checks above do not stop the test, so a window that is too large is still photographed.
  if (const QString folder = qEnvironmentVariable("QUIMBARA_SCREENSHOTS"); !folder.isEmpty()) {
    window().grab().save(folder + '/' + name_ + (suffix.isEmpty() ? "" : '-' + suffix) + ".png");
  }
  return *this;
}

}  // namespace quimbara::test
