#pragma once

#include <QComboBox>

#include "platform/ui/field.h"

namespace quimbara::ui {

// A list that also takes typed text, unless pickOnly(). Filling it chooses nothing.
class ComboBox : public Control<ComboBox, QComboBox> {
 public:
  ComboBox(Window& window, const QString& name, const QString& label = {});

  ComboBox& pickOnly();
  // Replaces the items and empties the text.
  ComboBox& options(const QStringList& items);
  // The operator chose an item from the list.
  ComboBox& onPicked(Handler handler);
  // The operator typed into the box.
  ComboBox& onEdited(Handler handler);

  QString text() const { return currentText(); }
  // Chooses the item of that text; an editable box also shows a text that is no item.
  void setText(const QString& text);

  void display(const db::Value& value) override { setText(value.text()); }
  db::Value value() const override { return text(); }

 private:
  Handler picked_;
  Handler edited_;
};

}  // namespace quimbara::ui
