#include "platform/ui/time_box.h"

#include <QKeyEvent>

namespace quimbara::ui {
namespace {

constexpr QStringView kTimeFormat = u"HH:mm:ss";

// Reads 17:30:00, 17:30 and 05:30:00 p.m. alike; a null time for anything else.
QTime timeIn(QString text) {
  text.remove(u' ').remove(u'.');
  for (const QStringView format : {u"H:m:s", u"H:m", u"h:m:sAP"}) {
    if (const QTime time = QTime::fromString(text.toUpper(), format); time.isValid()) return time;
  }
  return {};
}

}  // namespace

TimeBox::TimeBox(Window& window, const QString& name, QTime initial) : Control(window, name) {
  setInputMask("99:99:99;_");
  setText(initial.toString(kTimeFormat));
  chars(9);
}

void TimeBox::display(const db::Value& value) {
  if (const QTime time = timeIn(value.text()); time.isValid()) setText(time.toString(kTimeFormat));
}

QTime TimeBox::time() const { return timeIn(text()); }

db::Value TimeBox::value() const {
  const QTime held = time();
  return held.isValid() ? held.toString(kTimeFormat) : text();
}

QString TimeBox::problem() const {
  if (time().isValid()) return {};
  const QString name = accessibleName().isEmpty() ? objectName() : accessibleName();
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
  const int section = std::min(cursorPosition() / 3, 2);
  const int size[] = {24, 60, 60};
  int parts[] = {held.hour(), held.minute(), held.second()};
  parts[section] = (parts[section] + step + size[section]) % size[section];
  setText(QTime(parts[0], parts[1], parts[2]).toString(kTimeFormat));
  setSelection(section * 3, 2);
}

}  // namespace quimbara::ui
