#pragma once

#include <QLineEdit>
#include <QTime>

#include "platform/ui/field.h"

namespace quimbara::ui {

// A time of day on the 24-hour clock. Its column holds the text HH:MM:SS.
//
// It keeps what is typed, digit by digit, as a picker of sections does not: a picker turns
// 99:99:99 into some other time without a word. A text that is no time, a digit left blank
// included, is reported by problem(), and whoever saves refuses it.
class TimeBox : public Control<TimeBox, QLineEdit> {
 public:
  TimeBox(Window& window, const QString& name, QTime initial);

  // An empty value leaves the box as it is. Any other that is no time empties the box and marks
  // it unreadable, so that nothing is saved over it until a time is typed.
  void display(const db::Value& value) override;
  // HH:MM:SS, or the text as it stands when it is no time.
  db::Value value() const override;
  QString problem() const override;

 protected:
  // Selects the hours, so that a digit typed at once replaces them.
  void focusInEvent(QFocusEvent* event) override;
  // Up and Down step the section under the cursor.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QTime time() const;
  void markUnreadable(const QString& stored);

  QString unreadable_;  // what was stored, while the box shows no time in its place
};

}  // namespace quimbara::ui
