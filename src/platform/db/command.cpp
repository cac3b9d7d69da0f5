/*
 * Builds and runs one database call, either a procedure or a plain statement. The with-style
 * methods gather arguments and a time limit; run() then opens or joins a transaction and execute()
 * sends the call and shapes the reply.
 */
#include "platform/db/command.h"

namespace quimbara::db {

Command::Command(Connection& connection, QString procedure)
    : connection_(connection), text_(std::move(procedure)) {}

Command Command::statement(Connection& connection, QString text) {
  Command command(connection, std::move(text));
  command.isProcedure_ = false;
  return command;
}

Command& Command::withAll(const QList<Value>& arguments) {
  arguments_ += arguments;
  return *this;
}

Command& Command::timeout(int seconds) {
  timeoutSeconds_ = seconds;
  return *this;
}

QString Command::sql() const {
  if (!isProcedure_) return text_;
  QStringList places;
  // Five arguments to ACTOPR give "SELECT * FROM ACTOPR($1, $2, $3, $4, $5)"; the values travel
  // apart from the text.
  for (int number = 1; number <= arguments_.size(); ++number) places << QString("$%1").arg(number);
  return QString("SELECT * FROM %1(%2)").arg(text_, places.join(", "));
}

Result Command::run() const {
  Result result;
  // The work may be run a second time after HeldByPrepared, so it assigns the whole result and
  // adds to nothing.
  connection_.transaction([&] { result = execute(); });
  return result;
}

Result Command::execute() const {
  // In milliseconds, so 30 seconds goes as 30000. The `true` confines the setting to the current
  // transaction.
  connection_.execute("SELECT set_config('statement_timeout', $1, true)", {timeoutSeconds_ * 1000});
  const Reply reply = connection_.execute(sql(), arguments_);
  // A first column named return_value marks a procedure with outputs; anything else is itself the
  // one result set.
  if (reply.rows.columns().value(0) != u"return_value") {
    return {.sets = {reply.rows}, .affected = reply.affected};
  }

  const Record& outputs = reply.rows[0];
  // A null must not pass for 0, which means success. Throwing here also rolls the transaction
  // back.
  if (outputs[0].isNull()) throw Error(Fault::Server, text_ + " gave no return value");
  Result result{.returnValue = outputs[0].integer(), .outputs = outputs};
  for (const int column : reply.cursorColumns) {
    QString cursor = outputs[column].raw();
    // The name goes in as a quoted identifier, where an inner quote is doubled: a"b becomes
    // "a""b". The fetch has to happen here, as the cursor closes with its transaction.
    cursor.replace(u'"', "\"\"");
    result.sets.append(cursor.isEmpty()
                           ? Recordset()
                           : connection_.execute("FETCH ALL FROM \"" + cursor + u'"').rows);
  }
  return result;
}

}  // namespace quimbara::db
