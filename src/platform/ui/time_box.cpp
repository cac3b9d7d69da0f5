#include "platform/ui/time_box.h"

namespace quimbara::ui {
namespace {

constexpr QStringView kTimeFormat = u"HH:mm:ss";

// Reads 17:30:00, 17:30 and 05:30:00 p.m. alike.
QTime timeIn(QString text, QTime fallback) {
  text.remove(u' ').remove(u'.');
  for (const QStringView format : {u"H:m:s", u"H:m", u"h:m:sAP"}) {
    if (const QTime time = QTime::fromString(text.toUpper(), format); time.isValid()) return time;
  }
  return fallback;
}

}  // namespace

TimeBox::TimeBox(Window& window, const QString& name, QTime initial) : Control(window, name) {
  setDisplayFormat(kTimeFormat.toString());
  setButtonSymbols(NoButtons);
  setTime(initial);
  chars(9);
}

void TimeBox::display(const db::Value& value) { setTime(timeIn(value.text(), time())); }

// From the text, because time() lags behind a section that is still being typed.
db::Value TimeBox::value() const { return timeIn(text(), time()).toString(kTimeFormat); }

}  // namespace quimbara::ui
