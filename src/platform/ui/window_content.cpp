// What a window holds: its controls, their layout and the record they show.
#include <QBoxLayout>

#include "platform/ui/window.h"

namespace quimbara::ui {
namespace {

constexpr int kMargin = 16;

void collectInOrder(const QLayout& layout, QList<std::reference_wrapper<QWidget>>& widgets) {
  for (int at = 0; at < layout.count(); ++at) {
    QWidget* widget = layout.itemAt(at)->widget();
    if (widget && (widget->focusPolicy() & Qt::TabFocus)) {
      widgets.append(*widget);
    } else if (const QLayout* inner = widget ? widget->layout() : layout.itemAt(at)->layout()) {
      collectInOrder(*inner, widgets);
    }
  }
}

}  // namespace

void Window::enlist(Field& field) {
  field.widget().setParent(shelf_);
  fields_.push_back(&field);
}

TextBox& Window::textBox(const QString& name, const QString& label) {
  return add<TextBox>(name, label);
}

ComboBox& Window::comboBox(const QString& name, const QString& label) {
  return add<ComboBox>(name, label);
}

DateBox& Window::dateBox(const QString& name, const QString& label) {
  return add<DateBox>(name, label);
}

ListBox& Window::listBox(const QString& name, const QString& label) {
  return add<ListBox>(name, label);
}

CheckBox& Window::checkBox(const QString& name, const QString& caption) {
  return add<CheckBox>(name, caption);
}

Option& Window::option(const QString& name, const QString& caption) {
  return add<Option>(name, caption);
}

Label& Window::label(const QString& name, const QString& text) { return add<Label>(name, text); }

Button& Window::button(const QString& name, const QString& caption, Handler clicked) {
  return *new Button(*this, name, caption, std::move(clicked));
}

Button& Window::closeButton(const QString& name, const QString& caption) {
  return button(name, caption, [this] { close(); });
}

Grid& Window::grid(const QString& name) { return add<Grid>(name); }

void Window::setContent(const Item& content, const Items& buttons) {
  QWidget& body = panel(content);
  body.layout()->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  if (buttons.isEmpty()) return setBareContent(body);

  const bool spread =
      std::any_of(buttons.begin(), buttons.end(), [](const Item& item) { return item.stretch; });
  QWidget& bar = panel(row(spread ? buttons : Items{stretch()} + buttons), {}, "bar");
  bar.layout()->setContentsMargins(kMargin, 10, kMargin, 10);
  const Item whole = column({grow(body), bar});
  whole.layout->setSpacing(0);
  setBareContent(whole);
}

void Window::setBareContent(const Item& content) {
  setLayout(column({content}).layout);
  layout()->setContentsMargins(0, 0, 0, 0);
  for (Field* field : fields_) {
    if (auto* choice = dynamic_cast<Option*>(field)) choice->setAutoExclusive(true);
  }
  QList<std::reference_wrapper<QWidget>> widgets;
  collectInOrder(*layout(), widgets);
  tabOrder(widgets);
}

void Window::tabOrder(const QList<std::reference_wrapper<QWidget>>& widgets) {
  QWidget* previous = nullptr;
  for (QWidget& widget : widgets) {
    if (!(widget.focusPolicy() & Qt::TabFocus)) continue;
    if (previous) setTabOrder(previous, &widget);
    previous = &widget;
  }
  first_ = widgets.isEmpty() ? nullptr : &widgets.first().get();
}

// The first control in the tab order that can take it, unless the window chose one itself.
void Window::giveFirstFocus() {
  if (focusWidget() || !first_) return;
  QWidget* widget = first_;
  do {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
        widget->isVisibleTo(this)) {
      auto* box = dynamic_cast<TextBox*>(widget);
      if (box && box->selectsOnFocus()) box->selectAll();
      return widget->setFocus();
    }
    widget = widget->nextInFocusChain();
  } while (widget != first_);
}

void Window::display(const db::Record& record) {
  for (Field* field : fields_) {
    const QString& column = field->columnName();
    if (column.isEmpty()) continue;
    if (record.isEmpty()) {
      field->display({});
    } else if (record.has(column)) {
      field->display(record[column]);
    }
  }
}

db::Record Window::values() const {
  db::Record record;
  for (const Field* field : fields_) {
    if (!field->columnName().isEmpty()) record.set(field->columnName(), field->value());
  }
  return record;
}

}  // namespace quimbara::ui
