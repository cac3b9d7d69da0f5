#pragma once

#include <QStringList>

#include "platform/db/connection.h"

// The throw-away server that scripts/test starts and names in the environment.
namespace quimbara::test {

QString serverFolder();
QString adminPassword();
// With the program's own login.
db::Address addressOf(const QString& database);

// One statement as the superuser, outside any transaction.
void administer(const QString& statement);

// Runs statements separated by ";" and gives the rows of the last: cells as the operator would
// read them (12,5 and 31/12/2026), with "|" between them and "NULL" for a null.
QStringList run(db::Connection& connection, const QString& statements);

}  // namespace quimbara::test
