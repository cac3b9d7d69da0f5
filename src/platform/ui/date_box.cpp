#include "platform/ui/date_box.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include "platform/error.h"
#include "platform/text.h"

namespace quimbara::ui {
namespace {

// A date as it is written: 1/1/2026 or 01/01/2026; null for anything else.
QDate writtenDate(const QString& text) {
  static const QRegularExpression form(R"(\A(\d{1,2})/(\d{1,2})/(\d{4})\z)");
  const QRegularExpressionMatch parts = form.match(text);
  if (!parts.hasMatch()) return {};
  return {parts.captured(3).toInt(), parts.captured(2).toInt(), parts.captured(1).toInt()};
}

// The day, month or year in which a position lies.
struct Section {
  qsizetype start, end, width;
};

Section sectionAt(const QString& text, qsizetype at) {
  const qsizetype before = text.left(at).count(u'/');
  const qsizetype start = before == 0 ? 0 : text.lastIndexOf(u'/', at - 1) + 1;
  const qsizetype next = text.indexOf(u'/', at);
  return {start, next < 0 ? text.size() : next, before < 2 ? 2 : 4};
}

// Writes a key into the text at the cursor as on a form: a digit at the start of a number begins
// it afresh, a full number moves on to the next, and "/" ends the number being written.
void write(QString& text, qsizetype& at, QChar key) {
  Section section = sectionAt(text, at);
  if (key == u'/') {
    if (at == section.start || section.width == 4) return;  // nothing to end
    text.remove(at, section.end - at);
    if (at == text.size()) text.append(u'/');
    ++at;
    return;
  }
  if (at == section.end && section.end - section.start == section.width) {
    if (section.width == 4) return;  // the year is the last
    if (at == text.size()) text.append(u'/');
    section = sectionAt(text, ++at);
  }
  if (at == section.start) {
    text.remove(section.start, section.end - section.start);
    section.end = section.start;
  }
  if (section.end - section.start < section.width) {
    text.insert(at++, key);
  } else if (at < section.end) {
    text[at++] = key;
  }
}

}  // namespace

DateBox::DateBox(Window& window, const QString& name, const QString& label)
    : Control(window, name, label) {
  setDisplayFormat(kDateFormat.toString());
  setCalendarPopup(true);
  setDate(QDate::currentDate());
  chars(12);
  // Queued, so that the calendar has closed before the handler can show a message.
  for (const auto signal : {&QCalendarWidget::clicked, &QCalendarWidget::activated}) {
    connect(
        calendarWidget(), signal, this, [this] { commit(); }, Qt::QueuedConnection);
  }
}

DateBox& DateBox::onCommitted(Handler handler) {
  committed_ = std::move(handler);
  return *this;
}

void DateBox::setDate(QDate date) {
  QDateEdit::setDate(date);
  settled_ = QDateEdit::date();
}

QDate DateBox::readable(const QString& text) const {
  const QDate written = writtenDate(text);
  return written >= minimumDate() && written <= maximumDate() ? written : QDate();
}

QDate DateBox::date() const {
  const QDate typed = readable(lineEdit()->text());
  if (!typed.isValid()) throw refusal(lineEdit()->text());
  return typed;
}

Error DateBox::refusal(const QString& text) {
  return {Fault::Refused, QString("La fecha \"%1\" no es válida").arg(text)};
}

QValidator::State DateBox::validate(QString& input, int& position) const {
  // Only a whole date in the house's form is read on the way; the rest waits for the commit.
  if (input.size() != kDateFormat.size() || !writtenDate(input).isValid()) {
    return QValidator::Intermediate;
  }
  return QDateEdit::validate(input, position);
}

void DateBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    commit();  // before the picker puts back its last date
    return QDateEdit::keyPressEvent(event);
  }
  if (!edit(*event)) QDateEdit::keyPressEvent(event);
}

// What the picker would do with a key, which is to change what was typed into some other date.
bool DateBox::edit(const QKeyEvent& event) {
  const bool plain = !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  const QString key = event.text();
  const bool erases = event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete;
  if (!plain || (!erases && (key.size() != 1 || !key[0].isPrint()))) {
    // Up and Down step the date that is written, when it is one.
    const QDate written = readable(lineEdit()->text());
    if (written.isValid() && written != QDateEdit::date()) QDateEdit::setDate(written);
    return false;
  }
  QLineEdit& line = *lineEdit();
  QString text = line.text();
  qsizetype at = line.cursorPosition();
  if (line.hasSelectedText()) {
    at = line.selectionStart();
    text.remove(at, line.selectedText().size());
  } else if (event.key() == Qt::Key_Backspace && at > 0) {
    text.remove(--at, 1);
  } else if (event.key() == Qt::Key_Delete) {
    text.remove(at, 1);
  }
  const QChar typed = key.isEmpty() ? QChar() : key[0];
  if (!erases && (typed.isDigit() || QStringView(u"/-.").contains(typed))) {
    write(text, at, typed.isDigit() ? typed : QChar(u'/'));
  }
  showTyped(text, at);
  return true;
}

// Unknown to the picker, which would otherwise rewrite it from its last date.
void DateBox::showTyped(const QString& text, qsizetype cursor) {
  QLineEdit& line = *lineEdit();
  const QSignalBlocker quiet(line);
  line.setText(text);
  line.setCursorPosition(static_cast<int>(cursor));
  line.update();
}

void DateBox::focusOutEvent(QFocusEvent* event) {
  const bool inside = movedInside(*event);
  if (inside && readable(lineEdit()->text()).isValid()) commit();
  // What is no date waits in the box, to be refused when it is read, or committed later. The
  // picker would put back its last date.
  const QString shown = lineEdit()->text();
  Control::focusOutEvent(event);
  if (lineEdit()->text() != shown) showTyped(shown, shown.size());
  // The window may read this date when it is next activated; going back is then a change too.
  if (!inside && QDateEdit::date() != settled_) settled_ = {};
}

void DateBox::commit() {
  const QString typed = lineEdit()->text();
  const QDate written = readable(typed);
  if (!written.isValid()) {
    // Back to the date it held, which the picker would otherwise turn the text into.
    showTyped(dateText(QDateEdit::date()), 0);
    return run([typed] { throw refusal(typed); });
  }
  QDateEdit::setDate(written);
  showTyped(dateText(written), kDateFormat.size());  // as the house writes it
  if (std::exchange(settled_, written) != written) run(committed_);
}

}  // namespace quimbara::ui
