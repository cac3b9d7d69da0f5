/*
 * Builds Qt layouts out of Item values, which carry a widget or a nested layout together with a
 * label, a stretch and a span. column(), row(), form() and table() return their layout as an Item
 * again, so they nest freely, while group() and panel() wrap one in a widget. A field's label
 * travels in its Item until a container places it.
 */
#include "platform/ui/layout.h"

#include <QBoxLayout>
#include <QGridLayout>

#include "platform/ui/field.h"

namespace quimbara::ui {
namespace {

constexpr int kGap = 10;
constexpr int kLineGap = 6;

// True after setFixedWidth(), as Control::chars() does. In a grid such a widget is aligned left,
// because Qt would otherwise centre it in a wider cell.
bool hasFixedWidth(const Item& item) {
  return item.widget && item.widget->minimumWidth() == item.widget->maximumWidth();
}

void addTo(QBoxLayout& box, const Item& item) {
  if (item.widget) {
    box.addWidget(item.widget, item.stretch);
  } else if (item.layout) {
    box.addLayout(item.layout, item.stretch);
  } else {
    box.addStretch(item.stretch);
  }
}

void addTo(QGridLayout& grid, const Item& item, int row, int column, int span = 1) {
  if (item.widget) {
    grid.addWidget(item.widget, row, column, 1, span,
                   hasFixedWidth(item) ? Qt::AlignLeft : Qt::Alignment());
  } else if (item.layout) {
    grid.addLayout(item.layout, row, column, 1, span);
  }
}

QGridLayout* newGrid() {
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(kGap);
  grid->setVerticalSpacing(kLineGap);
  grid->setAlignment(Qt::AlignTop);
  return grid;
}

void fill(QWidget& widget, const Item& content, const QString& name, int margin) {
  widget.setObjectName(name);
  // Going through column() gives a bare widget a layout to sit in and places the content's label
  // as well.
  widget.setLayout(column({content}).layout);
  widget.layout()->setContentsMargins(margin, margin, margin, margin);
}

}  // namespace

Item::Item(QWidget& widget) : widget(&widget) {
  if (const auto* field = dynamic_cast<Field*>(&widget)) label = field->label();
}

Item::Item(const QString& caption) {
  auto* text = new QLabel(caption);
  text->setTextFormat(Qt::PlainText);
  text->setProperty("role", "caption");
  widget = text;
}

Item column(const Items& items) {
  auto* box = new QVBoxLayout;
  box->setSpacing(kGap);
  for (const Item& item : items) {
    // A row hands its first label up unplaced. Here it goes back to the front of that row's line;
    // for other items the label stands above.
    auto* line = qobject_cast<QHBoxLayout*>(item.layout);
    if (item.label && line) {
      line->insertWidget(0, item.label);
    } else if (item.label) {
      box->addWidget(item.label);
    }
    addTo(*box, item);
  }
  return box;
}

Item row(const Items& items) {
  auto* box = new QHBoxLayout;
  box->setSpacing(kGap);
  for (const Item& item : items) {
    // Compared by address, so just the first item's label is held back, to be returned as the
    // row's own. That lets form() line it up with the labels of single fields.
    if (item.label && &item != &items.first()) box->addWidget(item.label);
    addTo(*box, item);
  }
  return {box, items.isEmpty() ? nullptr : items.first().label};
}

Item form(const Items& items) {
  QGridLayout* grid = newGrid();
  grid->setColumnStretch(1, 1);
  int line = 0;
  for (const Item& item : items) {
    if (item.label) grid->addWidget(item.label, line, 0);
    // A labelled item takes column 1 beside its label; one without a label starts at column 0 and
    // covers both.
    addTo(*grid, item, line++, item.label ? 1 : 0, item.label ? 1 : 2);
  }
  return grid;
}

Item table(const QList<Items>& rows) {
  QGridLayout* grid = newGrid();
  for (int line = 0; line < rows.size(); ++line) {
    int column = 0;
    for (const Item& cell : rows[line]) {
      addTo(*grid, cell, line, column, cell.span);
      if (cell.stretch) grid->setColumnStretch(column, cell.stretch);
      // After a cell made with across(item, 2) at column 0, the next cell lands in column 2.
      column += cell.span;
    }
  }
  return grid;
}

Item grow(Item item, int share) {
  item.stretch = share;
  return item;
}

Item stretch() { return grow({}); }

Item across(Item item, int columns) {
  item.span = columns;
  return item;
}

QGroupBox& group(const QString& title, const Item& content, const QString& name) {
  auto* box = new QGroupBox(title);
  if (title.isEmpty()) box->setProperty("role", "untitled");
  fill(*box, content, name, 12);
  return *box;
}

QWidget& panel(const Item& content, const QString& name, const char* role) {
  auto* area = new QFrame;
  area->setProperty("role", role);
  fill(*area, content, name, 0);
  return *area;
}

}  // namespace quimbara::ui
