#include "platform/ui/date_box.h"

#include <QCalendarWidget>
#include <QKeyEvent>

#include "platform/text.h"

namespace quimbara::ui {

DateBox::DateBox(Window& window, const QString& name, const QString& label)
    : Control(window, name, label) {
  setDisplayFormat(kDateFormat.toString());
  setCalendarPopup(true);
  setDate(QDate::currentDate());
  chars(12);
  // Queued, so that the calendar has closed before the handler can show a message.
  for (const auto signal : {&QCalendarWidget::clicked, &QCalendarWidget::activated}) {
    connect(
        calendarWidget(), signal, this, [this] { commit(); }, Qt::QueuedConnection);
  }
}

DateBox& DateBox::onCommitted(Handler handler) {
  committed_ = std::move(handler);
  return *this;
}

void DateBox::setDate(QDate date) {
  QDateEdit::setDate(date);
  settled_ = this->date();
}

void DateBox::keyPressEvent(QKeyEvent* event) {
  QDateEdit::keyPressEvent(event);
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) commit();
}

void DateBox::focusOutEvent(QFocusEvent* event) {
  Control::focusOutEvent(event);
  if (movedInside(*event)) return commit();
  // The window may read this date when it is next activated; going back is then a change too.
  if (date() != settled_) settled_ = {};
}

void DateBox::commit() {
  if (std::exchange(settled_, date()) != date()) run(committed_);
}

}  // namespace quimbara::ui
