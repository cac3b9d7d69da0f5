#pragma once

#include <QString>
#include <stdexcept>

namespace quimbara {

// Operators read these numbers out to support, so they never change.
enum class Fault : int {
  Overflow = 6,
  Conversion = 13,
  File = 75,
  Internal = 1000,
  Server = 1001,
  Timeout = 1002,
  OutcomeUnknown = 1003,  // the connection was lost while committing
  Refused = 1004,  // what was typed cannot be used; the description says why, for the operator
  Closed = 3704,
  Unreachable = -2147467259,
};

class Error : public std::runtime_error {
 public:
  Error(Fault fault, const QString& description)
      : std::runtime_error(description.toStdString()), fault_(fault) {}

  Fault fault() const { return fault_; }
  int number() const { return static_cast<int>(fault_); }
  QString description() const { return QString::fromUtf8(what()); }

 private:
  Fault fault_;
};

}  // namespace quimbara
