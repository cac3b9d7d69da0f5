/*
 * Lets a label that has no room for its amount paint a notice in its place, with cutsAmount() as
 * the one test behind the painting, the tooltip and shown().
 */
#include "platform/ui/controls.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

#include "platform/text.h"

namespace quimbara::ui {

bool Label::cutsAmount() const {
  return property("role").toString() == u"amount" && !wordWrap() &&
         fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

QString Label::shown() const { return cutsAmount() ? kNoCabe : text(); }

void Label::display(const db::Value& value) {
  displayed_ = value.text();
  setText(visibleText(displayed_));
}

// The stored text comes back only while the label still shows what display() put there; after a
// setText() with another text, that newer text is the value.
db::Value Label::value() const { return text() == visibleText(displayed_) ? displayed_ : text(); }

bool Label::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && cutsAmount()) {
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
    return true;
  }
  return Control::event(event);
}

void Label::paintEvent(QPaintEvent* event) {
  if (!cutsAmount()) return Control::paintEvent(event);
  QPainter painter(this);
  style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                        isEnabled(), kNoCabe, foregroundRole());
}

}  // namespace quimbara::ui
