#pragma once

#include <QListWidget>

#include "platform/ui/field.h"

namespace quimbara::ui {

// A list of texts, optionally with a check box in front of each.
class ListBox : public Control<ListBox, QListWidget> {
 public:
  ListBox(Window& window, const QString& name, const QString& label = {});

  // Before the list is filled.
  ListBox& ticks();
  // Replaces the items; none is current or ticked.
  ListBox& options(const QStringList& texts);
  // The operator made another item the current one.
  ListBox& onPicked(Handler handler);

  QStringList texts() const;
  QString currentText() const { return currentItem() ? currentItem()->text() : QString(); }
  void choose(int row);

  bool isTicked(int row) const { return item(row)->checkState() == Qt::Checked; }
  void setTicked(int row, bool ticked);
  void tickAll(bool ticked);
  QStringList tickedTexts() const;

 private:
  bool ticks_ = false;
  bool byCode_ = false;
  Handler picked_;
};

}  // namespace quimbara::ui
