#pragma once

#include <QDateEdit>

#include "platform/ui/field.h"

namespace quimbara::ui {

// A date as dd/mm/yyyy, with a calendar that drops down.
class DateBox : public Control<DateBox, QDateEdit> {
 public:
  DateBox(Window& window, const QString& name, const QString& label = {});

  // The operator settled on another date: by Enter, by leaving the box or in the calendar. It
  // does not run for each keystroke or step on the way there.
  DateBox& onCommitted(Handler handler);

  // Hides the one of QDateEdit, so that a date set by code counts as committed.
  void setDate(QDate date);

  void display(const db::Value& value) override { setDate(value.date()); }
  db::Value value() const override { return date(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void commit();

  Handler committed_;
  QDate settled_;
};

}  // namespace quimbara::ui
