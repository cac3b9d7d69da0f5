#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/field.h"

namespace quimbara::ui {

// Text that is only shown, and never as markup. An amount (the role "amount") that it has no room
// to show whole says so instead, and gives the whole figure as its tip: cut at its left, as a
// right-aligned text is cut, a figure reads as a smaller sum.
class Label : public Control<Label, QLabel> {
 public:
  static inline const QString kNoCabe = "No cabe";

  Label(Window& window, const QString& name, const QString& text = {}, const QString& label = {});

  // Shows a stored text as a grid does (visibleText()), and gives it back as it is stored while it
  // shows it: a key that someone else wrote finds its row whatever it holds.
  void display(const db::Value& value) override;
  db::Value value() const override;
  // What it paints: its text, or kNoCabe.
  QString shown() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  bool cutsAmount() const;

  QString displayed_;  // the stored text last displayed
};

template <class Self, class Widget>
class Clickable : public Control<Self, Widget> {
 public:
  Clickable(Window& window, const QString& name, const QString& caption, Handler clicked = {})
      : Control<Self, Widget>(window, name), clicked_(std::move(clicked)) {
    this->setText(caption);
    QObject::connect(this, &QAbstractButton::clicked, this, [this] { this->run(clicked_); });
  }

  Self& onClick(Handler handler) {
    clicked_ = std::move(handler);
    return this->self();
  }

 private:
  Handler clicked_;
};

class Button : public Clickable<Button, QPushButton> {
 public:
  Button(Window& window, const QString& name, const QString& caption, Handler clicked = {})
      : Clickable(window, name, caption, std::move(clicked)) {
    setAutoDefault(true);  // Enter presses the button that has the focus
  }

  Button& primary() { return role("primary"); }
};

// Its column holds "S" or "N".
class CheckBox : public Clickable<CheckBox, QCheckBox> {
 public:
  using Clickable::Clickable;

  CheckBox& ticked() {
    setChecked(true);
    return *this;
  }
  CheckBox& readOnly() {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    return *this;
  }
  void display(const db::Value& value) override { setChecked(value.yes()); }
  db::Value value() const override { return isChecked() ? "S" : "N"; }
};

// The options of one group() or panel() exclude each other.
class Option : public Clickable<Option, QRadioButton> {
 public:
  Option(Window& window, const QString& name, const QString& caption, Handler clicked = {})
      : Clickable(window, name, caption, std::move(clicked)) {
    setAutoExclusive(false);  // until the layout has put it into its group
  }

  Option& chosen() {
    setChecked(true);
    return *this;
  }
};

inline Label::Label(Window& window, const QString& name, const QString& text, const QString& label)
    : Control(window, name, label) {
  setTextFormat(Qt::PlainText);
  setText(text);
}

}  // namespace quimbara::ui
