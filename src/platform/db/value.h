#pragma once

#include <QDate>
#include <QString>

#include "platform/decimal.h"

namespace quimbara::db {

// One cell of a result, or one argument of a call.
class Value {
 public:
  enum class Kind { Null, Text, Number, Date, Timestamp };

  Value() = default;
  Value(QString text) : kind_(Kind::Text), raw_(std::move(text)) {}
  Value(const char* text) : Value(QString(text)) {}
  Value(Decimal number) : kind_(Kind::Number), raw_(number.plain()) {}
  Value(int number) : Value(Decimal(number)) {}
  Value(QDate date);
  Value(double) = delete;
  Value(bool) = delete;
  // As the server spells a value of that kind.
  Value(Kind kind, QString raw) : kind_(kind), raw_(std::move(raw)) {}

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }
  const QString& raw() const { return raw_; }

  // As the operator reads it: 12,5 and 31/12/2026; null is empty.
  QString text() const;
  // As an amount: 1.000,50; null is empty.
  QString money() const { return isNull() ? QString() : decimal().grouped(); }
  // Null is 0; a text that is no number, the empty one included, throws Fault::Conversion.
  Decimal decimal() const { return isNull() ? Decimal() : Decimal::from(raw_); }
  int integer() const;
  // Not valid when the value is no date.
  QDate date() const;
  // True for "S".
  bool yes() const { return raw_.trimmed() == u"S"; }
  // This value, or the fallback when it is null or blank.
  Value orElse(const Value& fallback) const { return raw_.trimmed().isEmpty() ? fallback : *this; }
  // What is bound for it: dates go as dd/mm/yyyy, numbers with a point.
  QString argument() const { return kind_ == Kind::Date ? text() : raw_; }

 private:
  Kind kind_ = Kind::Null;
  QString raw_;
};

}  // namespace quimbara::db
