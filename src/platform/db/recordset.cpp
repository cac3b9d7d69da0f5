#include "platform/db/recordset.h"

#include "platform/error.h"
#include "platform/text.h"

namespace quimbara::db {
namespace {

int positionOf(const QStringList& columns, QAnyStringView name) {
  for (int position = 0; position < columns.size(); ++position) {
    if (columns[position].size() == name.size() &&
        QAnyStringView::compare(columns[position], name, Qt::CaseInsensitive) == 0) {
      return position;
    }
  }
  return -1;
}

}  // namespace

Record::Record(QStringList columns, QList<Value> values)
    : columns_(std::move(columns)), values_(std::move(values)) {}

const Value& Record::operator[](int position) const {
  if (position < 0 || position >= values_.size()) {
    throw Error(Fault::Internal, QString("No column %1").arg(position));
  }
  return values_[position];
}

const Value& Record::operator[](QAnyStringView column) const {
  const int position = positionOf(columns_, column);
  if (position < 0) throw Error(Fault::Internal, "No column " + column.toString());
  return (*this)[position];
}

bool Record::has(QAnyStringView column) const { return positionOf(columns_, column) >= 0; }

Record& Record::set(const QString& column, Value value) {
  if (const int position = positionOf(columns_, column); position >= 0) {
    values_[position] = std::move(value);
  } else {
    columns_.append(column);
    values_.append(std::move(value));
  }
  return *this;
}

Recordset::Recordset(QStringList columns, const QList<QList<Value>>& rows)
    : columns_(std::move(columns)) {
  for (const QList<Value>& row : rows) append(row);
}

const Record& Recordset::operator[](int row) const {
  if (row < 0 || row >= size()) throw Error(Fault::Internal, QString("No row %1").arg(row));
  return rows_[row];
}

std::optional<Record> Recordset::first() const {
  return isEmpty() ? std::nullopt : std::optional(rows_.first());
}

int Recordset::indexOf(QAnyStringView column, const QString& code) const {
  for (int row = 0; row < size(); ++row) {
    if (sameCode(rows_[row][column].raw(), code)) return row;
  }
  return -1;
}

std::optional<Record> Recordset::find(QAnyStringView column, const QString& code) const {
  const int row = indexOf(column, code);
  return row < 0 ? std::nullopt : std::optional(rows_[row]);
}

}  // namespace quimbara::db
