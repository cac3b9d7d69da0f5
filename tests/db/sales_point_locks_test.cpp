#include <QElapsedTimer>

#include "db/sales_point.h"

namespace quimbara::test {
namespace {

// What a sales point holds open, against the back office's work and the other sales points'.
class SalesPointLocksTest : public SoldTicketTest {
 protected:
  // Runs `work` while the sales point (or `holder`, another) holds open what `held` took. Gives
  // what the work answered, or the error it failed with, and whether the sales point had lost its
  // transaction by then.
  struct Outcome {
    QString answer;
    bool ended = true;
  };
  Outcome whileHeld(const QString& held, const std::function<QString()>& work,
                    db::Connection* holder = nullptr) {
    db::Connection& point = holder ? *holder : point_;
    Outcome outcome;
    try {
      point.transaction([&] {
        run(point, held);
        outcome.answer = answerOf(work);
      });
      outcome.ended = false;
    } catch (const Error&) {  // its commit found its session ended
    }
    return outcome;
  }
  static QString answerOf(const std::function<QString()>& work) {
    try {
      return work();
    } catch (const Error& error) {
      return error.description();
    }
  }
  QString answerOf(std::future<QString>& work) {
    return answerOf([&] { return work.get(); });
  }

  // On a connection of its own, as another sales point.
  std::future<QString> asSalesPoint(const QString& statements) {
    return std::async(std::launch::async, [address = pointAddress(), statements] {
      db::Connection point(address);
      return run(point, kGiveUp + ";" + statements).join('\n');
    });
  }
  QString fromOtherSalesPoint(const QString& statements) {
    std::future<QString> work = asSalesPoint(statements);
    return answerOf(work);
  }

  // A sale adds to its seller's summary as it commits, and holds the summary only then; one whose
  // constraints are set immediate adds to it as its statement ends, and holds it from there.
  static inline const QString kImmediate = "; SET CONSTRAINTS ALL IMMEDIATE";
  static inline const QString kPayment =
      "SELECT return_value FROM pagaticketnew('SVA0011', 'VA001', '%1', '1', '1')";
};

// Row locks that the rights to void allow, held open on a ticket that processing must write and
// the desk must pay: processing goes on, with the other sales of its date and the recording of
// another result queued behind it, and the desk pays.
TEST_F(SalesPointLocksTest, ATicketHeldOpenStopsNeitherProcessingNorPayment) {
  const QString held = "SELECT FROM tickets WHERE nroticket = '0000000001' FOR %1";
  std::future<QString> sale;
  std::future<QString> recording;
  const Outcome processed = whileHeld(held.arg("SHARE"), [&] {
    std::future<QString> work = elsewhere(kGiveUp + ";" + processing());
    EXPECT_TRUE(waitsForALock(work));
    sale = asSalesPoint("SELECT muestra.vender('VB002', '{ANI 13 1}')");
    recording = elsewhere(
        "SELECT grabapremios('0', to_char(current_date, 'DD/MM/YYYY'), '', '', '', '13', '', '', "
        "'', '', '', '', '', '', '', '', 'PAR')");
    return work.get();
  });
  EXPECT_EQ(processed.answer, "0");
  EXPECT_TRUE(processed.ended);
  EXPECT_EQ(answerOf(sale), "0000000001");
  EXPECT_EQ(answerOf(recording), "0");
  EXPECT_EQ(value("SELECT montopremio FROM tickets WHERE vendedor = 'VA001'"), "60");

  const Outcome paid = whileHeld(held.arg("UPDATE"), [&] { return value(kPayment.arg("ADMIN")); });
  EXPECT_EQ(paid.answer, "0");
  EXPECT_TRUE(paid.ended);
  EXPECT_EQ(value("SELECT pagado_por FROM pagos"), "ADMIN");
}

// Sales points that wait only for one another are no back office's to wait for: one holds a
// ticket that processing must write and waits for another, which took its lock outside any
// transaction and keeps it idle. Processing goes on, and the one that held the ticket loses its
// session.
TEST_F(SalesPointLocksTest, SalesPointsWaitingOnOneAnotherStopNoProcessing) {
  db::Connection keeper(pointAddress());
  run(keeper, "SELECT pg_advisory_lock(78)");
  std::future<QString> waiter = asSalesPoint(
      "SELECT FROM tickets WHERE nroticket = '0000000001' FOR SHARE; "
      "SELECT pg_advisory_xact_lock(78)");
  ASSERT_TRUE(waitsForALock(waiter));
  EXPECT_EQ(value(processing()), "0");
  EXPECT_EQ(value("SELECT montopremio FROM tickets WHERE vendedor = 'VA001'"), "60");
  // Its session was ended: it did not give up waiting after the test's own time-out.
  const QString waited = answerOf(waiter);
  EXPECT_NE(waited, "");
  EXPECT_FALSE(waited.contains("lock timeout")) << waited.toStdString();
}

// A sales point that waits for a ticket that processing locked, while holding the next one that
// processing must write, makes a deadlock, which the server finds in processing's session, the
// one that waited first. Processing goes on all the same, and the sales point loses its
// transaction.
TEST_F(SalesPointLocksTest, ADeadlockWithASalesPointCostsTheSalesPoint) {
  sql("SELECT muestra.vender('VA001', '{NUM 12 1}')");  // the draw has its result by now
  const QString held = "SELECT FROM tickets WHERE nroticket = '%1' FOR SHARE";
  const Outcome processed = whileHeld(held.arg("0000000002"), [&] {
    std::future<QString> work = elsewhere(kGiveUp + ";" + processing());
    EXPECT_TRUE(waitsForALock(work));
    run(point_, held.arg("0000000001"));
    return work.get();
  });
  EXPECT_EQ(processed.answer, "0");
  EXPECT_TRUE(processed.ended);
  EXPECT_EQ(value("SELECT sum(montopremio) FROM tickets WHERE vendedor = 'VA001'"), "120");
}

// A lottery's accumulation table goes with it, and a sales point that only reads the table holds
// that up: the lottery is deleted all the same, and the sales point loses its transaction.
TEST_F(SalesPointLocksTest, AnAccumulationTableHeldOpenStopsNoDeletingItsLottery) {
  sql("INSERT INTO loterias (cod_lot, desc_lot) VALUES ('ZZZ', 'Prueba')");
  const Outcome deleted = whileHeld("SELECT count(*) FROM acumuzzzzzzzzz", [&] {
    sql("DELETE FROM loterias WHERE cod_lot = 'ZZZ'");
    return value("SELECT to_regclass('acumuzzzzzzzzz') IS NULL");
  });
  EXPECT_EQ(deleted.answer, "t");
  EXPECT_TRUE(deleted.ended);
}

// A sales point's open sale holds what it sells through its foreign keys, and a row of premiarv the
// seller and the lottery it names: deleting the lottery, the seller, the special play or a detail
// of it waits for them the patience at most, and then goes on, the holder's transaction ended.
TEST_F(SalesPointLocksTest, DeletesWaitForWhatASalesPointHoldsThePatienceAtMost) {
  sql("INSERT INTO loterias (cod_lot, desc_lot) VALUES ('ZZZ', 'Prueba')");
  const QString result =
      "INSERT INTO premiarv (vendedor, cod_lot, fechapremio) "
      "VALUES ('VC003', '%1', current_date)";
  struct Case {
    QString held;
    QString deleted;
    QString gone;
  };
  for (const auto& [held, deleted, gone] : {
           Case{result.arg("ZZZ"),
                QString("SELECT return_value FROM actlot('3', 'ZZZ'%1)")
                    .arg(QString(", NULL").repeated(47)),
                "SELECT NOT EXISTS (SELECT FROM loterias WHERE cod_lot = 'ZZZ')"},
           Case{saleWith(special("'02'")), "SELECT return_value FROM elim_detjug('ZO', '02')",
                "SELECT NOT EXISTS (SELECT FROM jugadeta WHERE especial = 'ZO' AND jugada = '02')"},
           Case{saleWith(special("'05'")), "SELECT return_value FROM actjug('3', 'ZO', '')",
                "SELECT NOT EXISTS (SELECT FROM jugadas WHERE especial = 'ZO')"},
           Case{saleOf("VC003", 1, "ANI", "13"), "SELECT return_value FROM borreven('VC003')",
                "SELECT NOT EXISTS (SELECT FROM vendedor WHERE codvendedor = 'VC003')"},
       }) {
    const Outcome outcome = whileHeld(held, [&] { return value(deleted); });
    EXPECT_EQ(outcome.answer, "0") << deleted.toStdString();
    EXPECT_TRUE(outcome.ended) << deleted.toStdString();
    EXPECT_EQ(value(gone), "t") << deleted.toStdString();
  }
  // A row of premiarv locked, which goes with its seller.
  sql("INSERT INTO vendedor (codvendedor, nombre_vend) VALUES ('VD004', 'Dora')");
  run(point_, QString(result).replace("VC003", "VD004").arg("ANI"));
  const Outcome outcome =
      whileHeld("SELECT FROM premiarv WHERE vendedor = 'VD004' FOR UPDATE",
                [&] { return value("SELECT return_value FROM borreven('VD004')"); });
  EXPECT_EQ(outcome.answer, "0");
  EXPECT_TRUE(outcome.ended);
  EXPECT_THAT(discrepancies(), IsEmpty());
}

// A sale left open once it has added to its seller's summary of the date (its constraints set
// immediate) holds the summary, which processing, the seller's other sales and a void of his must
// write. Each goes on, and the open sale is not stored.
TEST_F(SalesPointLocksTest, ASaleLeftOpenStopsNeitherProcessingNorTheSellersSalesAndVoids) {
  run(point_, "SELECT muestra.vender('VA001', '{ANI 14 1}')");
  const QString openSale = "SELECT muestra.vender('VA001', '{ANI 13 1}')" + kImmediate;
  struct Case {
    QString work;
    std::function<QString(const QString&)> by;
    const char* answer;
  };
  const auto backOffice = [this](const QString& work) { return value(work); };
  const auto salesPoint = [this](const QString& work) { return fromOtherSalesPoint(work); };
  for (const auto& [work, by, answer] : {
           Case{"INSERT INTO tickets (nroticket, vendedor, usuario, serial, montoticket) "
                "VALUES ('0000000009', 'VA001', 'CAJA1', 'S9', 1);"
                "INSERT INTO tickdeta (nroticket, vendedor, cod_lot, num_normal, monto_normal) "
                "VALUES ('0000000009', 'VA001', 'ANI', '15', 1);"
                "SELECT count(*) FROM tickdeta WHERE nroticket = '0000000009'",
                salesPoint, "1"},
           Case{"SELECT muestra.anular('VA001', '0000000002'); SELECT estadoticket FROM tickets "
                "WHERE nroticket = '0000000002'",
                salesPoint, "ELI"},
           Case{processing(), backOffice, "0"},
       }) {
    const Outcome outcome = whileHeld(openSale, [&] { return by(work); });
    EXPECT_EQ(outcome.answer, answer) << work.toStdString();
    EXPECT_TRUE(outcome.ended) << work.toStdString();
  }
  EXPECT_EQ(value("SELECT string_agg(nroticket, ' ' ORDER BY nroticket) FROM tickets"),
            "0000000001 0000000002 0000000009");
  EXPECT_EQ(value("SELECT ventas, premios FROM resumen_diario"), "2|60");
  EXPECT_THAT(discrepancies(), IsEmpty());
}

// What sales points hold keeps a write of the back office waiting one patience in all, however
// many of them it meets in turn: an open sale of the seller, which holds the turn of the date's
// sales and, its constraints immediate, his summary, and another that holds the ticket that
// processing writes. Each wait outlasts what is left of the patience, so that two patiences would
// be waited one after another.
TEST_F(SalesPointLocksTest, ProcessingWaitsForSalesPointsOnePatienceInAll) {
  db::Connection other(pointAddress());
  QElapsedTimer waited;
  Outcome sale;
  const Outcome ticket = whileHeld(
      "SELECT FROM tickets WHERE nroticket = '0000000001' FOR SHARE",
      [&] {
        sale = whileHeld("SELECT muestra.vender('VA001', '{ANI 13 1}')" + kImmediate, [&] {
          waited.start();
          return value(processing());
        });
        return QString();
      },
      &other);
  const qint64 elapsed = waited.elapsed();
  EXPECT_EQ(sale.answer, "0");
  EXPECT_TRUE(sale.ended);
  EXPECT_TRUE(ticket.ended);
  EXPECT_EQ(value("SELECT premios FROM resumen_diario"), "60");
  // Two patiences, waited one after another, would take four seconds at least.
  EXPECT_LT(elapsed, 4'000);
}

// Only who holds up the wait loses his transaction: not a sales point that holds another row of the
// same table, nor one that holds the same row in a mode that stops nothing, nor another seller's
// open sale. One that holds the row as the first does is ended with it.
TEST_F(SalesPointLocksTest, OnlyWhoHoldsUpTheWaitLosesItsTransaction) {
  sql("SELECT muestra.vender('VB002', '{ANI 14 1}')");
  bool winning = false;
  const QString ticket = "SELECT FROM tickets WHERE vendedor = '%1' FOR %2";
  struct Case {
    QString held;
    QString beside;
    bool besideEnded;
  };
  for (const auto& [held, beside, besideEnded] : {
           Case{ticket.arg("VA001", "SHARE"), ticket.arg("VB002", "UPDATE"), false},
           Case{ticket.arg("VA001", "SHARE"), ticket.arg("VA001", "KEY SHARE"), false},
           Case{ticket.arg("VA001", "SHARE"), "SELECT muestra.vender('VB002', '{ANI 15 1}')",
                false},
           Case{"SELECT muestra.vender('VA001', '{ANI 13 1}')" + kImmediate,
                "SELECT muestra.vender('VB002', '{ANI 15 1}')", false},
           Case{ticket.arg("VA001", "SHARE"), ticket.arg("VA001", "SHARE"), true},
           // Released, the savepoint leaves a lock that names no session: the holder is found
           // among those that lock the table.
           Case{"SAVEPOINT s; " + ticket.arg("VA001", "SHARE") + "; RELEASE s", "SELECT 1", false},
       }) {
    winning = !winning;  // so that each processing has the ticket and its summary to write
    draw("NUM", "pri_terminal", winning ? "'12'" : "'34'");
    db::Connection other(pointAddress());
    Outcome processed;
    const Outcome bystanding = whileHeld(
        beside,
        [&] {
          processed = whileHeld(held, [&] { return value(processing()); });
          return QString();
        },
        &other);
    const std::string what = (held + " / " + beside).toStdString();
    EXPECT_EQ(processed.answer, "0") << what;
    EXPECT_TRUE(processed.ended) << what;
    EXPECT_EQ(bystanding.ended, besideEnded) << what;
    EXPECT_EQ(value("SELECT montopremio FROM tickets WHERE vendedor = 'VA001'"),
              winning ? "60" : "0")
        << what;
  }
  EXPECT_THAT(discrepancies(), IsEmpty());
}

// A sale that would create the same row as another sales point's open sale, the same ticket or the
// seller's first summary of the date, waits for it the patience at most: then the open sale is
// ended, and the sale is stored. So do two sales of the sample sales point, which take the seller's
// next number, the same for both.
TEST_F(SalesPointLocksTest, ASaleWaitsForAnotherOfTheSameRowThePatienceAtMost) {
  const Values open{{"cod_lot", "'ANI'"}, {"num_normal", "'13'"}};  // a draw without a result
  Values seller = open;
  seller.insert("vendedor", "'VB002'");
  struct Case {
    QString held;
    QString sale;
    QString seller;
  };
  for (const auto& [held, sale, sellerCode] : {
           Case{saleWith(open), saleWith(open), "VA001"},
           Case{saleWith(seller, {{"vendedor", "'VB002'"}}) + kImmediate,
                saleWith(seller, {{"vendedor", "'VB002'"}, {"nroticket", "'0000000078'"}}),
                "VB002"},
           Case{"SELECT muestra.vender('VA001', '{ANI 13 1}')",
                "SELECT muestra.vender('VA001', '{ANI 14 1}')", "VA001"},
       }) {
    const QString stored =
        QString("SELECT string_agg(nroticket, ' ') FROM tickets WHERE vendedor = '%1'")
            .arg(sellerCode);
    const Outcome outcome =
        whileHeld(held, [&] { return fromOtherSalesPoint(sale + ";" + stored); });
    EXPECT_TRUE(outcome.ended) << sellerCode.toStdString();
    EXPECT_EQ(outcome.answer, value(stored)) << sellerCode.toStdString();
    EXPECT_NE(outcome.answer, "") << sellerCode.toStdString();
  }
  EXPECT_EQ(value("SELECT lineas FROM resumen_diario WHERE vendedor = 'VB002'"), "1");
  EXPECT_THAT(discrepancies(), IsEmpty());
}

// A sale or a void holds its seller's summary of the date only as it commits, not from its ticket
// or its lines on: another sale of the seller meanwhile is stored without waiting for it, the open
// one keeps its transaction, and both count.
TEST_F(SalesPointLocksTest, ASaleOrAVoidHoldsItsSellersSummaryOnlyAsItCommits) {
  const Values open{{"cod_lot", "'ANI'"}, {"num_normal", "'13'"}};  // a draw without a result
  run(point_, "SELECT muestra.vender('VA001', '{ANI 14 1}')");      // 0000000002, to be voided
  struct Case {
    QString held;
    const char* other;
  };
  for (const auto& [held, other] :
       {Case{saleWith(open), "0000000078"},
        Case{"SELECT muestra.anular('VA001', '0000000002')", "0000000079"}}) {
    const Outcome outcome = whileHeld(held, [&] {
      std::future<QString> sale =
          asSalesPoint(saleWith(open, {{"nroticket", QString("'%1'").arg(other)},
                                       {"serial", QString("'S%1'").arg(other)}}) +
                       "; SELECT 'sold'");
      EXPECT_FALSE(waitsForALock(sale)) << held.toStdString();
      return answerOf(sale);
    });
    EXPECT_EQ(outcome.answer, "sold") << held.toStdString();
    EXPECT_FALSE(outcome.ended) << held.toStdString();
  }
  EXPECT_EQ(value("SELECT estadoticket FROM tickets WHERE nroticket = '0000000002'"), "ELI");
  EXPECT_EQ(value("SELECT lineas FROM resumen_diario WHERE vendedor = 'VA001'"), "4");
  EXPECT_THAT(discrepancies(), IsEmpty());
}

// The login locks no whole table it writes, and a row of the accumulation tables that it holds
// open stops neither the on-line monitor, which only reads, nor "Limpiar Ventas". A sales point
// that holds up nothing of it keeps its transaction, however long.
TEST_F(SalesPointLocksTest, ItLocksNoTableAndAnAccumulationRowHeldOpenStopsNoCleaning) {
  for (const char* table :
       {"acumunumnumnum", "premiarv", "mensajes", "tickets", "tickdeta", "seriales"}) {
    for (const char* mode : {"ROW EXCLUSIVE", "SHARE", "EXCLUSIVE", "ACCESS EXCLUSIVE"}) {
      EXPECT_THROW(run(point_, QString("LOCK TABLE %1 IN %2 MODE").arg(table, mode)), Error)
          << table << " " << mode;
    }
  }
  const QString held = "UPDATE acumunumnumnum SET monto_normal = monto_normal + 1";
  const Outcome monitored = whileHeld(held, [&] {
    return value(
        "SELECT return_value FROM monitoronline(to_char(current_date, 'DD/MM/YYYY'), '2', 'NUM', "
        "'', 0, '')");
  });
  EXPECT_EQ(monitored.answer, "0");
  EXPECT_FALSE(monitored.ended);

  db::Connection bystander(pointAddress());
  Outcome cleaned;
  const Outcome bystanding = whileHeld(
      "SELECT FROM tickets FOR SHARE",
      [&] {
        cleaned = whileHeld(held, [&] { return value("SELECT limpiar_ventas()"); });
        return QString();
      },
      &bystander);
  EXPECT_EQ(cleaned.answer, "0");
  EXPECT_TRUE(cleaned.ended);
  EXPECT_FALSE(bystanding.ended);
  EXPECT_EQ(value("SELECT count(*) FROM acumunumnumnum"), "0");
}

// A message's number is the back office's: one given by the login would make its next a duplicate.
TEST_F(SalesPointLocksTest, ItGivesNoMessageItsNumber) {
  EXPECT_THROW(run(point_, R"(INSERT INTO mensajes (id, codigo_vend, mensaje, vend_envia)
                              OVERRIDING SYSTEM VALUE
                              VALUES (1, '@@@@@', 'Hola', 'VA001'))"),
               Error);
  EXPECT_EQ(value("SELECT mensajessp1('VA001', 'Recibido', '*****', '0')"), "0");
  EXPECT_EQ(value("SELECT vend_envia, mensaje FROM mensajes"), "*****|Recibido");
}

// The server limits the login's connections and lets the back office end its sessions, and does
// so for no role that could be anything but a sales point's: the program's login could otherwise
// take another role's rights.
TEST_F(SalesPointLocksTest, TheServerYieldsOnlyASalesPointsLogin) {
  EXPECT_EQ(
      value(QString(R"(SELECT rolconnlimit BETWEEN 1 AND (current_setting('max_connections')::int
                                                    - current_setting('superuser_reserved_connections')::int)
                                                   * 3 / 4,
                                    pg_has_role(current_user, rolname, 'USAGE')
                             FROM pg_roles WHERE rolname = '%1')")
                .arg(login_)),
      "t|t");
  const QString other = "otro_" + database();
  for (const QString& role : {other + " CREATEDB", other + " IN ROLE " + login_}) {
    administer("CREATE ROLE " + role);
    EXPECT_THROW(sql(QString("SELECT servidor.ceder_taquillas('{%1}')").arg(other)), Error)
        << role.toStdString();
    EXPECT_EQ(value(QString("SELECT rolconnlimit, pg_has_role(current_user, rolname, 'USAGE') "
                            "FROM pg_roles WHERE rolname = '%1'")
                        .arg(other)),
              "-1|f");
    administer("DROP ROLE " + other);
  }
  EXPECT_THROW(sql("SELECT servidor.ceder_taquillas(ARRAY[current_user])"), Error);
}

}  // namespace
}  // namespace quimbara::test
