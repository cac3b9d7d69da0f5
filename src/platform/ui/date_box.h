#pragma once

#include <QDateEdit>

#include "platform/error.h"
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
  // Hides the one of QDateEdit: the date typed, as it was typed, even before it is committed. A
  // text that is no date throws a refusal that says so, before anything is done with it.
  QDate date() const;

  void display(const db::Value& value) override { setDate(value.date()); }
  db::Value value() const override { return date(); }

 protected:
  // What is typed stays as typed until it is committed, and is then the date or a refusal: the
  // picker's own typing turned 31/02/2026 into another date without a word.
  QValidator::State validate(QString& input, int& position) const override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The date that a text gives, null when it gives none.
  QDate readable(const QString& text) const;
  static Error refusal(const QString& text);
  bool edit(const QKeyEvent& event);
  void showTyped(const QString& text, qsizetype cursor);
  void commit();

  Handler committed_;
  QDate settled_;
};

}  // namespace quimbara::ui
