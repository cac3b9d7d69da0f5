#include "platform/db/value.h"

#include <limits>

#include "platform/error.h"
#include "platform/text.h"

namespace quimbara::db {

Value::Value(QDate date) : kind_(Kind::Date), raw_(date.toString(Qt::ISODate)) {}

QString Value::text() const {
  if (kind_ == Kind::Number) return decimal().general();
  if (kind_ != Kind::Date && kind_ != Kind::Timestamp) return raw_;
  // Rearranged, not parsed: a report does this for every row.
  return raw_.mid(8, 2) + u'/' + raw_.mid(5, 2) + u'/' + raw_.left(4) + raw_.mid(10, 9);
}

int Value::integer() const {
  if (decimal().abs() > std::numeric_limits<int>::max()) {
    throw Error(Fault::Overflow, "Number out of range");
  }
  return static_cast<int>(decimal().toInteger());
}

QDate Value::date() const {
  if (kind_ == Kind::Text) return QDate::fromString(raw_.trimmed(), kDateFormat);
  return QDate::fromString(raw_.left(10), Qt::ISODate);
}

}  // namespace quimbara::db
