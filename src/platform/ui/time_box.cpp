/*
 * Edits a time of day as masked text and makes a QTime of it only on demand. value(), problem()
 * and the arrow keys read the box through time(), which shares timeIn() with display(). A stored
 * text that is no time stays in unreadable_ until the operator edits the box or display() brings
 * another value, so that problem() can quote it.
 */
#include "platform/ui/time_box.h"

#include <QKeyEvent>
#include <QStyle>

namespace quimbara::ui {
namespace {

constexpr QStringView kTimeFormat = u"HH:mm:ss";

// Reads 17:30:00, 17:30 and 05:30:00 p.m. alike; a null time for anything else.
QTime timeIn(QString text) {
  // "05:30:00 p.m." becomes "05:30:00pm", is read in capitals by the third format, and gives
  // 17:30:00.
  text.remove(u' ').remove(u'.');
  for (const QStringView format : {u"H:m:s", u"H:m", u"h:m:sAP"}) {
    if (const QTime time = QTime::fromString(text.toUpper(), format); time.isValid()) return time;
  }
  return {};
}

}  // namespace

TimeBox::TimeBox(Window& window, const QString& name, QTime initial) : Control(window, name) {
  // Each 9 demands a digit but sets no range: 99:99:99 satisfies the mask and is turned away by
  // timeIn().
  setInputMask("99:99:99;_");
  setText(initial.toString(kTimeFormat));
  chars(9);
  // textEdited comes from the operator's edits and not from setText(), so display() can empty the
  // box without losing the mark.
  connect(this, &QLineEdit::textEdited, this, [this] { markUnreadable({}); });
}

void TimeBox::display(const db::Value& value) {
  const QString stored = value.text().trimmed();
  if (stored.isEmpty()) return;
  const QTime time = timeIn(stored);
  setText(time.isValid() ? time.toString(kTimeFormat) : QString());
  markUnreadable(time.isValid() ? QString() : stored);
}

void TimeBox::markUnreadable(const QString& stored) {
  if (stored == unreadable_) return;
  unreadable_ = stored;
  setToolTip(stored.isEmpty() ? QString() : "Hora guardada ilegible: " + stored);
  setProperty("role", stored.isEmpty() ? QVariant() : QVariant("unreadable"));
  // A style sheet does not notice a changed property by itself; polishing again makes it apply the
  // new role.
  style()->unpolish(this);
  style()->polish(this);
}

// The mask lets text() leave out a blank, and "1_:00:00" would read as 01:00:00.
QTime TimeBox::time() const { return hasAcceptableInput() ? timeIn(text()) : QTime(); }

db::Value TimeBox::value() const {
  const QTime held = time();
  return held.isValid() ? held.toString(kTimeFormat) : text();
}

QString TimeBox::problem() const {
  if (time().isValid()) return {};
  const QString name = accessibleName().isEmpty() ? objectName() : accessibleName();
  if (!unreadable_.isEmpty()) {
    return QString("El valor guardado de \"%1\" no es una hora válida: %2. Escriba la hora")
        .arg(name, unreadable_);
  }
  return QString("El valor de \"%1\" no es una hora válida: %2").arg(name, displayText());
}

void TimeBox::focusInEvent(QFocusEvent* event) {
  Control::focusInEvent(event);
  if (movedInside(*event)) setSelection(0, 2);
}

void TimeBox::keyPressEvent(QKeyEvent* event) {
  const int step = event->key() == Qt::Key_Up ? 1 : event->key() == Qt::Key_Down ? -1 : 0;
  const QTime held = time();
  if (step == 0 || !held.isValid()) return QLineEdit::keyPressEvent(event);
  // Each section takes two digits and a colon: a cursor at 4 gives 4 / 3 = 1, the minutes.
  const int section = std::min(cursorPosition() / 3, 2);
  const int size[] = {24, 60, 60};
  int parts[] = {held.hour(), held.minute(), held.second()};
  // Adding the size keeps the remainder from going negative: hour 0 stepped down is (0 - 1 + 24) %
  // 24 = 23. The other sections do not change.
  parts[section] = (parts[section] + step + size[section]) % size[section];
  setText(QTime(parts[0], parts[1], parts[2]).toString(kTimeFormat));
  setSelection(section * 3, 2);
}

}  // namespace quimbara::ui
