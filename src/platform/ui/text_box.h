#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/ui/field.h"

namespace quimbara::ui {

// Whether a character may be typed into a box that holds `text`.
using KeyFilter = std::function<bool(QChar typed, const QString& text)>;

namespace keys {
bool digits(QChar typed, const QString& text);
bool decimal(QChar typed, const QString& text);  // digits and one "."
// What an amount is written with; the whole text is judged when it is read (typedAmount).
bool amount(QChar typed, const QString& text);
bool signedAmount(QChar typed, const QString& text);  // and one "-"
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
  // Its value is that amount, so that no procedure is sent the text, and a text that is no amount
  // is its problem(). A blank box is left as it stands, for the window to fill or refuse. It takes
  // the keys that an amount is written with, unless another filter is given after.
  TextBox& holdsAmount();
  // What problem() says of it when its text is no amount.
  QString notAnAmount() const;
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
  bool selectsOnFocus_ = true;
  bool focusedByClick_ = false;
  bool holdsAmount_ = false;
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
