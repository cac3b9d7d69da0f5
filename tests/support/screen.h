#pragma once

#include <gmock/gmock.h>

#include <QWidget>
#include <ostream>

#include "platform/decimal.h"

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace quimbara {
inline void PrintTo(const Decimal& number, std::ostream* out) {
  *out << number.plain().toStdString();
}
}  // namespace quimbara

namespace quimbara::test {

// Lets everything pending happen: activations, deletions, queued handlers.
void settle();

// An open window, worked as an operator would, with its controls found by name. An action first
// brings the window forward, and throws on a control that is missing, hidden or disabled.
class Screen {
 public:
  explicit Screen(QString name) : name_(std::move(name)) {}

  bool isOpen() const;
  QWidget& window() const;
  QString title() const { return window().windowTitle(); }

  template <class Kind = QWidget>
  Kind& get(const QString& control) const {
    return dynamic_cast<Kind&>(find(control));
  }

  const Screen& activate() const;
  // A button, or the mouse's left button on any other control.
  const Screen& click(const QString& control) const;
  const Screen& focus(const QString& control) const;
  // Replaces the text of a box, key by key.
  const Screen& type(const QString& control, const QString& text) const;
  // Replaces the text of a box by pasting.
  const Screen& paste(const QString& control, const QString& text) const;
  // Keys for whatever has the focus.
  const Screen& keys(const QString& text) const;
  const Screen& press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
  // Chooses the first item of a combo or list that begins with the text.
  const Screen& pick(const QString& control, const QString& beginning) const;
  // Switches the tick of the first item that begins with the text.
  const Screen& tick(const QString& list, const QString& beginning) const;
  // Sets a date and commits it.
  const Screen& setDate(const QString& control, QDate date) const;
  // Clicks a row of a grid.
  const Screen& select(int row, const QString& grid = "DataGrid1") const;
  void close() const;

  QString text(const QString& control) const;
  bool shows(const QString& control) const { return find(control).isVisible(); }
  bool enabled(const QString& control) const { return find(control).isEnabled(); }
  bool checked(const QString& control) const;
  QString focused() const;
  QStringList items(const QString& control) const;
  QStringList ticked(const QString& list) const;
  // A grid's headings, and its rows, with "|" between the cells.
  QString captions(const QString& grid = "DataGrid1") const;
  QStringList rows(const QString& grid = "DataGrid1") const;
  int currentRow(const QString& grid = "DataGrid1") const;

  // Empty while the window lies within what its screen leaves to windows; else where it lies.
  QString offScreen() const;

  // Checks that the window fits the smallest screen, and saves its picture when
  // QUIMBARA_SCREENSHOTS names a folder.
  const Screen& photograph(const QString& suffix = {}) const;

 private:
  QWidget& find(const QString& control) const;
  QWidget& reach(const QString& control) const;
  int itemBeginning(const QString& control, const QString& beginning) const;

  QString name_;
};

}  // namespace quimbara::test
