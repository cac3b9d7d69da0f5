/*
 * Gives tests their access to the database server that the environment names: single statements as
 * superuser through libpq, and scripts over a db::Connection whose last result becomes text.
 */
#include "support/server.h"

#include <libpq-fe.h>

#include <QRegularExpression>

#include "core/instalacion.h"
#include "platform/system/files.h"

namespace quimbara::test {

QString serverFolder() {
  if (!qEnvironmentVariableIsSet("QUIMBARA_DIR")) throw std::logic_error("Use scripts/test");
  return qEnvironmentVariable("QUIMBARA_DIR");
}

QString adminPassword() { return qEnvironmentVariable("QUIMBARA_ADMIN_PASSWORD"); }

db::Address addressOf(const QString& database) {
  const Instalacion installation = Instalacion::leer(serverFolder());
  return {"127.0.0.1", qEnvironmentVariable("QUIMBARA_PORT"), database, installation.usuario,
          installation.clave};
}

void administer(const QString& statement) {
  const QByteArray password =
      sys::readText(serverFolder() + "/postgres.password").trimmed().toUtf8();
  const std::unique_ptr<PGconn, void (*)(PGconn*)> connection(
      PQsetdbLogin("127.0.0.1", qgetenv("QUIMBARA_PORT"), nullptr, nullptr, "postgres", "postgres",
                   password),
      PQfinish);
  // The message is read from the connection, not the result, so it also covers a failed
  // connection, where PQexec() returns null and PQclear() accepts it.
  PQclear(PQexec(connection.get(), statement.toUtf8()));
  if (*PQerrorMessage(connection.get())) throw std::runtime_error(PQerrorMessage(connection.get()));
}

QStringList run(db::Connection& connection, const QString& statements) {
  // A ";" within quotes or $$ separates nothing.
  static const QRegularExpression one(R"((?:\$\$.*?\$\$|'[^']*'|[^;])++)",
                                      QRegularExpression::DotMatchesEverythingOption);
  db::Recordset last;
  connection.transaction([&] {
    // The pattern needs at least one character, and the trimming removes a line break after the
    // last ";", so "A; B;" gives two statements and no empty third. Only the rows of the last one
    // are kept.
    for (const QRegularExpressionMatch& statement : one.globalMatch(statements.trimmed())) {
      last = connection.execute(statement.captured()).rows;
    }
  });
  QStringList rows;
  for (const db::Record& row : last) {
    QStringList cells;
    for (const db::Value& cell : row.values()) cells << (cell.isNull() ? "NULL" : cell.text());
    rows << cells.join('|');
  }
  return rows;
}

}  // namespace quimbara::test
