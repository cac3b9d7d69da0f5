/*
 * Holds the behaviour controls share whatever their widget: registering with the window,
 * labelling, and running handlers under its guard.
 */
#include "platform/ui/field.h"

#include <QFocusEvent>

#include "platform/ui/window.h"

namespace quimbara::ui {

// Called from Control's constructor, because widget() is still pure virtual while Field's own
// constructor runs.
void Field::adopt(const QString& name, const QString& label) {
  widget().setObjectName(name);
  window_.enlist(*this);
  if (label.isEmpty()) return;
  label_ = new QLabel(label, widget().parentWidget());
  label_->setTextFormat(Qt::PlainText);
  label_->setProperty("role", "caption");
  widget().setAccessibleName(label);
}

void Field::reveal(bool visible) {
  widget().setVisible(visible);
  if (label_) label_->setVisible(visible);
}

void Field::run(const Handler& handler) const {
  if (handler && !window_.isClosed()) window_.guard(handler);
}

bool Field::movedInside(const QFocusEvent& event) {
  return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

}  // namespace quimbara::ui
