#pragma once

#include <QTimeEdit>

#include "platform/ui/field.h"

namespace quimbara::ui {

// A time of day on the 24-hour clock. Its column holds the text HH:MM:SS.
class TimeBox : public Control<TimeBox, QTimeEdit> {
 public:
  TimeBox(Window& window, const QString& name, QTime initial);

  // A value that is no time leaves the box as it is.
  void display(const db::Value& value) override;
  db::Value value() const override;
};

}  // namespace quimbara::ui
