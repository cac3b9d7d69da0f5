/*
 * Runs the program inside a test: SetUp() prepares a database and takes over the message boxes,
 * logIn() or start() builds a session on them, and TearDown() closes the windows and checks that
 * no message was left unread. A test works through the session's windows, while a second
 * connection, other_, serves the helpers that sell tickets behind the program's back. Databases
 * are created, closed and dropped through administer().
 */
#include "support/house.h"

#include <QDir>

#include "app/opciones.h"
#include "app/registro.h"
#include "platform/system/files.h"

namespace quimbara::test {

QString errorMessageWithoutNumber() {
  return "Ha ocurrido un error probablemente por la perdida de conexión con el servidor por favor, "
         "salga de la aplicacion y vuelva a ingresar si el error persiste, Gracias!";
}

QString errorMessage(Fault fault) {
  return errorMessageWithoutNumber() + "\rERROR NRO: " + QString::number(static_cast<int>(fault));
}

const QStringList kNoServerMessages{
    "No se puede Conectar con el Servidor de Datos Remotos... Finalizando",
    "Ocurrieron Errores al Intentar Conectarse!... Finalizando el Sistema"};

ProgramTest::ProgramTest(QString house, bool copy) : house_(std::move(house)) {
  // A copy is named after the process, as t4321 for process 4321, so test programs can run side by
  // side. Tests of one process share the name, which is why each copy is dropped before the next
  // is made.
  database_ = copy ? QString("t%1").arg(QCoreApplication::applicationPid()) : house_;
}

void ProgramTest::SetUp() {
  if (database_ != house_) {
    // Closed to PUBLIC, as scripts/db makes a house, before anybody may connect: the checks
    // name a sales points' login that could connect to another database.
    administer(QString("CREATE DATABASE %1 TEMPLATE %2 OWNER %3 ALLOW_CONNECTIONS false")
                   .arg(database_, house_, addressOf(database_).user));
    administer("REVOKE CONNECT ON DATABASE " + database_ + " FROM PUBLIC");
    administer("ALTER DATABASE " + database_ + " ALLOW_CONNECTIONS true");
  }
  other_.open(addressOf(database_));
  QFile::copy(serverFolder() + "/instalacion.ini", file("instalacion.ini"));
  ui::setMessagePresenter([this](const ui::Message& message) {
    shown_ << message;
    // Plain messages, and questions with no answer queued, get Yes. A queued reply is removed
    // before its callback runs, so a question raised by the callback cannot take it again.
    if (!message.isQuestion || answers_.isEmpty()) return ui::Answer::Yes;
    const Reply reply = answers_.takeFirst();
    if (reply.meanwhile) reply.meanwhile();
    return reply.answer;
  });
}

// The windows are closed first, so that a message shown on closing is counted too. FORCE ends
// connections still open, which would otherwise prevent the drop.
void ProgramTest::TearDown() {
  ui::Window::closeAll();
  EXPECT_THAT(messages(), IsEmpty()) << "messages that the test did not expect";
  ui::setMessagePresenter({});
  if (database_ != house_) administer("DROP DATABASE " + database_ + " WITH (FORCE)");
}

Screen ProgramTest::start() {
  // The windows work on the session, so they have to be gone before it is replaced.
  ui::Window::closeAll();
  ended_ = false;
  sesion_ = std::make_unique<Sesion>(folder_.path());
  // A request to end the program is only noted, as the test process must go on.
  sesion_->terminar = [this] { ended_ = true; };
  registrarVentanas(sesion_->ventanas);
  return open("Form21");
}

// The main window's screen is returned whether or not the login succeeded; the caller asks
// isOpen().
Screen ProgramTest::logIn(const QString& code, const QString& password) {
  sys::writeFile(file("QUIMBA.INI"),
                 "[Comunicaciones]\nDIRIP_1=127.0.0.1\nBDONLine=" + database_.toUtf8());
  start().type("Text1", code).type("Text2", password).click("Command1");
  return Screen("Form1");
}

// Clicks the section that holds the button before the button itself. A button found in no section
// is clicked directly.
void ProgramTest::option(const QString& button) {
  const Screen main("Form1");
  for (const Seccion& section : secciones()) {
    for (const Opcion& each : section.opciones) {
      if (each.boton == button) main.click(section.boton);
    }
  }
  main.click(button);
}

Screen ProgramTest::open(const QString& name, const db::Record& values) {
  sesion_->ventanas.abrir(name, values);
  settle();
  return Screen(name);
}

QStringList ProgramTest::messages() {
  QStringList texts;
  for (const ui::Message& message : boxes()) texts << message.text;
  return texts;
}

// The lines travel as one text split at semicolons, so none may contain one.
QString ProgramTest::sell(const QString& seller, const QStringList& lines, int daysAgo) {
  const QString ticket =
      db::Command::statement(
          other_, "SELECT muestra.vender($1, string_to_array($2, ';'), current_date - $3::int)")
          .with(seller, lines.join(';'), daysAgo)
          .rows()[0][0]
          .text();
  // A ticket of an earlier day was sold on that day, before its draw closed.
  if (daysAgo > 0) {
    db::Command::statement(other_,
                           "UPDATE tickdeta SET grabada_el = fechaticket + time '10:00' "
                           "WHERE vendedor = vendedor_de($1) AND nroticket = $2")
        .with(seller, ticket)
        .run();
  }
  return ticket;
}

QStringList ProgramTest::discrepancies(db::Connection& house) {
  QStringList found;
  const QDir checks(qEnvironmentVariable("QUIMBARA_SOURCE") + "/db/checks");
  // A missing folder counts as empty as well; without the exception no check would run and the
  // books would seem in order.
  if (checks.isEmpty()) throw std::logic_error("db/checks/ was not found");
  for (const QFileInfo& check : checks.entryInfoList({"*.sql"})) {
    // Removes comments up to the end of each line, so a check must not have two hyphens inside a
    // literal.
    const QString query = sys::readText(check.filePath()).remove(QRegularExpression("--.*"));
    for (const QString& row : run(house, query)) found << check.baseName() + ": " + row;
  }
  return found;
}

// Uses the server's date, the one from which sell() counts back its days.
QDate ProgramTest::today() { return db::Value(value("SELECT current_date")).date(); }

QString ProgramTest::page() const {
  // A page that was not written gives an empty text, not an error.
  QFile written(file("0001.html"));
  return written.open(QIODevice::ReadOnly) ? sys::fromAnsi(written.readAll()) : QString();
}

void ProgramTest::stopServing() {
  // New connections are refused first, or the program could reconnect between the two steps. Each
  // ended connection is then given up to 5000 milliseconds to go.
  administer("ALTER DATABASE " + database_ + " ALLOW_CONNECTIONS false");
  administer("SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity WHERE datname = '" +
             database_ + "'");
}

void ProgramTest::resumeServing() {
  administer("ALTER DATABASE " + database_ + " ALLOW_CONNECTIONS true");
}

void EmptyHouseTest::SetUp() {
  ProgramTest::SetUp();
  // A failed login stops here, and the body of the test is not run.
  ASSERT_TRUE(logIn().isOpen());
}

}  // namespace quimbara::test
