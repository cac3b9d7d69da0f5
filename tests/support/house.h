#pragma once

#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "core/mensajes.h"
#include "core/sesion.h"
#include "support/screen.h"
#include "support/server.h"

namespace quimbara::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(Has, part, "contains " + testing::PrintToString(part)) { return arg.contains(part); }

// A text with a character that steers text instead of being part of it: a control, a format such
// as a direction override, a line or paragraph separator.
MATCHER(Steers, "holds a control or formatting character") {
  static const QRegularExpression steering(R"([\p{Cc}\p{Cf}\p{Zl}\p{Zp}\p{Co}])");
  return steering.match(arg).hasMatch();
}

// The standard error routine's messages.
QString errorMessage(Fault fault);
QString errorMessageWithoutNumber();
extern const QStringList kNoServerMessages;

// The whole program, not yet started, with a database and a program folder of its own.
// Message boxes are scripted, and a message that a test does not read makes it fail.
class ProgramTest : public testing::Test {
 protected:
  // A copy of "vacia" or "muestra", or with `copy` false the database itself.
  explicit ProgramTest(QString house = "vacia", bool copy = true);
  void SetUp() override;
  void TearDown() override;

  // Starts, or restarts, the program and gives its login window.
  Screen start();
  // Restarts and logs in, which also reads the shared lists again. Gives the main window.
  Screen logIn(const QString& code = "ADMIN", const QString& password = adminPassword());
  // Presses a button of the main window, in whichever section it is.
  void option(const QString& button);
  // Opens a window by its registered name.
  Screen open(const QString& name, const db::Record& values = {});

  // The messages shown since the last call: their texts, or whole.
  QStringList messages();
  QList<ui::Message> boxes() { return std::exchange(shown_, {}); }
  // The answer to the next question; Yes when none was given. `meanwhile` runs while the question
  // is open, as another desk would act while the operator reads it.
  void answer(ui::Answer answer, std::function<void()> meanwhile = {}) {
    answers_.append({answer, std::move(meanwhile)});
  }

  // On a connection of the test's own, as a sales point or another desk would be. See run().
  QStringList sql(const QString& statements) { return run(other_, statements); }
  QString value(const QString& statements) { return sql(statements).join('\n'); }
  // Sells a ticket and gives its number; see muestra.vender in db/sample/sales_point.sql.
  QString sell(const QString& seller, const QStringList& lines, int daysAgo = 0);
  // The rows that the queries of db/checks/ return, each after its file's name: in this house, or
  // in the one of that connection.
  QStringList discrepancies() { return discrepancies(other_); }
  static QStringList discrepancies(db::Connection& house);
  QDate today();
  QString page() const;  // the report page file

  // As if the server stopped, and came back.
  void stopServing();
  void resumeServing();

  Sesion& sesion() { return *sesion_; }
  const QString& database() const { return database_; }
  QString file(const QString& name) const { return folder_.filePath(name); }
  bool ended() const { return ended_; }

 private:
  QString house_;
  QString database_;
  QTemporaryDir folder_;
  db::Connection other_;
  std::unique_ptr<Sesion> sesion_;
  QList<ui::Message> shown_;
  struct Reply {
    ui::Answer answer;
    std::function<void()> meanwhile;
  };
  QList<Reply> answers_;
  bool ended_ = false;
};

// Logged in as ADMIN, in a house with nothing in it.
class EmptyHouseTest : public ProgramTest {
 protected:
  using ProgramTest::ProgramTest;
  void SetUp() override;
};

// Logged in as ADMIN, in the sample house.
class SampleHouseTest : public EmptyHouseTest {
 protected:
  SampleHouseTest() : EmptyHouseTest("muestra") {}
};

// The suite of the tests that photograph() each window, for scripts/screenshots.
using Gallery = SampleHouseTest;

}  // namespace quimbara::test
