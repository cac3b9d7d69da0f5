#include "platform/db/connection.h"

#include <libpq-fe.h>
#include <poll.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStringDecoder>
#include <vector>

#include "platform/long_wait.h"

namespace quimbara::db {
namespace {

constexpr int kConnectTimeoutMs = 30'000;
constexpr Oid kRefcursor = 1790;

Value::Kind kindOf(Oid type) {
  switch (type) {
    case 20:    // bigint
    case 21:    // smallint
    case 23:    // integer
    case 1700:  // numeric
      return Value::Kind::Number;
    case 1082:
      return Value::Kind::Date;
    case 1114:
      return Value::Kind::Timestamp;
    default:
      return Value::Kind::Text;
  }
}

Reply toReply(PGresult* result) {
  // QString::fromUtf8() drops a text's leading byte-order mark. A sales point's text may begin with
  // one, which must come through as it is stored, so that a window shows it (visibleText()) and
  // "\uFEFF76" is never taken for 76.
  QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
  Reply reply;
  QStringList columns;
  std::vector<Value::Kind> kinds;
  for (int column = 0; column < PQnfields(result); ++column) {
    columns.append(QString::fromUtf8(PQfname(result, column)));
    kinds.push_back(kindOf(PQftype(result, column)));
    if (PQftype(result, column) == kRefcursor) reply.cursorColumns.append(column);
  }
  reply.rows = Recordset(columns);
  for (int row = 0; row < PQntuples(result); ++row) {
    QList<Value> values(columns.size());
    for (int column = 0; column < columns.size(); ++column) {
      if (PQgetisnull(result, row, column)) continue;
      values[column] =
          Value(kinds[column], decode(QByteArrayView(PQgetvalue(result, row, column),
                                                     PQgetlength(result, row, column))));
    }
    reply.rows.append(std::move(values));
  }
  reply.affected = QByteArray(PQcmdTuples(result)).toInt();
  return reply;
}

bool socketReady(PGconn* handle, short events) {
  pollfd socket{PQsocket(handle), events, 0};
  return poll(&socket, 1, LongWait::kTickMs) > 0;
}

// To the driver a comma lists further hosts, and an empty name or a path means a local socket.
bool isOneHost(const QString& host) {
  static const QRegularExpression name(R"(\A[\w.:\-]+\z)");
  return name.match(host).hasMatch();
}

PGconn* startConnecting(const Address& address) {
  const QList<std::pair<const char*, QByteArray>> options{
      {"host", address.host.toUtf8()},
      {"port", address.port.toUtf8()},
      {"dbname", address.database.toUtf8()},
      {"user", address.user.toUtf8()},
      {"password", address.password.toUtf8()},
      {"client_encoding", "UTF8"},
      // Each call is a transaction that must see what others committed up to each statement: a
      // payment judges the results so, whatever isolation the server starts transactions in.
      {"options", "-c datestyle=ISO,DMY -c default_transaction_isolation=read\\ committed"},
      {"application_name", "quimbara"},
      // A cable pulled out is noticed within a minute, however long the call may take.
      {"keepalives_idle", "15"},
      {"keepalives_interval", "5"},
      {"tcp_user_timeout", "45000"}};
  std::vector<const char*> keywords;
  std::vector<const char*> values;
  for (const auto& [keyword, value] : options) {
    keywords.push_back(keyword);
    values.push_back(value.constData());
  }
  keywords.push_back(nullptr);
  values.push_back(nullptr);
  return PQconnectStartParams(keywords.data(), values.data(), /*expand_dbname=*/0);
}

bool finishConnecting(PGconn* handle) {
  if (PQstatus(handle) == CONNECTION_BAD) return false;
  LongWait wait;
  auto state = PGRES_POLLING_WRITING;
  while (state != PGRES_POLLING_OK && state != PGRES_POLLING_FAILED) {
    if (wait.elapsedMs() > kConnectTimeoutMs) return false;
    if (socketReady(handle, state == PGRES_POLLING_READING ? POLLIN : POLLOUT)) {
      state = PQconnectPoll(handle);
    }
    wait.tick();
  }
  return state == PGRES_POLLING_OK;
}

}  // namespace

void Connection::Closer::operator()(pg_conn* handle) const { PQfinish(handle); }

void Connection::open(const Address& address) {
  address_ = address;
  connect();
}

void Connection::connect() {
  close();
  if (!address_) throw Error(Fault::Closed, "The connection was never opened");
  if (!isOneHost(address_->host) || address_->user.isEmpty()) {
    throw ConnectError(Error(Fault::Unreachable, "No valid server address or database login"));
  }
  decltype(handle_) handle(startConnecting(*address_));
  if (!finishConnecting(handle.get())) {
    throw ConnectError(Error(Fault::Unreachable, withoutLogin(PQerrorMessage(handle.get()))));
  }
  PQsetNoticeProcessor(
      handle.get(), [](void*, const char*) {}, nullptr);
  handle_ = std::move(handle);
}

void Connection::transaction(const std::function<void()>& work) {
  if (inTransaction_) return work();
  try {
    runOnce(work);
  } catch (const HeldByPrepared& held) {
    // Nothing of the work was stored, and what held it up is gone once this returns.
    rollBackPrepared(held.names());
    runOnce(work);
  }
}

void Connection::runOnce(const std::function<void()>& work) {
  inTransaction_ = true;
  const auto end = qScopeGuard([this] { inTransaction_ = false; });
  begin();
  try {
    work();
  } catch (...) {
    rollback();
    throw;
  }
  commit();
}

// Outside any transaction, as their owner: a login that prepared a transaction may finish it, and
// the server's own rules say whose this login may become.
void Connection::rollBackPrepared(const QStringList& names) {
  inTransaction_ = true;  // what execute() asks, though these run outside a transaction
  const auto end = qScopeGuard([this] {
    try {
      execute("RESET ROLE");
    } catch (const Error&) {
      close();
    }
    inTransaction_ = false;
  });
  for (const QString& name : names) {
    const Recordset owner = execute(
                                "SELECT owner::text FROM pg_prepared_xacts WHERE gid = $1 "
                                "AND database = current_database()",
                                {name})
                                .rows;
    if (owner.isEmpty()) continue;  // finished meanwhile
    execute("SELECT set_config('role', $1, false)", {owner[0][0].text()});
    const QByteArray utf8 = name.toUtf8();
    const std::unique_ptr<char, void (*)(void*)> literal(
        PQescapeLiteral(handle_.get(), utf8.constData(), utf8.size()), PQfreemem);
    if (!literal) lost();
    execute("ROLLBACK PREPARED " + QString::fromUtf8(literal.get()));
    execute("RESET ROLE");
  }
}

void Connection::begin() {
  try {
    execute("BEGIN");
  } catch (const Error&) {
    connect();
    execute("BEGIN");
  }
}

void Connection::commit() {
  if (PQtransactionStatus(handle_.get()) != PQTRANS_INTRANS) {
    // The server would answer COMMIT with a silent rollback.
    rollback();
    throw Error(Fault::Server, "la transacción ya había fallado");
  }
  try {
    execute("COMMIT");
  } catch (const Error& error) {
    if (error.fault() != Fault::Unreachable) throw;
    throw Error(Fault::OutcomeUnknown, error.description());
  }
}

void Connection::rollback() noexcept {
  try {
    execute("ROLLBACK");
  } catch (const std::exception&) {
    close();  // which rolls back just as well
  }
}

Reply Connection::execute(const QString& statement, const QList<Value>& arguments) {
  if (!handle_ || !inTransaction_) throw Error(Fault::Closed, "The connection is closed");
  QByteArrayList texts;
  std::vector<const char*> values;
  for (const Value& argument : arguments) {
    texts.append(argument.argument().toUtf8());
    // The boxes take no such character; whatever else sends one is refused before the server is.
    if (texts.last().contains('\0')) {
      throw Error(Fault::Conversion, "un texto lleva un carácter nulo, que no se puede guardar");
    }
    values.push_back(argument.isNull() ? nullptr : texts.last().constData());
  }
  if (!PQsendQueryParams(handle_.get(), statement.toUtf8().constData(),
                         static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr,
                         0)) {
    lost();
  }
  const Answer answer = receive();
  while (receive()) {
  }
  if (PQstatus(handle_.get()) == CONNECTION_BAD) lost();
  if (PQresultStatus(answer.get()) == PGRES_FATAL_ERROR) refused(answer.get());
  return toReply(answer.get());
}

void Connection::refused(const pg_result* answer) {
  const QString state = QString::fromLatin1(PQresultErrorField(answer, PG_DIAG_SQLSTATE));
  // Only the primary message: the detail can quote a whole row, passwords and all.
  const QString message = withoutLogin(PQresultErrorField(answer, PG_DIAG_MESSAGE_PRIMARY));
  if (state == "57014") throw Error(Fault::Timeout, message);
  if (state == HeldByPrepared::kState) {
    QStringList names;
    for (const QJsonValue name :
         QJsonDocument::fromJson(PQresultErrorField(answer, PG_DIAG_MESSAGE_HINT)).array()) {
      names.append(name.toString());
    }
    throw HeldByPrepared(message, names);
  }
  // Class 08, and a server shutting down or starting up: the connection is gone, not the work.
  if (state.startsWith("08") || state.startsWith("57P")) {
    close();
    throw Error(Fault::Unreachable, message);
  }
  throw ServerError(state, message);
}

Connection::Answer Connection::receive() {
  LongWait wait;
  while (PQisBusy(handle_.get())) {
    if (socketReady(handle_.get(), POLLIN) && !PQconsumeInput(handle_.get())) lost();
    wait.tick();
  }
  return {PQgetResult(handle_.get()), PQclear};
}

void Connection::lost() {
  const QString reason = withoutLogin(PQerrorMessage(handle_.get()));
  close();
  throw Error(Fault::Unreachable, reason);
}

QString Connection::withoutLogin(const char* message) const {
  QString text = QString::fromUtf8(message).trimmed();
  for (const QString& secret : {address_->password, address_->user}) {
    if (!secret.isEmpty()) text.replace(secret, "***");
  }
  return text;
}

}  // namespace quimbara::db
