#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>

#include "platform/db/value.h"

namespace quimbara::ui {

class Window;
using Handler = std::function<void()>;

// What every control has besides its widget: its window, its label, and the column it shows.
class Field {
 public:
  virtual ~Field() = default;

  QLabel* label() const { return label_; }
  const QString& columnName() const { return column_; }
  bool isKey() const { return key_; }

  virtual QWidget& widget() = 0;
  virtual void display(const db::Value& /*value*/) {}
  virtual db::Value value() const { return {}; }
  // What is wrong with what the control holds, said for the operator; empty when nothing is.
  virtual QString problem() const { return {}; }

  // Shows or hides the control together with its label.
  void reveal(bool visible = true);

 protected:
  explicit Field(Window& window) : window_(window) {}
  void adopt(const QString& name, const QString& label);
  // Runs a handler, if there is one, inside the window's error routine.
  void run(const Handler& handler) const;
  // True when the focus moved inside the window, not to another window or a pop-up.
  static bool movedInside(const QFocusEvent& event);

  QString column_;
  bool key_ = false;

 private:
  Window& window_;
  QLabel* label_ = nullptr;
};

// A Qt widget as a field, with the settings all of them share. Handlers given to a control run
// only for what the operator does, never for what code sets.
template <class Self, class Widget>
class Control : public Widget, public Field {
 public:
  Control(Window& window, const QString& name, const QString& label = {}) : Field(window) {
    adopt(name, label);
  }

  QWidget& widget() final { return *this; }

  // The column that Window::display() shows here and Window::values() reads from here.
  Self& column(const QString& name) {
    column_ = name;
    return self();
  }
  // Part of the record's key: an editor disables it in a modification.
  Self& key() {
    key_ = true;
    return self();
  }
  Self& hidden() {
    reveal(false);
    return self();
  }
  Self& tip(const QString& text) {
    this->setToolTip(text);
    return self();
  }
  Self& labelNamed(const QString& name) {
    label()->setObjectName(name);
    return self();
  }
  // A look from the style sheet: "primary", "heading", "muted", "amount", "notice"...
  Self& role(const char* name) {
    this->setProperty("role", name);
    return self();
  }
  // Room for about so many characters: exactly, or at least.
  Self& chars(int count) {
    this->setFixedWidth(widthOf(count));
    return self();
  }
  Self& minChars(int count) {
    this->setMinimumWidth(widthOf(count));
    return self();
  }
  Self& onFocus(Handler handler) {
    focused_ = std::move(handler);
    return self();
  }
  Self& onLeave(Handler handler) {
    left_ = std::move(handler);
    return self();
  }

 protected:
  Self& self() { return static_cast<Self&>(*this); }

  void focusInEvent(QFocusEvent* event) override {
    Widget::focusInEvent(event);
    if (movedInside(*event)) run(focused_);
  }
  void focusOutEvent(QFocusEvent* event) override {
    Widget::focusOutEvent(event);
    if (movedInside(*event)) run(left_);
  }

 private:
  int widthOf(int count) const { return this->fontMetrics().horizontalAdvance(u'0') * count + 24; }

  Handler focused_;
  Handler left_;
};

}  // namespace quimbara::ui
