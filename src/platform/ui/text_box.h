#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/typed_amount.h"
#include "platform/ui/field.h"

namespace quimbara::ui {

// Whether a character may be typed into a box that holds `text`.
using KeyFilter = std::function<bool(QChar typed, const QString& text)>;

namespace keys {
bool digits(QChar typed, const QString& text);
bool decimal(QChar typed, const QString& text);  // digits and one "."
KeyFilter oneOf(const QString& characters);
}  // namespace keys

// A one-line box. It selects its text on getting the focus. Its limit and filter hold for what
// is typed or pasted; a text set by code is never cut.
class TextBox : public Control<TextBox, QLineEdit> {
 public:
  using Format = std::function<QString(const db::Value&)>;

  TextBox(Window& window, const QString& name, const QString& label = {});

  TextBox& limit(int characters);
  TextBox& filter(KeyFilter filter);
  // Turns each typed character into another before the filter sees it.
  TextBox& translate(std::function<QChar(QChar)> translation);
  TextBox& masked();
  TextBox& readOnly();
  // Leaves its text unselected on getting the focus.
  TextBox& noSelectOnFocus();
  bool selectsOnFocus() const { return selectsOnFocus_; }
  // Right-aligned and as wide as an amount needs.
  TextBox& amount();
  // Holds an amount, written as typedAmount() reads it: 1.234,50 as the house shows it, or 12.50.
  // Its value is that amount, so that no procedure is sent the text. It takes every key, so that
  // nothing typed vanishes, and problem() names the field when the text is no amount or breaks
  // the rule: by default a term, which is never negative. A blank box is left as it stands, for
  // the window to fill or refuse.
  TextBox& holdsAmount();
  // An amount that may be below 0, such as a reversal.
  TextBox& mayBeNegative();
  // An amount that is a percentage, from 0 to 100.
  TextBox& percentage() { return atMost(100); }
  // Of two limits, the lower holds.
  TextBox& atMost(Decimal most);
  // An amount kept in whole units: decimals are refused, never rounded.
  TextBox& wholeUnits();
  // A whole number of minutes or days, not negative and at most `most`.
  TextBox& holdsCount(Decimal most);
  // The name that its messages give it, where its label does not say what it is.
  TextBox& namedAs(const QString& name);
  // The message that names the field, followed by what is wrong with what it holds.
  QString said(const QString& fault) const;
  // What problem() says of it when its text is no amount, or one that it does not take.
  QString notAnAmount() const;
  // The amount that its text reads as; what display() wrote is read as it was meant, even where
  // the same typed would be ambiguous ("1.125" for a commission shown with its point).
  std::optional<Decimal> heldAmount() const;
  // How display() writes a value; by default its text without trailing blanks.
  TextBox& format(Format format);
  TextBox& onEdited(Handler handler);
  TextBox& onClick(Handler handler);

  void display(const db::Value& value) override;
  db::Value value() const override;
  QString problem() const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool admits(const QString& before, const QString& after) const;
  void edited(const QString& text);

  int limit_ = 32767;
  KeyFilter filter_;
  std::function<QChar(QChar)> translation_;
  Format format_;
  Handler edited_;
  Handler clicked_;
  QString previous_;
  QString shown_;  // by display()
  bool selectsOnFocus_ = true;
  bool focusedByClick_ = false;
  bool holdsAmount_ = false;
  AmountRule rule_;
  QString name_;
};

// A box of several lines, with the same rules.
class TextArea : public Control<TextArea, QPlainTextEdit> {
 public:
  TextArea(Window& window, const QString& name, const QString& label = {});

  TextArea& limit(int characters);
  TextArea& lines(int count);

  QString text() const { return toPlainText(); }
  void setText(const QString& text);
  void display(const db::Value& value) override { setText(value.text()); }
  db::Value value() const override { return text(); }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void dropExcess();

  qsizetype limit_ = 32767;
  qsizetype length_ = 0;
  bool focusedByClick_ = false;
};

}  // namespace quimbara::ui
