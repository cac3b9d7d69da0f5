/*
 * Keeps a list whose handler answers the operator and not the program: options() and choose()
 * raise byCode_ while they change the rows, and the row-change connection runs picked_ only while
 * it is down. Ticks live in the items' own check states, so nothing about them is kept apart.
 */
#include "platform/ui/list_box.h"

#include <QScopedValueRollback>

namespace quimbara::ui {

ListBox::ListBox(Window& window, const QString& name, const QString& label)
    : Control(window, name, label) {
  setUniformItemSizes(true);
  setTextElideMode(Qt::ElideNone);
  connect(this, &QListWidget::currentRowChanged, this, [this] {
    if (!byCode_) run(picked_);
  });
}

ListBox& ListBox::ticks() {
  ticks_ = true;
  return *this;
}

ListBox& ListBox::options(const QStringList& texts) {
  const QScopedValueRollback quiet(byCode_, true);
  clear();
  addItems(texts);
  // An item shows a check box only once it has a check state, so the new items get one here.
  if (ticks_) tickAll(false);
  return *this;
}

ListBox& ListBox::onPicked(Handler handler) {
  picked_ = std::move(handler);
  return *this;
}

QStringList ListBox::texts() const {
  QStringList all;
  for (int row = 0; row < count(); ++row) all << item(row)->text();
  return all;
}

void ListBox::choose(int row) {
  const QScopedValueRollback quiet(byCode_, true);
  setCurrentRow(row);
}

void ListBox::setTicked(int row, bool ticked) {
  item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void ListBox::tickAll(bool ticked) {
  for (int row = 0; row < count(); ++row) setTicked(row, ticked);
}

QStringList ListBox::tickedTexts() const {
  QStringList ticked;
  for (int row = 0; row < count(); ++row) {
    if (isTicked(row)) ticked << item(row)->text();
  }
  return ticked;
}

}  // namespace quimbara::ui
