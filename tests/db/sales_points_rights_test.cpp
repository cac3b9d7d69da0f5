#include "db/sales_point.h"
#include "platform/text.h"

namespace quimbara::test {
namespace {

class SalesPointRightsTest : public SalesPointTest {
 protected:
  void TearDown() override {
    SalesPointTest::TearDown();
    administer("DROP ROLE IF EXISTS " + reports_);
  }

  // Sells tickets 1 and 2 of VA001, voids 2, and pays 1 as the sales point.
  void sellVoidAndPay() {
    run(point_, R"(SELECT muestra.vender('VA001', '{NUM 12 1}');
                   SELECT muestra.anular('VA001', muestra.vender('VA001', '{NUM 12 8}')))");
    draw("NUM", "pri_terminal", "'12'");
    sql(processing());
    pay();
  }
  void pay() { run(point_, "SELECT pagaticketnew('SVA0011', 'VA001', 'CAJA1', '1', '1')"); }

  // The house's tables that a role reads, and the house's functions that it runs.
  QString readable(const QString& role) {
    return value(QString(R"(SELECT string_agg(relname, ' ' ORDER BY relname) FROM pg_class
                            WHERE relnamespace = 'public'::regnamespace AND relkind IN ('r', 'v')
                              AND has_table_privilege('%1', oid, 'SELECT'))")
                     .arg(role));
  }
  QString executable(const QString& role) {
    return value(QString(R"(SELECT string_agg(proname, ' ' ORDER BY proname) FROM pg_proc p
                            WHERE pronamespace = 'public'::regnamespace
                              AND has_function_privilege('%1', oid, 'EXECUTE')
                              AND NOT EXISTS (SELECT FROM pg_depend
                                              WHERE classid = 'pg_proc'::regclass
                                                AND objid = p.oid AND deptype = 'e'))")
                     .arg(role));
  }
  void upgrade() { runProgram(inSource("scripts/db"), {"upgrade", database()}); }
  // Records the result of NUM for the date that is that many days from today.
  static QString result(int days = 0) {
    return QString(
               "SELECT grabapremios('0', to_char(current_date + %1, 'DD/MM/YYYY'), '', '', "
               "'', '12', '', '', '', '', '', '', '', '', '', '', 'NUM')")
        .arg(days);
  }

  const QString reports_ = "informes_" + database();  // a role that only reads
};

TEST_F(SalesPointRightsTest, ItSellsVoidsAndPaysButReachesNoPasswordResultOrAccount) {
  sql("INSERT INTO loterias (cod_lot, jueganormal) VALUES ('NEW', 'S')");
  run(point_, R"(SELECT muestra.vender('VA001', '{NUM 12 1, ESP 123 2 ZO 02, NEW 12 4}');
                 SELECT muestra.anular('VA001', muestra.vender('VA001', '{NUM 12 8}')))");
  draw("NUM", "pri_terminal", "'12'");
  for (const char* other : {"ESP", "NEW"}) draw(other, "pri_terminal", "'99'");
  sql(processing());
  run(point_, "SELECT pagaticketnew('SVA0011', 'VA001', 'CAJA1', '1', '1')");
  EXPECT_EQ(value("SELECT pagado_por, monto_pagado FROM tickets WHERE pagado = 'S'"), "CAJA1|60");
  EXPECT_EQ(value("SELECT ventas FROM resumen_diario"), "7");

  for (const char* forbidden :
       {"SELECT claveope FROM operador", "SELECT FROM movimientos", "DELETE FROM tickets",
        "UPDATE premiar SET pri_terminal = '13'", "UPDATE loterias SET p_ter_1 = 999",
        "UPDATE bitacora SET accion = ''"}) {
    EXPECT_THROW(run(point_, forbidden), Error) << forbidden;
  }
}

// What the review did as this login, each of which a sales point must not do.
TEST_F(SalesPointRightsTest, ItWritesNoPrizePaymentDateSummaryOrAssignment) {
  sql("INSERT INTO seriales VALUES ('T1', 'VA001', 'CAJA1'); CREATE TABLE despues (x integer)");
  sellVoidAndPay();
  const QStringList before = books();
  for (const char* refused : {
           "UPDATE tickets SET montopremio = 99999",
           "UPDATE tickdeta SET montopremio = 5000",
           "UPDATE tickets SET pagado = 'N'",
           "UPDATE tickdeta SET num_normal = '13', cod_lot = 'ANI'",
           "UPDATE tickets SET fechaticket = fechaticket - 1",
           "SELECT muestra.anular('VA001', '0000000001')",
           "UPDATE tickets SET estadoticket = 'ACT' WHERE estadoticket = 'ELI'",
           "UPDATE tickets SET estadoticket = 'PAG'",
           "UPDATE tickets SET usuario_anulacion = 'ADMIN' WHERE estadoticket = 'ELI'",
           "UPDATE tickets SET hora_anulacion = '00:00' WHERE pagado = 'S'",
           "INSERT INTO tickets (nroticket, vendedor, serial, pagado, montopremio) "
           "VALUES ('0000000009', 'VA001', 'S9', 'S', 500)",
           "INSERT INTO tickdeta (nroticket, vendedor, fechaticket, cod_lot, num_normal, "
           "monto_normal, montopremio) VALUES ('0000000001', 'VA001', current_date, 'NUM', '12', "
           "1, 500)",
           "INSERT INTO tickdeta (nroticket, vendedor, fechaticket, cod_lot, num_normal, "
           "monto_normal) VALUES ('0000000001', 'VA001', current_date, 'NUM', '12', 100)",
           "UPDATE resumen_diario SET premios = 0",
           "SELECT sumar_al_resumen(ARRAY[('VA001', current_date, 0, 0, 0, -5000, NULL, 0, 0)"
           "::resumen_diario])",
           "UPDATE seriales SET codvendedor = 'VB002'",
           "INSERT INTO seriales VALUES ('T2', 'VB002', 'CAJA1')",
           "INSERT INTO bitacora (operador, accion) VALUES ('ADMIN', 'PAGAR')",
           "INSERT INTO despues VALUES (1)",
       }) {
    EXPECT_THROW(run(point_, refused), Error) << refused;
  }
  EXPECT_EQ(books(), before);

  run(point_, "INSERT INTO seriales (serial, usuario) VALUES ('T3', 'CAJA1')");
  EXPECT_EQ(value("SELECT codvendedor IS NULL FROM seriales WHERE serial = 'T3'"), "t");
}

// Only the program's login can set a paid ticket back to unpaid; the books still show it.
TEST_F(SalesPointRightsTest, ATicketPaidTwiceIsListed) {
  sellVoidAndPay();
  EXPECT_THAT(discrepancies(), IsEmpty());
  sql("UPDATE tickets SET pagado = 'N'");
  pay();
  EXPECT_THAT(discrepancies(), ElementsAre("tickets_paid_once: VA001|0000000001|2|120"));
}

// A house whose login had the rights of the release before the logins were recorded, which gave
// it every table made later, is upgraded to these; a reporting role, which could only read what
// was made later, stays as it was. And an upgrade, which makes the procedures again, leaves the
// login able to pay.
TEST_F(SalesPointRightsTest, AnUpgradeGivesTheRightsOfThisRelease) {
  administer("CREATE ROLE " + reports_);
  sql(QString(R"(DROP TABLE logins_taquilla; DROP TABLE IF EXISTS cerrojos;
                 DELETE FROM cambios_aplicados
                 WHERE archivo IN ('schema/007_sales_point_logins.sql',
                                   'schema/011_sales_point_rights.sql');
                 ALTER DEFAULT PRIVILEGES GRANT SELECT, INSERT, UPDATE ON TABLES TO %1;
                 GRANT INSERT, UPDATE ON tickets, tickdeta, resumen_diario TO %1;
                 ALTER DEFAULT PRIVILEGES GRANT SELECT ON TABLES TO %2;
                 GRANT SELECT ON ALL TABLES IN SCHEMA public TO %2)")
          .arg(login_, reports_));
  const QStringList read = readable(reports_).split(' ');
  upgrade();

  sellVoidAndPay();
  EXPECT_EQ(value("SELECT pagado FROM tickets WHERE nroticket = '0000000001'"), "S");
  EXPECT_THROW(run(point_, "UPDATE tickets SET montopremio = 99999"), Error);
  EXPECT_EQ(value("SELECT string_agg(rol, ' ') FROM logins_taquilla"), login_);
  const QString defaults = R"(SELECT string_agg(a.privilege_type, ' ')
                              FROM pg_default_acl, aclexplode(defaclacl) a
                              WHERE a.grantee = '%1'::regrole)";
  EXPECT_EQ(value(defaults.arg(login_)), "NULL");
  EXPECT_EQ(value(defaults.arg(reports_)), "SELECT");
  EXPECT_THAT(read, Contains("movimientos"));
  EXPECT_THAT(readable(reports_).split(' '), testing::IsSupersetOf(read));
  EXPECT_EQ(executable(reports_), "NULL");
}

// A house of the last release recorded its logins, and their rights left them no default
// privileges: the upgrade keeps them, and gives them nothing made later, a table or a function.
TEST_F(SalesPointRightsTest, AnUpgradeOpensNothingMadeLater) {
  sql(R"(DROP TABLE IF EXISTS cerrojos;
         DELETE FROM cambios_aplicados WHERE archivo = 'schema/011_sales_point_rights.sql';
         CREATE TABLE despues (x integer))");
  upgrade();
  sql("CREATE FUNCTION hecha_despues() RETURNS integer LANGUAGE sql AS 'SELECT 1'");

  EXPECT_EQ(readable(login_),
            "acumuanianiani acumuespespesp acumunumnumnum acumuparparpar bloqueos dupletas jugadas "
            "jugadeta loterias lotespec mensajes parametros_banca premiar premiarv seriales "
            "tickdeta tickets usuarios ven_lot vendedor vendespec");
  EXPECT_EQ(executable(login_), "pagaticketnew");
  for (const char* refused :
       {"SELECT FROM despues", "SELECT FROM resumen_diario", "SELECT vendedor_de('VA001')",
        "SELECT derechos_taquillas()", "SELECT hecha_despues()"}) {
    EXPECT_THROW(run(point_, refused), Error) << refused;
  }
  sellVoidAndPay();
  EXPECT_EQ(value("SELECT pagado FROM tickets WHERE nroticket = '0000000001'"), "S");
}

// Every function the login may run, wherever it is, but the server's own and the stand-in's that
// this fixture grants: the payment alone. The password hashing's were in public, open to every
// login, and an upgrade takes them out of its reach; the operators still log in, and a password
// is still hashed.
TEST_F(SalesPointRightsTest, ItRunsNoFunctionButThePaymentNewOrUpgraded) {
  const QString runnable = R"(SELECT string_agg(n.nspname || '.' || p.proname, ' '
                                                ORDER BY n.nspname, p.proname)
                              FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
                              WHERE n.nspname NOT IN ('pg_catalog', 'information_schema', 'muestra')
                                AND has_schema_privilege(n.oid, 'USAGE')
                                AND has_function_privilege(p.oid, 'EXECUTE'))";
  for (const bool upgraded : {false, true}) {
    if (upgraded) {
      sql(R"(DROP EXTENSION pgcrypto; DROP SCHEMA cifrado; CREATE EXTENSION pgcrypto;
             DELETE FROM cambios_aplicados WHERE archivo = 'schema/017_hashing_schema.sql')");
      const QString open =
          "SELECT has_function_privilege('%1', 'public.crypt(text, text)', 'EXECUTE')";
      ASSERT_EQ(value(open.arg(login_)), "t");
      upgrade();
    }
    EXPECT_EQ(run(point_, runnable), QStringList{"public.pagaticketnew"}) << upgraded;
    for (const char* refused :
         {"SELECT crypt('x', gen_salt('bf'))", "SELECT cifrado.gen_salt('bf')",
          "SELECT cifrado.digest('x', 'sha1')", "SELECT public.gen_random_bytes(4)"}) {
      EXPECT_THROW(run(point_, refused), Error) << refused << upgraded;
    }
    EXPECT_EQ(value("SELECT return_value FROM vldusrb33('0', 'ADMIN', '" + adminPassword() + "')"),
              "0");
    EXPECT_EQ(value("SELECT return_value FROM vldusrb33('0', 'ADMIN', 'otra')"), "1");
    EXPECT_EQ(value("SELECT cifrar_clave('x') LIKE '$2a$10$%'"), "t");
  }
}

// What the back office takes turns on cannot be held by the login, and what it can hold (the
// keys that every login may lock) stops no recording or processing of results, movement, expense
// or tax. A short wait for a lock fails the statement instead of stopping the test.
TEST_F(SalesPointRightsTest, NothingItLocksStopsTheBackOffice) {
  for (const char* refused :
       {"SELECT compartir_sorteos(current_date)", "SELECT reservar_sorteos(current_date)",
        "SELECT reservar_movimientos()", "SELECT FROM cerrojos FOR SHARE",
        "LOCK TABLE cerrojos IN ROW SHARE MODE"}) {
    EXPECT_THROW(run(point_, refused), Error) << refused;
  }
  run(point_, "SELECT muestra.vender('VA001', '{NUM 12 1}')");
  const QString today = "to_char(current_date, 'DD/MM/YYYY')";
  const QStringList works{
      result(),
      processing(),
      "SELECT return_value FROM actmov('0', 'M1', '0.- Deposito', 100, " + today +
          ", '', 'VA001', '', '', '', 'ADMIN')",
      "SELECT return_value FROM actgastos('0', 'G1', 'Luz', 10, " + today + ", 'VA001', '', '0')",
      "SELECT proceseimpuestos(" + today + ")",
  };
  point_.transaction([&] {
    run(point_, R"(SELECT pg_advisory_xact_lock(hashtext('sorteos'),
                                                current_date - date '2000-01-01'),
                          pg_advisory_xact_lock(hashtext('movimientos')),
                          pg_advisory_xact_lock(hashtext('actgastos'), hashtext('VA001')),
                          pg_advisory_xact_lock(hashtext('proceseimpuestos'),
                                                current_date - date '2000-01-01'))");
    sql("SET lock_timeout = '2s'");
    for (const QString& work : works) {
      QString answer;
      EXPECT_NO_THROW(answer = value(work)) << work.toStdString();
      EXPECT_EQ(answer, "0") << work.toStdString();
    }
    sql("RESET lock_timeout");
  });
}

// A sale shares its date's turn with the other sales, and the recording of that date's results
// waits for it; another date's does not.
TEST_F(SalesPointRightsTest, ASaleAndTheResultsOfItsDateTakeTurns) {
  std::future<QString> recording;
  whileUncommitted("SELECT compartir_sorteos(current_date)", [&](auto&) {
    sql("SET lock_timeout = '10s'");
    EXPECT_EQ(value("SELECT compartir_sorteos(current_date)"), "");
    EXPECT_EQ(value(result(1)), "0");
    sql("RESET lock_timeout");
    recording = elsewhere(result());
    EXPECT_TRUE(waitsForALock(recording));
  });
  EXPECT_EQ(recording.get(), "0");
}

// The results wait for a sale being stored only so long: a sale that the sales point leaves open
// stops neither the recording nor the processing of its date, and its line, stored before, stands.
TEST_F(SalesPointRightsTest, ASaleLeftOpenStopsNoResult) {
  point_.transaction([&] {
    run(point_, "SELECT muestra.vender('VA001', '{NUM 12 1}')");
    sql("SET lock_timeout = '10s'");
    EXPECT_EQ(value(result()), "0");
    EXPECT_EQ(value(processing()), "55");  // what is not committed is not there to process
    sql("RESET lock_timeout");
  });
  EXPECT_EQ(value("SELECT count(*) FROM tickdeta"), "1");
}

// A sales point whose session keeps a time zone in which today is another date than the server's,
// whatever the hour: one of these two zones always is.
class SalesPointClockTest : public SalesPointRightsTest {
 protected:
  void SetUp() override {
    SalesPointRightsTest::SetUp();
    zone_ = value(R"(SELECT z FROM unnest('{Etc/GMT-14, Etc/GMT+12}'::text[]) z
                     WHERE (now() AT TIME ZONE z)::date <> current_date LIMIT 1)");
    run(point_, "SET TimeZone = '" + zone_ + "'");
  }

  QString zone_;
};

TEST_F(SalesPointClockTest, EveryDateAndTimeTheDatabaseFillsInIsTheServers) {
  run(point_, R"(INSERT INTO tickets (nroticket, vendedor, usuario, serial, montoticket)
                 VALUES ('0000000001', 'VA001', 'CAJA1', 'S1', 1),
                        ('0000000002', 'VA001', 'CAJA1', 'S2', 1);
                 INSERT INTO tickdeta (nroticket, vendedor, cod_lot, num_normal, monto_normal)
                 VALUES ('0000000001', 'VA001', 'NUM', '12', 1),
                        ('0000000002', 'VA001', 'NUM', '13', 1);
                 INSERT INTO mensajes (codigo_vend, mensaje, vend_envia)
                 VALUES ('@@@@@', 'Hola', 'VA001'))");
  run(point_,
      "UPDATE tickets SET estadoticket = 'ELI', usuario_anulacion = 'CAJA1' "
      "WHERE nroticket = '0000000002'");
  // The back office's own session may set a zone too.
  sql(QString("SET LOCAL TimeZone = '%1'; SELECT grabapremios('0', '%2', '', '', '', '12', '', '', "
              "'', '', '', '', '', '', '', '', 'NUM')")
          .arg(zone_, dateText(today())));
  sql(processing());
  run(point_, "SELECT pagaticketnew('S1', 'VA001', 'CAJA1', '1', '1')");

  // Hours between each and the server's clock now.
  EXPECT_THAT(
      sql(R"(SELECT que, round(extract(epoch FROM localtimestamp - momento) / 3600) FROM (VALUES
               (1, 'venta', (SELECT fechaticket + horaticket FROM tickets
                             WHERE nroticket = '0000000001')),
               (2, 'anulación', (SELECT fechaticket + hora_anulacion FROM tickets
                                 WHERE nroticket = '0000000002')),
               (3, 'resultado', (SELECT fechapremio + horapremio FROM premiar)),
               (4, 'pago', (SELECT pagado_el FROM tickets WHERE pagado = 'S')),
               (5, 'registro del pago', (SELECT pagado_el FROM pagos)),
               (6, 'bitácora', (SELECT fecha + hora FROM bitacora WHERE accion = 'PAGAR')),
               (7, 'mensaje', (SELECT enviado FROM mensajes))) m (orden, que, momento)
             ORDER BY orden)"),
      ElementsAre("venta|0", "anulación|0", "resultado|0", "pago|0", "registro del pago|0",
                  "bitácora|0", "mensaje|0"));
}

// VA001's tickets expire after 5 days.
TEST_F(SalesPointClockTest, ATicketExpiresByTheServersDate) {
  for (const int days : {5, 6}) sell("VA001", {"NUM 12 1"}, days);
  sql(R"(INSERT INTO premiar (cod_lot, fechapremio, pri_terminal)
         SELECT 'NUM', current_date - d, '12' FROM unnest('{5, 6}'::int[]) d;
         SELECT procesepremios2(to_char(current_date - d, 'DD/MM/YYYY'))
         FROM unnest('{5, 6}'::int[]) d)");
  const QString payment =
      "SELECT return_value FROM pagaticketnew('SVA001%1', 'VA001', 'CAJA1', "
      "'1', '%1')";
  EXPECT_EQ(run(point_, payment.arg(1)), QStringList{"0"});
  EXPECT_EQ(run(point_, payment.arg(2)), QStringList{"7"});
}

// A payment names who paid: from a sales point, one of the ticket's seller's users.
TEST_F(SalesPointRightsTest, ItPaysOnlyInTheNameOfOneOfTheSellersUsers) {
  sql("INSERT INTO usuarios (codvendedor, usuario) VALUES ('VB002', 'CAJA2'), ('VA001', 'ADMIN')");
  for (int ticket = 1; ticket <= 2; ++ticket) sell("VA001", {"NUM 12 1"});
  draw("NUM", "pri_terminal", "'12'");
  sql(processing());
  const QString payment =
      "SELECT return_value FROM pagaticketnew('SVA001%1', 'VA001', %2, '1', '%1')";
  struct Case {
    bool salesPoint;
    const char* ticket;
    const char* user;
    const char* answer;
  };
  for (const auto& [salesPoint, ticket, user, answer] : {
           Case{true, "1", "NULL", "10"},
           {true, "1", "' '", "10"},
           {true, "1", "'ADMIN'", "11"},  // an operator's, though the seller has one so named
           {true, "1", "'CAJA2'", "11"},  // another seller's
           {true, "1", "'ZZ'", "11"},
           {true, "1", "' caja1 '", "0"},
           {false, "2", "NULL", "10"},
           {false, "2", "''", "10"},
           {false, "2", "' admin'", "0"},
       }) {
    const QString call = payment.arg(ticket, user);
    EXPECT_EQ((salesPoint ? run(point_, call) : sql(call)).join(""), QString(answer))
        << call.toStdString();
  }
  EXPECT_THAT(sql("SELECT nroticket, pagado_por FROM pagos ORDER BY id"),
              ElementsAre("0000000001|CAJA1", "0000000002|ADMIN"));
  EXPECT_THAT(sql("SELECT operador FROM bitacora WHERE accion = 'PAGAR' ORDER BY id"),
              ElementsAre("CAJA1", "ADMIN"));
}

// '*****' marks the back office's messages, which every sales point shows as such.
TEST_F(SalesPointRightsTest, ItWritesMessagesOnlyAsASeller) {
  const QString message =
      "INSERT INTO mensajes (codigo_vend, mensaje, vend_envia) VALUES ('@@@@@', 'Hola', %1)";
  for (const char* sender : {"'*****'", "'ADMIN'", "'ZZ999'", "''", "NULL"}) {
    EXPECT_THROW(run(point_, message.arg(sender)), Error) << sender;
  }
  run(point_, message.arg("'va001 '"));
  sql("SELECT mensajessp1('VA001', 'Recibido', '*****', '0')");
  EXPECT_THAT(sql("SELECT vend_envia, mensaje FROM mensajes ORDER BY id"),
              ElementsAre("VA001|Hola", "*****|Recibido"));
}

}  // namespace
}  // namespace quimbara::test
