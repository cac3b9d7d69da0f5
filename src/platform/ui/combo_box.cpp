#include "platform/ui/combo_box.h"

#include <QLineEdit>
#include <QStyledItemDelegate>

#include "platform/ui/storable.h"

namespace quimbara::ui {

ComboBox::ComboBox(Window& window, const QString& name, const QString& label)
    : Control(window, name, label) {
  setEditable(true);
  setInsertPolicy(NoInsert);
  setCompleter(nullptr);  // what is typed is sent as typed
  setMaxVisibleItems(16);
  // Measuring a thousand sellers would be most of the time a window takes to open.
  setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(16);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setItemDelegate(new QStyledItemDelegate(this));  // the default one ignores the style sheet
  connect(this, &QComboBox::activated, this, [this] {
    if (isEditable()) lineEdit()->setCursorPosition(0);
    run(picked_);
  });
  lineEdit()->setValidator(new StorableText(this));
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] { run(edited_); });
}

ComboBox& ComboBox::pickOnly() {
  setEditable(false);
  return *this;
}

ComboBox& ComboBox::options(const QStringList& items) {
  clear();
  addItems(items);
  setText({});
  return *this;
}

ComboBox& ComboBox::onPicked(Handler handler) {
  picked_ = std::move(handler);
  return *this;
}

ComboBox& ComboBox::onEdited(Handler handler) {
  edited_ = std::move(handler);
  return *this;
}

void ComboBox::setText(const QString& text) {
  setCurrentIndex(findText(text));
  if (!isEditable()) return;
  setEditText(text);
  lineEdit()->setCursorPosition(0);
}

}  // namespace quimbara::ui
