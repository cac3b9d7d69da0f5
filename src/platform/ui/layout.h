#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QList>

namespace quimbara::ui {

// A piece of a window: a widget, with its label if it is a field, or a nest of pieces.
//
//   column({grow(grid_), group("Datos", form({code_, name_, row({from_, to_, stretch()})}))})
struct Item {
  Item() = default;  // an empty cell of a table()
  Item(QWidget& widget);
  Item(QLayout* layout, QLabel* label = nullptr) : layout(layout), label(label) {}
  Item(const QString& caption);  // a fixed text
  Item(const char* caption) : Item(QString(caption)) {}

  QWidget* widget = nullptr;
  QLayout* layout = nullptr;
  QLabel* label = nullptr;  // not placed yet: a form() aligns it with those of its other lines
  int stretch = 0;
  int span = 1;  // the columns of a table() that it takes
};
using Items = QList<Item>;

// Top to bottom; a label stands above its control.
Item column(const Items& items);
// Left to right; a label stands before its control.
Item row(const Items& items);
// One line each, the labels aligned.
Item form(const Items& items);
// Rows of cells, for figures under headings; the controls' own labels are not shown.
Item table(const QList<Items>& rows);
// Takes the spare room of its row or column.
Item grow(Item item, int share = 1);
// Empty room that does the same.
Item stretch();
// A cell of a table() across this many columns.
Item across(Item item, int columns);

// A titled frame.
QGroupBox& group(const QString& title, const Item& content, const QString& name = {});
// An untitled area, to show or hide as one, or to give a role from the style sheet.
QWidget& panel(const Item& content, const QString& name = {}, const char* role = "");

}  // namespace quimbara::ui
