#pragma once

#include <QTableView>
#include <variant>

#include "platform/db/recordset.h"
#include "platform/ui/field.h"

namespace quimbara::ui {

struct Column {
  enum Format { Text, Number, Money };  // the last two are right-aligned: 12,5 and 1.000,50

  std::variant<int, QString> source;  // the result's column, by position or name
  QString caption;
  int twips = 1500;  // the least width; a column grows to fit its caption and first rows
  Format format = Text;
};

// A read-only table over a result. It has a current row whenever it has rows.
class Grid : public Control<Grid, QTableView> {
 public:
  using RowHandler = std::function<void(const db::Record&)>;

  Grid(Window& window, const QString& name = "DataGrid1");

  Grid& columns(QList<Column> columns);
  Grid& minRows(int count);
  // The operator moved to another row.
  Grid& onRowChanged(RowHandler handler);
  Grid& onClick(RowHandler handler);

  // Replaces the rows and goes to `row`.
  void setRows(db::Recordset rows, int row = 0);
  const db::Recordset& rows() const;
  // A row past the end is the last row.
  void goTo(int row);
  int currentRow() const { return currentIndex().row(); }
  std::optional<db::Record> current() const;
  // A handler that gives `action` a copy of the current row, and does nothing without one.
  Handler withCurrent(RowHandler action);

  QSize sizeHint() const override;

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Model;
  void measureColumns();
  void spreadColumns();

  Model* model_;
  QList<int> widths_;
  int minRows_ = 10;
  bool byCode_ = false;
  Handler rowChanged_;
  Handler clicked_;
};

}  // namespace quimbara::ui
