/*
 * Takes the login window from its first start to the main window, and through the ways it can
 * refuse: bad credentials, a database of another release, an unknown server name. It also checks
 * the two files behind the window, the settings in QUIMBA.INI and the server list in server.txt.
 * Tests arrange the database and the installation's addresses first, then fill the window and
 * submit it, since the addresses are taken up when the window starts or logs in.
 */
#include <QTcpServer>
#include <QTcpSocket>

#include "core/acceso/ajustes.h"
#include "platform/system/files.h"
#include "support/house.h"

namespace quimbara::test {
namespace {

constexpr auto kAllModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;

class LoginTest : public ProgramTest {
 protected:
  void install(const QString& key, const QString& value) {
    escribirini(file("instalacion.ini"), "Direcciones", key, value);
  }
  // Starts a new login window and types into it without submitting, so that the caller chooses
  // between Return and Command1. The default server is a numeric address, which needs no look-up.
  Screen fill(const QString& code, const QString& password, const QString& server = "127.0.0.1") {
    return start()
        .type("Text1", code)
        .type("Text2", password)
        .type("Text3", server)
        .type("Text4", database());
  }
};

TEST_F(LoginTest, FirstLoginOpensTheMainWindowAndIsRemembered) {
  sql("INSERT INTO parametros_banca (name_banca) VALUES ('La Ceiba')");
  const Screen login = fill("admin", adminPassword()).press(Qt::Key_Return);
  EXPECT_FALSE(login.isOpen());
  EXPECT_FALSE(ended());
  EXPECT_EQ(Screen("Form1").title(), "Quimbara On Line - Back Office - La Ceiba");
  EXPECT_EQ(Screen("Form1").text("Panel1"), "admin - Administrador:: [F1] - Ayuda");
  EXPECT_EQ(sesion().rs_animales.size(), 32);
  // The code is remembered between logins, but the password must not reach the disk.
  EXPECT_FALSE(sys::readText(file("QUIMBA.INI")).contains(adminPassword()));

  start();
  // The first login window has closed by now. A Screen finds its window by name, so the same
  // object serves for the one just started.
  EXPECT_EQ(login.text("Text1"), "admin");
  EXPECT_EQ(login.focused(), "Text2");
  EXPECT_FALSE(login.shows("Text3"));
  // F2 alone must not uncover the server box; it takes Control, Alt and Shift together.
  EXPECT_FALSE(login.press(Qt::Key_F2).shows("Text3"));
  EXPECT_TRUE(login.press(Qt::Key_F2, kAllModifiers).shows("Text3"));
  EXPECT_FALSE(login.press(Qt::Key_F8, kAllModifiers).enabled("Text4"));
  login.keys(adminPassword()).click("Command1");
  Screen("Form1").click("XPButton1");
  EXPECT_TRUE(ended());
}

TEST_F(LoginTest, RefusalsKeepTheWindowAndOnlyAMissingRowIsCounted) {
  // A code made of blanks counts as a field left empty.
  const Screen login = fill("  ", "x").click("Command1");
  EXPECT_THAT(messages(), ElementsAre("Debe llenar todos los campos"));
  // Six refusals in a row, one more than the five that end the program further down, and the
  // window is still there. The code with quotes must be compared as plain text and fail like an
  // unknown name.
  for (const char* code : {"ADMIN", "NADIE", "' OR'", "ADMIN", "ADMIN", "ADMIN"}) {
    login.type("Text1", code).click("Command1");
    EXPECT_THAT(messages(), ElementsAre("Clave o Nombre de usuario incorrectos"));
  }

  // Replaces the password check with one that answers 0 and a null cursor, the case that is
  // counted. Four such answers leave the program running and the fifth ends it, so the six
  // refusals above added nothing to the count.
  sql(R"(CREATE OR REPLACE FUNCTION vldusrb33(xmodo text, xusuario text, xclave text,
           OUT return_value integer, OUT filas refcursor)
         LANGUAGE sql AS 'SELECT 0, NULL::refcursor')");
  for (int attempt = 1; attempt < 5; ++attempt) {
    login.click("Command1");
    EXPECT_THAT(messages(), ElementsAre("Acceso Denegado.. Intente de Nuevo..."));
  }
  EXPECT_FALSE(ended());
  login.click("Command1");
  EXPECT_THAT(messages(), ElementsAre("Acceso Denegado al Sistema.. Terminando..."));
  EXPECT_TRUE(ended());
}

// What scripts/db recorded when it made or upgraded the house, changed as another release would.
TEST_F(LoginTest, AHouseOfAnotherReleaseIsRefused) {
  const QString older = QString(
                            "La base de datos %1 es anterior a este programa: actualícela con "
                            "scripts/db upgrade %1.")
                            .arg(database());
  const QString newer =
      QString("La base de datos %1 es más nueva que este programa: use un programa más nuevo.")
          .arg(database());
  // A record that is missing, or a fingerprint that differs, makes the house older than the
  // program; a record beyond those the program knows makes it newer.
  const struct {
    const char* house;
    const char* change;
    QString refusal;
  } cases[] = {
      {"with a schema file not yet applied",
       "DELETE FROM cambios_aplicados WHERE archivo = (SELECT max(archivo) FROM cambios_aplicados)",
       older},
      {"with a schema file that the program does not know",
       "INSERT INTO cambios_aplicados (archivo, suma) VALUES ('schema/999_later.sql', 'f00d')",
       newer},
      {"with the procedures of another release", "UPDATE procedimientos_cargados SET huella = 'x'",
       older},
      {"upgraded past the program's procedures",
       "INSERT INTO procedimientos_cargados (huella) VALUES ('x')", newer},
  };
  // Copies of both records, from which the loop restores the house after each case. Without them
  // the second case would still carry the first one's change, and the login at the end would be
  // refused.
  sql(R"(CREATE TABLE aplicados AS SELECT * FROM cambios_aplicados;
         CREATE TABLE cargados AS SELECT * FROM procedimientos_cargados)");
  const Screen login = fill("ADMIN", adminPassword());
  for (const auto& each : cases) {
    sql(each.change);
    login.click("Command1");
    EXPECT_THAT(messages(), ElementsAre(each.refusal)) << each.house;
    EXPECT_TRUE(login.isOpen()) << each.house;
    // OVERRIDING SYSTEM VALUE lets the copied numbers go back into an identity column, which may
    // otherwise refuse explicit values.
    sql(R"(DELETE FROM cambios_aplicados; INSERT INTO cambios_aplicados SELECT * FROM aplicados;
           DELETE FROM procedimientos_cargados;
           INSERT INTO procedimientos_cargados OVERRIDING SYSTEM VALUE SELECT * FROM cargados)");
  }
  login.click("Command1");
  EXPECT_TRUE(Screen("Form1").isOpen());
}

TEST_F(LoginTest, ServerNameIsLookedUpAndAnUnknownOneIsNoHost) {
  fill("ADMIN", adminPassword(), "central").click("Command1");  // no look-up server is set
  EXPECT_EQ(messages(), kNoServerMessages);

  // The look-up table is in another database, which may already hold this row, hence ON CONFLICT.
  // The name is stored in capitals and typed in small letters below, so the match must ignore
  // case.
  db::Connection registry(addressOf("master"));
  run(registry, "INSERT INTO servidores VALUES ('CENTRAL', '127.0.0.1') ON CONFLICT DO NOTHING");
  install("ip_enganche", "127.0.0.1");
  // The operating system could resolve localhost, but a name counts only if the look-up table has
  // it.
  const Screen login = fill("ADMIN", adminPassword(), "localhost").click("Command1");
  EXPECT_EQ(messages(), kNoServerMessages);
  login.type("Text3", "central").click("Command1");
  EXPECT_TRUE(Screen("Form1").isOpen());
  // The name is saved as it was typed, not the address it was resolved to.
  EXPECT_EQ(leerini(file("QUIMBA.INI"), "comunicaciones", "dirip_1"), "central");
}

TEST_F(LoginTest, SettingsFileTakesTheInstallationsAddressesAndKeepsItsOtherLines) {
  sys::writeFile(file("QUIMBA.INI"),
                 "; nota\r\n[Comunicaciones]\r\nDIRIP_1=127.0.0.1\r\nBDONLine=ridodi\r\n"
                 "imprimelocal=s\r\n[Otra]\r\nx=1\r\n");
  install("ip_enganche", "127.0.0.3");
  install("servidor_fijo", "127.0.0.2");
  const Screen login = start();
  // The installation's fixed server is what the window proposes, while the settings file keeps its
  // own DIRIP_1, as the next two checks show.
  EXPECT_EQ(login.text("Text3"), "127.0.0.2");
  EXPECT_EQ(Ajustes::leer(sesion(), QDate(2018, 7, 31))->servidor, "127.0.0.1");
  // The new key goes at the end of its own section, before [Otra], and the comment, the capitals
  // and the line endings stay as they were.
  EXPECT_EQ(sys::readText(file("QUIMBA.INI")),
            "; nota\r\n[Comunicaciones]\r\nDIRIP_1=127.0.0.1\r\nBDONLine=ridodi\r\n"
            "imprimelocal=s\r\nip_enganche=127.0.0.3\r\n[Otra]\r\nx=1\r\n");

  login.type("Text1", "ADMIN").type("Text2", "x").click("Command1");
  EXPECT_EQ(messages(), kNoServerMessages);
  EXPECT_EQ(sesion().basedatos, "demo");
}

TEST_F(LoginTest, ServerListIsReplacedOnlyByASuccessfulDownload) {
  QByteArray response = "HTTP/1.0 404 Not Found\r\n\r\nno";
  QByteArray request;
  QTcpServer site;
  site.listen(QHostAddress::LocalHost);
  // The handler holds response by reference, so assigning to it later changes what the next
  // download gets.
  QObject::connect(&site, &QTcpServer::newConnection, [&] {
    QTcpSocket* client = site.nextPendingConnection();
    // Without this wait the request might not have arrived, and readLine would give nothing.
    client->waitForReadyRead();
    request = client->readLine();
    client->write(response);
    client->disconnectFromHost();
  });
  install("descargas", QString("http://127.0.0.1:%1").arg(site.serverPort()));
  // Three awkward lines at once: a quoted comma stays inside its name, a blank line gives no
  // entry, and a quote left open still gives TRES.
  sys::writeFile(file("server.txt"), "UNO, \"DOS,B\"\r\n\r\n\"TRES\n");
  const QStringList listed{"UNO", "DOS,B", "TRES"};

  const Screen login = start().click("busca_ip");
  EXPECT_THAT(messages(), ElementsAre("Ocurrio un Error ne la Descarga"));
  // A fresh window reads the file again, which shows that the failed download left it untouched.
  EXPECT_EQ(start().items("Text3"), listed);

  response = "HTTP/1.0 200 OK\r\n\r\nA,B\n";
  login.click("busca_ip");
  EXPECT_THAT(request, Has("/pagina/descargas/server.txt"));
  EXPECT_THAT(login.items("Text3"), ElementsAre("A", "B"));
  // After the download the box stands on the last entry of the new list.
  EXPECT_EQ(login.text("Text3"), "B");
  EXPECT_FALSE(login.shows("Label5"));
}

// Photographs the windows, including the login window with its server fields uncovered.
TEST_F(Gallery, LoginAndMainWindows) {
  Screen("Form1").photograph().click("XPButton14").photograph("reportes");
  start().photograph().press(Qt::Key_F2, kAllModifiers).photograph("servidor");
}

}  // namespace
}  // namespace quimbara::test
