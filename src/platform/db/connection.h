#pragma once

#include <functional>
#include <memory>

#include "platform/db/recordset.h"
#include "platform/error.h"

struct pg_conn;
struct pg_result;

namespace quimbara::db {

// Each goes to the driver as a value of its own, so none can add a connection option.
struct Address {
  QString host;
  QString port;
  QString database;
  QString user;
  QString password;
};

// The connection was closed and could not be opened; cause() says why.
class ConnectError : public Error {
 public:
  explicit ConnectError(Error cause)
      : Error(Fault::Closed, cause.description()), cause_(std::move(cause)) {}
  const Error& cause() const { return cause_; }

 private:
  Error cause_;
};

// The server refused a statement; description() is its message.
class ServerError : public Error {
 public:
  ServerError(QString state, const QString& message)
      : Error(Fault::Server, message), state_(std::move(state)) {}
  // The SQLSTATE, such as 23503 for a key that another row still needs.
  const QString& state() const { return state_; }

 private:
  QString state_;
};

// A write held up by transactions that another login prepared (PREPARE TRANSACTION), which outlive
// their sessions and which only ROLLBACK PREPARED lets go, outside any transaction: the server
// refuses the write naming them, and transaction() rolls them back and runs the work once more.
class HeldByPrepared : public ServerError {
 public:
  static constexpr const char* kState = "QB001";
  HeldByPrepared(const QString& message, QStringList names)
      : ServerError(kState, message), names_(std::move(names)) {}
  const QStringList& names() const { return names_; }

 private:
  QStringList names_;
};

// What one statement gave.
struct Reply {
  Recordset rows;
  int affected = 0;
  QList<int> cursorColumns;
};

// A connection to PostgreSQL. Use it through Command.
class Connection {
 public:
  Connection() = default;
  explicit Connection(const Address& address) { open(address); }

  // Throws ConnectError.
  void open(const Address& address);
  void close() { handle_.reset(); }

  // Runs `work` as one transaction, rolled back when it throws; within another it just joins it.
  //
  // Beginning is also the connection refresh: a dead connection is replaced, once, before
  // anything has been asked of it. A loss after that is an error and nothing is sent again.
  void transaction(const std::function<void()>& work);

  // Rolls back those prepared transactions, as their owner, outside any transaction.
  void rollBackPrepared(const QStringList& names);

  // Only within a transaction.
  Reply execute(const QString& statement, const QList<Value>& arguments = {});

 private:
  using Answer = std::unique_ptr<pg_result, void (*)(pg_result*)>;
  struct Closer {
    void operator()(pg_conn* handle) const;
  };

  void connect();
  void runOnce(const std::function<void()>& work);
  void begin();
  void commit();
  void rollback() noexcept;
  Answer receive();
  [[noreturn]] void lost();
  [[noreturn]] void refused(const pg_result* answer);
  QString withoutLogin(const char* message) const;

  std::optional<Address> address_;
  std::unique_ptr<pg_conn, Closer> handle_;
  bool inTransaction_ = false;
};

}  // namespace quimbara::db
