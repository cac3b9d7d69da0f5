#pragma once

#include <QList>
#include <QStringList>
#include <optional>

#include "platform/db/value.h"

namespace quimbara::db {

// One row. Columns are found by position or, without regard to case, by name; asking for one
// that is not there throws. Cheap to copy.
class Record {
 public:
  Record() = default;
  Record(QStringList columns, QList<Value> values);

  const Value& operator[](int position) const;
  const Value& operator[](QAnyStringView column) const;
  const Value& operator[](const char* column) const { return (*this)[QAnyStringView(column)]; }
  bool has(QAnyStringView column) const;

  // Adds the column when it is new.
  Record& set(const QString& column, Value value);

  const QStringList& columns() const { return columns_; }
  const QList<Value>& values() const { return values_; }
  bool isEmpty() const { return values_.isEmpty(); }

 private:
  QStringList columns_;
  QList<Value> values_;
};

// A whole result, held on the workstation. It has no current row, and copies share their data.
class Recordset {
 public:
  Recordset() = default;
  explicit Recordset(QStringList columns, const QList<QList<Value>>& rows = {});

  void append(QList<Value> values) { rows_.emplaceBack(columns_, std::move(values)); }
  void replace(int row, Record record) { rows_[row] = std::move(record); }

  const QStringList& columns() const { return columns_; }
  int size() const { return static_cast<int>(rows_.size()); }
  bool isEmpty() const { return rows_.isEmpty(); }
  const Record& operator[](int row) const;
  std::optional<Record> first() const;
  auto begin() const { return rows_.cbegin(); }
  auto end() const { return rows_.cend(); }

  // The first row whose column holds that code; -1, or nothing, when there is none.
  int indexOf(QAnyStringView column, const QString& code) const;
  std::optional<Record> find(QAnyStringView column, const QString& code) const;

 private:
  QStringList columns_;
  QList<Record> rows_;
};

}  // namespace quimbara::db
