/*
 * Shows a recordset as a read-only table whose columns are sized from their contents. columns()
 * and setRows() take the same path: the model is reset, measureColumns() fills widths_, and goTo()
 * makes a row current. byCode_ stays true along that path, so currentChanged() runs the row
 * handler just for moves made outside it. spreadColumns() and sizeHint() both work from the widths
 * measured last.
 */
#include "platform/ui/grid.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <numeric>

#include "platform/text.h"

namespace quimbara::ui {
namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kRowHeight = 25;
constexpr int kCellPadding = 22;
constexpr int kRowsMeasured = 40;
constexpr int kWidestGrown = 340;
constexpr int kWidestGrid = 1240;

// Painting and measuring both use this text, so a column is measured by what it will show. Number
// differs from Text in alignment alone, not in how the value is written.
QString cellText(const db::Record& record, const Column& column) {
  const db::Value& value =
      std::visit([&](const auto& at) -> const db::Value& { return record[at]; }, column.source);
  // A cell is one line, and may hold what a sales point wrote.
  return column.format == Column::Money ? value.money() : trimmedRight(visibleText(value.text()));
}

}  // namespace

class Grid::Model : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Reads every cell of the first row, so that a wrong column fails here and not while painting.
  void reset(QList<Column> newColumns, db::Recordset newRows) {
    // Done before beginResetModel(), so that an exception leaves the old columns and rows in
    // place. An empty result has no row to try the columns on.
    if (!newRows.isEmpty()) {
      for (const Column& column : newColumns) cellText(newRows[0], column);
    }
    beginResetModel();
    columns = std::move(newColumns);
    rows = std::move(newRows);
    endResetModel();
  }

  int rowCount(const QModelIndex& /*parent*/) const override { return rows.size(); }
  int columnCount(const QModelIndex& /*parent*/) const override { return columns.size(); }

  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::TextAlignmentRole) return alignment(index.column());
    if (role != Qt::DisplayRole) return {};
    try {
      return cellText(rows[index.row()], columns[index.column()]);
    } catch (const std::exception&) {
      return "#";  // no exception may pass through Qt's painting
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section >= columns.size()) return {};
    if (role == Qt::TextAlignmentRole) return alignment(section);
    return role == Qt::DisplayRole ? columns[section].caption : QVariant();
  }

  QList<Column> columns;
  db::Recordset rows;

 private:
  QVariant alignment(int column) const {
    const bool text = columns[column].format == Column::Text;
    return (Qt::AlignVCenter | (text ? Qt::AlignLeft : Qt::AlignRight)).toInt();
  }
};

Grid::Grid(Window& window, const QString& name) : Control(window, name), model_(new Model(this)) {
  setModel(model_);
  setSelectionBehavior(SelectRows);
  setSelectionMode(SingleSelection);
  setTabKeyNavigation(false);
  setAlternatingRowColors(true);
  setShowGrid(false);
  setWordWrap(false);
  setHorizontalScrollMode(ScrollPerPixel);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  connect(this, &QTableView::clicked, this, [this] { run(clicked_); });
}

Grid& Grid::columns(QList<Column> columns) {
  const QScopedValueRollback quiet(byCode_, true);
  // Read before the reset, which clears the current index. Without a current row it is -1, which
  // goTo() turns into row 0.
  const int row = currentRow();
  model_->reset(std::move(columns), model_->rows);
  measureColumns();
  goTo(row);
  return *this;
}

Grid& Grid::minRows(int count) {
  minRows_ = count;
  return *this;
}

Grid& Grid::onRowChanged(RowHandler handler) {
  rowChanged_ = withCurrent(std::move(handler));
  return *this;
}

Grid& Grid::onClick(RowHandler handler) {
  clicked_ = withCurrent(std::move(handler));
  return *this;
}

void Grid::setRows(db::Recordset rows, int row) {
  const QScopedValueRollback quiet(byCode_, true);
  model_->reset(model_->columns, std::move(rows));
  measureColumns();
  goTo(row);
}

const db::Recordset& Grid::rows() const { return model_->rows; }

void Grid::goTo(int row) {
  if (rows().isEmpty()) return;
  // Restores the value it found, so a call from setRows() or columns() leaves byCode_ true until
  // they finish too.
  const QScopedValueRollback quiet(byCode_, true);
  // The empty case has returned above, since the upper bound would be -1 and std::clamp needs
  // ordered bounds. With 3 rows, goTo(9) selects row 2 and goTo(-1) row 0.
  const QModelIndex cell = model_->index(std::clamp(row, 0, rows().size() - 1), 0);
  selectionModel()->setCurrentIndex(
      cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

std::optional<db::Record> Grid::current() const {
  if (currentRow() < 0) return std::nullopt;
  return rows()[currentRow()];
}

Handler Grid::withCurrent(RowHandler action) {
  // The row is looked up when the handler runs, not when it is made. The action gets a copy, so it
  // can call setRows() without losing the record it is working on.
  return [this, action = std::move(action)] {
    if (const auto record = current()) action(*record);
  };
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // A move to another cell of the same row is no change of row.
  if (!byCode_ && current.row() != previous.row()) run(rowChanged_);
}

void Grid::measureColumns() {
  // Captions are measured in bold and cells in the plain font.
  QFont bold = font();
  bold.setBold(true);
  widths_.clear();
  for (const Column& column : model_->columns) {
    int needed = QFontMetrics(bold).horizontalAdvance(column.caption);
    // The last row too: it is where totals stand.
    for (int row = 0; row < rows().size(); ++row) {
      // With 100 rows this measures rows 0 to 39, then jumps to row 99 and ends, so a large result
      // costs no more than 41 cells a column.
      if (row == kRowsMeasured) row = rows().size() - 1;
      needed = std::max(needed, fontMetrics().horizontalAdvance(cellText(rows()[row], column)));
    }
    // The cap limits growth, not the width asked for: 1500 twips give at least 100 pixels, a text
    // of 500 pixels stops at 340, and a column of 6000 twips still gets 400.
    widths_ << std::max(column.twips / kTwipsPerPixel,
                        std::min(needed + kCellPadding, kWidestGrown));
  }
  spreadColumns();
  updateGeometry();
}

// Spare room goes to the widest column, which is the name or description.
void Grid::spreadColumns() {
  // With widths of 100 and 200 in a viewport of 360, the second column becomes 260. When the
  // columns need more than there is, spare is negative and they keep their measured widths. It
  // starts from widths_ rather than the present widths, so repeated resizing does not add up.
  const int spare = viewport()->width() - std::accumulate(widths_.begin(), widths_.end(), 0);
  const auto widest = std::max_element(widths_.begin(), widths_.end()) - widths_.begin();
  for (int column = 0; column < widths_.size(); ++column) {
    setColumnWidth(column, widths_[column] + (column == widest ? std::max(spare, 0) : 0));
  }
}

void Grid::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  spreadColumns();
}

QSize Grid::sizeHint() const {
  const int width = std::accumulate(widths_.begin(), widths_.end(), 0) +
                    verticalScrollBar()->sizeHint().width() + 4;
  return {std::min(width, kWidestGrid),
          horizontalHeader()->sizeHint().height() + minRows_ * kRowHeight + 4};
}

}  // namespace quimbara::ui
