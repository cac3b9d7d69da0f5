#pragma once

#include "platform/db/connection.h"

namespace quimbara::db {

// What a procedure or statement gave back, whichever of the two shapes it has.
struct Result {
  int returnValue = 0;    // 0 for a procedure that only lists
  Record outputs;         // the output parameters, by name
  QList<Recordset> sets;  // the result sets, in order; a null cursor gives an empty one
  int affected = 0;       // the rows that a statement changed

  bool succeeded() const { return returnValue == 0; }
  Recordset rows(int set = 0) const { return sets.value(set); }
};

// One call, which is one transaction unless it runs within Connection::transaction():
//
//   Command(connection, "ACTOPR").with("3", code, "", "", "").timeout(900).run().succeeded()
//   Command::statement(connection, "DELETE FROM t WHERE code = $1").with(code).run().affected
class Command {
 public:
  // The name is always a literal of the program, never outside input.
  Command(Connection& connection, QString procedure);
  static Command statement(Connection& connection, QString text);

  template <class... Arguments>
  Command& with(const Arguments&... arguments) {
    return withAll({Value(arguments)...});
  }
  Command& withAll(const QList<Value>& arguments);
  // 0 is no limit.
  Command& timeout(int seconds);

  Result run() const;
  Recordset rows() const { return run().rows(); }

 private:
  QString sql() const;
  Result execute() const;

  Connection& connection_;
  QString text_;
  bool isProcedure_ = true;
  QList<Value> arguments_;
  int timeoutSeconds_ = 30;
};

}  // namespace quimbara::db
