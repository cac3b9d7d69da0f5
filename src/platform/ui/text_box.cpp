/*
 * Holds the operator's input to the rules of one-line and multi-line boxes, while texts set by
 * code may exceed them. In the one-line box a key passes translation, limit and filter in
 * keyPressEvent() before it is inserted; every operator edit is then checked in edited(), which
 * goes back to previous_ if admits() refuses. An amount is judged later, when value() or problem()
 * reads it through heldAmount(). The multi-line box checks after each change, in dropExcess().
 */
#include "platform/ui/text_box.h"

#include <QKeyEvent>

#include "platform/text.h"
#include "platform/typed_amount.h"
#include "platform/ui/storable.h"

namespace quimbara::ui {

bool keys::digits(QChar typed, const QString& /*text*/) { return typed >= u'0' && typed <= u'9'; }

bool keys::decimal(QChar typed, const QString& text) {
  return digits(typed, text) || (typed == u'.' && !text.contains(u'.'));
}

KeyFilter keys::oneOf(const QString& characters) {
  return [characters](QChar typed, const QString&) { return characters.contains(typed); };
}

TextBox::TextBox(Window& window, const QString& name, const QString& label)
    : Control(window, name, label) {
  setValidator(new StorableText(this));
  connect(this, &QLineEdit::textEdited, this, [this] { edited(text()); });
  // textChanged comes after textEdited, so edited() still finds the earlier text in previous_. It
  // also follows setText(), which makes a text set by code the next one to fall back to.
  connect(this, &QLineEdit::textChanged, this, [this] { previous_ = text(); });
}

TextBox& TextBox::limit(int characters) {
  limit_ = characters;
  return *this;
}

TextBox& TextBox::filter(KeyFilter filter) {
  filter_ = std::move(filter);
  return *this;
}

TextBox& TextBox::translate(std::function<QChar(QChar)> translation) {
  translation_ = std::move(translation);
  return *this;
}

TextBox& TextBox::masked() {
  setEchoMode(Password);
  return *this;
}

TextBox& TextBox::readOnly() {
  setReadOnly(true);
  setFocusPolicy(Qt::ClickFocus);
  return *this;
}

TextBox& TextBox::noSelectOnFocus() {
  selectsOnFocus_ = false;
  return *this;
}

TextBox& TextBox::amount() {
  setAlignment(Qt::AlignRight);
  return chars(11);
}

TextBox& TextBox::holdsAmount() {
  holdsAmount_ = true;
  // The empty filter lets every character in; a filter set before this call is lost.
  return amount().filter({});
}

TextBox& TextBox::mayBeNegative() {
  rule_.mayBeNegative = true;
  return *this;
}

TextBox& TextBox::atMost(Decimal most) {
  // Without an earlier limit, value_or() compares `most` with itself. After percentage(),
  // atMost(500) still leaves 100.
  rule_.most = std::min(most, rule_.most.value_or(most));
  return *this;
}

TextBox& TextBox::wholeUnits() {
  rule_.whole = true;
  return *this;
}

TextBox& TextBox::holdsCount(Decimal most) {
  rule_.count = true;
  return holdsAmount().wholeUnits().atMost(most);
}

TextBox& TextBox::namedAs(const QString& name) {
  name_ = name;
  return *this;
}

QString TextBox::notAnAmount() const { return said(rule_.fault(text())); }

QString TextBox::said(const QString& fault) const {
  // The name from namedAs() wins over the label. A label "Monto:" gives "Monto", and with no name
  // at all the message quotes the text instead.
  QString name = name_.isEmpty() && label() ? label()->text().trimmed() : name_;
  if (name.endsWith(u':')) name = name.chopped(1).trimmed();
  if (name.isEmpty()) return QString("El valor \"%1\" %2").arg(text(), fault);
  return QString("El valor de \"%1\" %2").arg(name, fault);
}

std::optional<Decimal> TextBox::heldAmount() const {
  // Text that still equals what display() wrote is tried as a plain Decimal first; once altered,
  // it is read only by the typed rules.
  if (text() == shown_) {
    if (const auto shown = Decimal::parse(text())) return shown;
  }
  return typedAmount(text());
}

db::Value TextBox::value() const {
  if (holdsAmount_) {
    if (const auto held = heldAmount()) return *held;
  }
  return text();
}

QString TextBox::problem() const {
  if (!holdsAmount_ || isBlank(text())) return {};
  const auto held = heldAmount();
  const QString fault = held ? rule_.fault(*held) : rule_.fault(text());
  return fault.isEmpty() ? fault : said(fault);
}

TextBox& TextBox::format(Format format) {
  format_ = std::move(format);
  return *this;
}

TextBox& TextBox::onEdited(Handler handler) {
  edited_ = std::move(handler);
  return *this;
}

TextBox& TextBox::onClick(Handler handler) {
  clicked_ = std::move(handler);
  return *this;
}

void TextBox::display(const db::Value& value) {
  setText(format_ ? format_(value) : trimmedRight(value.text()));
  shown_ = text();
  // Shows the beginning of a text too long for the box.
  setCursorPosition(0);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  const bool shortcut = event->modifiers() == Qt::ControlModifier;
  // Arrows, Backspace and other keys without one printable character go straight to the base
  // class, so a full box can still be corrected.
  if (shortcut || event->text().size() != 1 || !event->text()[0].isPrint()) {
    return QLineEdit::keyPressEvent(event);
  }
  const QChar typed = translation_ ? translation_(event->text()[0]) : event->text()[0];
  const bool full = !hasSelectedText() && text().size() >= limit_;
  // The key replaces what is selected, so a mark in there must not cost an amount its sign. Only a
  // second "." is refused regardless, as operators are used to.
  const bool replaces = hasSelectedText() && typed != u'.';
  // With "12.50" selected, a typed 7 is filtered against an empty text, but a "." against "12.50",
  // where keys::decimal() refuses it.
  const QString kept = replaces ? text().remove(selectionStart(), selectionLength()) : text();
  if (full || (filter_ && !filter_(typed, kept))) return;
  // The base class inserts the event's own text, so a translated character needs a new event.
  QKeyEvent translated(event->type(), event->key(), event->modifiers(), typed);
  QLineEdit::keyPressEvent(&translated);
}

// Whether an edit that came by another way than a key, such as a paste, obeys the same rules.
bool TextBox::admits(const QString& before, const QString& after) const {
  // A text set by code may exceed the limit, and must still be open to shortening: with a limit of
  // 10, going from 15 characters to 14 passes.
  if (after.size() > limit_ && after.size() > before.size()) return false;
  if (!filter_) return true;
  // Finds the inserted part between a common head and tail, which may not overlap. From "12.5" to
  // "12.75" the head is 3 and the tail 1, so only the 7 is tested, against "12.5".
  const qsizetype common = std::min(before.size(), after.size());
  qsizetype head = 0;
  qsizetype tail = 0;
  while (head < common && before[head] == after[head]) ++head;
  while (head + tail < common && before.right(tail + 1) == after.right(tail + 1)) ++tail;
  for (qsizetype at = head; at < after.size() - tail; ++at) {
    // Each new character is tested with those before it already in place: "1.2.3" pasted into an
    // empty box fails keys::decimal() at its second point, and the whole paste is refused.
    if (!filter_(after[at], after.left(at) + after.right(tail))) return false;
  }
  return true;
}

void TextBox::edited(const QString& text) {
  // The copy matters: setText() fires textChanged, whose slot assigns previous_ while the argument
  // is still in use. It does not fire textEdited, so this method is not entered again.
  if (!admits(previous_, text)) return setText(QString(previous_));
  previous_ = text;
  run(edited_);
}

void TextBox::focusInEvent(QFocusEvent* event) {
  Control::focusInEvent(event);
  if (movedInside(*event)) selectsOnFocus_ ? selectAll() : deselect();
  // The focus event comes before the press that caused it. The flag carries that to
  // mousePressEvent(), which clears it and so withholds just one press from the base class.
  focusedByClick_ = selectsOnFocus_ && event->reason() == Qt::MouseFocusReason;
}

void TextBox::mousePressEvent(QMouseEvent* event) {
  // The click that brought the focus would drop the selection again.
  if (!std::exchange(focusedByClick_, false)) QLineEdit::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) run(clicked_);
}

TextArea::TextArea(Window& window, const QString& name, const QString& label)
    : Control(window, name, label) {
  setTabChangesFocus(true);
  connect(this, &QPlainTextEdit::textChanged, this, [this] { dropExcess(); });
}

TextArea& TextArea::limit(int characters) {
  limit_ = characters;
  return *this;
}

TextArea& TextArea::lines(int count) {
  setFixedHeight(fontMetrics().lineSpacing() * count + 18);
  return *this;
}

void TextArea::setText(const QString& text) {
  // Set before the text, because setPlainText() fires textChanged and so runs dropExcess(). With a
  // limit of 100, a text of 120 then has an allowance of 120 and is kept whole.
  length_ = text.size();
  setPlainText(text);
}

void TextArea::dropExcess() {
  if (!isStorable(text())) {
    // A pasted text is left out whole, as a one-line box leaves it.
    const QSignalBlocker quiet(this);
    undo();
  }
  // length_ is the length last accepted, so an overlong text can shrink but not grow: once cut
  // from 120 to 110 with a limit of 100, it may not return to 111.
  const qsizetype excess = text().size() - std::max(limit_, length_);
  if (excess > 0) {
    QTextCursor cursor = textCursor();
    // What was just inserted ends at the cursor, so the excess is taken from before it and the
    // text behind it survives. With the cursor at 5 and an excess of 2, characters 3 and 4 go.
    cursor.setPosition(std::max(0, cursor.position() - static_cast<int>(excess)),
                       QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  }
  length_ = text().size();
}

void TextArea::focusInEvent(QFocusEvent* event) {
  Control::focusInEvent(event);
  if (movedInside(*event)) selectAll();
  focusedByClick_ = event->reason() == Qt::MouseFocusReason;
}

void TextArea::mousePressEvent(QMouseEvent* event) {
  if (!std::exchange(focusedByClick_, false)) QPlainTextEdit::mousePressEvent(event);
}

}  // namespace quimbara::ui
