#include "db/sales_point.h"

namespace quimbara::test {
namespace {

// What a sales point's login may not sell, and the back office's own login still may.
class SaleRefusalsTest : public SalesPointTest {
 protected:
  static QString sale(const QString& lines, int daysAgo = 0) {
    return QString("SELECT muestra.vender('VA001', '{%1}', current_date - %2)")
        .arg(lines)
        .arg(daysAgo);
  }
};

// The ticket's total and its lines, given as the INSERTs of a sales point.
QString ticket(const QString& total, const QStringList& amounts) {
  QString statements =
      "INSERT INTO tickets (nroticket, vendedor, usuario, montoticket, serial) "
      "VALUES ('0000000077', 'VA001', 'CAJA1', " +
      total + ", 'S77')";
  for (const QString& amount : amounts) {
    statements +=
        "; INSERT INTO tickdeta (nroticket, vendedor, fechaticket, cod_lot, num_normal, "
        "monto_normal) VALUES ('0000000077', 'VA001', current_date, 'NUM', '57', " +
        amount + ")";
  }
  return statements;
}

TEST_F(SaleRefusalsTest, EveryLineIsMoneyAndTheTicketTheirSum) {
  const struct {
    QString statements;
    QString refused;
  } cases[] = {
      {sale("NUM 57 10, NUM 00 -1000"), "el monto debe ser mayor que cero"},
      {sale("NUM 57 0"), "el monto debe ser mayor que cero"},
      {ticket("25", {"10", "5"}), "El monto del ticket 0000000077 no es la suma de sus jugadas"},
      {ticket("5", {"5", "-5"}), "el monto debe ser mayor que cero"},
      {ticket("15", {"10"}), "El monto del ticket 0000000077 no es la suma de sus jugadas"},
      {ticket("10", {"10", "5"}), "El monto del ticket 0000000077 no es la suma de sus jugadas"},
      // Checking the total early must let no line in after it.
      {"SET CONSTRAINTS ALL IMMEDIATE; " + ticket("0", {"10"}),
       "Ticket 0000000077: el monto debe ser mayor que cero"},
      {ticket("10", {"10"}) + "; SET CONSTRAINTS ALL IMMEDIATE; " +
           QString(ticket("", {"5"})).section("; ", 1),
       "El monto del ticket 0000000077 no es la suma de sus jugadas"},
  };
  for (const auto& [statements, refused] : cases) {
    const QStringList before = books();
    EXPECT_THAT(asPoint(statements), Has(refused)) << statements.toStdString();
    EXPECT_EQ(books(), before) << statements.toStdString();
  }

  EXPECT_EQ(asPoint(ticket("15", {"10", "5"})), "");
  EXPECT_EQ(value("SELECT ventas FROM resumen_diario"), "15");
  for (const auto& [statements, refused] : cases) {
    sql("DELETE FROM tickets WHERE nroticket = '0000000077'");
    EXPECT_EQ(asBackOffice(statements), "") << "the back office's " << statements.toStdString();
  }
}

// A ticket is found and paid by its number, and a line wins by its digits: a text of no such
// number would be booked, with commission, as a line that never wins.
TEST_F(SaleRefusalsTest, TicketAndLineNumbersAreDigitsOfACountTheirKindPlays) {
  const QString normal = "el número debe ser de 1 a 4 dígitos";
  const QString ofSpecial = "el número debe ser de 2 o 3 dígitos";
  const struct {
    QString sale, refused;
  } cases[] = {
      {saleWith({{"num_normal", R"(E'\n99')"}}),
       "tickdeta.num_normal lleva un carácter de control o de formato"},
      {saleWith({{"num_normal", "'<b>'"}}), "Jugada <b> del ticket 0000000077: " + normal},
      {saleWith({{"num_normal", "'١٢٣'"}}), normal},  // digits of another script
      {saleWith({{"num_normal", "'-9'"}}), normal},
      {saleWith({{"num_normal", "' 12'"}}), normal},
      {saleWith({{"num_normal", "'1.5'"}}), normal},
      {saleWith({{"num_normal", "''"}}), normal},
      {saleWith({{"num_normal", "NULL"}}), normal},
      {saleWith(special("'5'")), ofSpecial},
      {saleWith(special("'４８'")), ofSpecial},
      {saleWith(special("'4a'")), ofSpecial},
      {saleWith({}, {{"nroticket", "'-9006'"}}),
       "El número de ticket -9006 debe ser de diez dígitos o más"},
      {saleWith({}, {{"nroticket", "'9006'"}}), "debe ser de diez dígitos o más"},
      {saleWith({}, {{"nroticket", "'000000900A'"}}), "debe ser de diez dígitos o más"},
      {saleWith({}, {{"nroticket", "'000000 9006'"}}), "debe ser de diez dígitos o más"},
      {saleWith({{"num_normal", "'5'"}}), ""},
      {saleWith({{"num_normal", "'12 '"}}), ""},
      {saleWith({{"num_normal", "'123'"}}), ""},
      {saleWith({{"num_normal", "'0311'"}, {"cod_lot", "'PAR'"}}), ""},
      {saleWith(special("'48'")), ""},
      {saleWith(special("'348'")), ""},
      {saleWith({}, {{"nroticket", "'00000000077'"}}), ""},
  };
  for (const auto& [sale, refused] : cases) {
    const QStringList before = books();
    if (refused.isEmpty()) {
      EXPECT_EQ(asPoint(sale), "") << sale.toStdString();
    } else {
      EXPECT_THAT(asPoint(sale), Has(refused)) << sale.toStdString();
      EXPECT_EQ(books(), before) << sale.toStdString();
      EXPECT_EQ(asBackOffice(sale), "") << "the back office's " << sale.toStdString();
    }
    sql("DELETE FROM tickets");
  }
}

// A sales point's ticket is a new sale, sold by one of its seller's users, as a void or a payment
// names one: stored voided, it would be out of the books by no void that the rules allow.
TEST_F(SaleRefusalsTest, ATicketIsSoldNewByOneOfItsSellersUsers) {
  sql("INSERT INTO usuarios (codvendedor, usuario) VALUES ('VB002', 'CAJA2'), ('VA001', 'ADMIN')");
  const QString user =
      "El usuario %1 no es del vendedor VA001 y no puede vender el ticket 0000000077";
  const QString blank = "Falta el usuario que vende el ticket 0000000077";
  const struct {
    QString column, given, refused;
  } cases[] = {
      {"estadoticket", "'ELI'", "El ticket 0000000077 no se vende en estado ELI"},
      {"estadoticket", "'eli'", "no se vende en estado ELI"},
      {"estadoticket", "'PRE'", "no se vende en estado PRE"},
      {"estadoticket", "'PAG'", "no se vende en estado PAG"},
      {"estadoticket", "''", "El ticket 0000000077 no se vende en estado"},
      {"usuario", "'CAJA2'", user.arg("CAJA2")},  // another seller's
      {"usuario", "'ADMIN'",
       user.arg("ADMIN")},  // an operator's, though the seller has one so named
      {"usuario", "'ZZ'", user.arg("ZZ")},
      {"usuario", "' '", blank},
      {"usuario", "DEFAULT", blank},
      {"estadoticket", "'act'", ""},
      {"estadoticket", "NULL", ""},
      {"usuario", "'caja1 '", ""},
  };
  for (const auto& [column, given, refused] : cases) {
    const QString sale = saleWith({}, {{column, given}});
    const QStringList before = books();
    if (refused.isEmpty()) {
      EXPECT_EQ(asPoint(sale), "") << sale.toStdString();
      EXPECT_EQ(value("SELECT estadoticket, usuario FROM tickets"), "ACT|CAJA1")
          << sale.toStdString();
    } else {
      EXPECT_THAT(asPoint(sale), Has(refused)) << sale.toStdString();
      EXPECT_EQ(books(), before) << sale.toStdString();
      EXPECT_EQ(asBackOffice(sale), "") << "the back office's " << sale.toStdString();
    }
    sql("DELETE FROM tickets");
  }
}

// A sales point stores a ticket and its lines in one transaction; who stored a ticket is recorded
// by the database, as it is stored, and is no column the login may give.
TEST_F(SaleRefusalsTest, ALineJoinsOnlyATicketOfItsOwnSale) {
  ASSERT_EQ(asPoint(ticket("10", {"10"})), "");
  EXPECT_EQ(value("SELECT de_taquilla FROM tickets WHERE nroticket = '0000000077'"), "t");
  EXPECT_THAT(run(point_, "SELECT has_column_privilege('tickets', 'de_taquilla', 'INSERT')"),
              ElementsAre("f"));

  const QString laterLine = ticket("", {"5"}).section("; ", 1);
  const QStringList before = books();
  EXPECT_THAT(asPoint(laterLine),
              Has("El ticket 0000000077 ya está grabado: no se le agregan jugadas"));
  EXPECT_EQ(books(), before);
  EXPECT_EQ(asBackOffice(laterLine), "");
  EXPECT_EQ(value("SELECT count(*) FROM tickdeta WHERE nroticket = '0000000077'"), "2");
}

// A line added to a ticket of an earlier sale, as the back office may, waits for a voiding of that
// ticket and is voided with it: else the seller's summary would count a line of a voided ticket.
TEST_F(SaleRefusalsTest, ALineAddedToAnEarlierTicketWaitsForItsVoiding) {
  ASSERT_EQ(asPoint(ticket("10", {"10"})), "");
  std::future<QString> adding;
  whileUncommitted("UPDATE tickets SET estadoticket = 'ELI' WHERE nroticket = '0000000077'",
                   [&](db::Connection&) {
                     adding = elsewhere(ticket("", {"5"}).section("; ", 1));
                     EXPECT_TRUE(waitsForALock(adding));
                   });
  adding.get();
  EXPECT_EQ(value("SELECT string_agg(anulada::text, ' ') FROM tickdeta "
                  "WHERE nroticket = '0000000077'"),
            "true true");
  EXPECT_EQ(value("SELECT ventas FROM resumen_diario"), "0");
}

// By the server's clock as each line is stored: the date, the closing time of its weekday, and
// the result. The back office's own login may still store any of them.
TEST_F(SaleRefusalsTest, NoLineIsSoldOnADrawThatClosedOrHasAResult) {
  const QString draw = "El sorteo de NUM del " + today().toString("dd/MM/yyyy");
  const struct {
    QString closing;
    QString result;
    int daysAgo;
    QString refused;
  } cases[] = {
      {inMinutes(60), "", 0, ""},
      {"''", "", 0, ""},  // no limit
      {inMinutes(-1), "", -1, ""},
      {inMinutes(-1), "", 0, draw + " ya cerró"},
      {"'99:99:99'", "", 0, draw + " ya cerró"},
      {"'11:59:59 p.m.'", "", 0, ""},  // as a time box reads it
      {inMinutes(60), "", 1, "tiene fecha anterior a hoy"},
      {"''", "", 1, "tiene fecha anterior a hoy"},
      {inMinutes(60), "'12'", 0, draw + " ya tiene resultado"},
  };
  for (const auto& [closing, result, daysAgo, refused] : cases) {
    const std::string what = QString("closing %1, result %2, %3 days ago")
                                 .arg(closing, result)
                                 .arg(daysAgo)
                                 .toStdString();
    closeAt("NUM", closing);
    sql("DELETE FROM premiar; DELETE FROM primeros_resultados");
    if (!result.isEmpty()) PrizeHouseTest::draw("NUM", "pri_terminal", result);
    const QStringList before = books();
    if (refused.isEmpty()) {
      EXPECT_EQ(asPoint(sale("NUM 57 10", daysAgo)), "") << what;
      continue;
    }
    EXPECT_THAT(asPoint(sale("NUM 57 10", daysAgo)), Has(refused)) << what;
    EXPECT_EQ(books(), before) << what;
    EXPECT_EQ(asBackOffice(sale("NUM 57 10", daysAgo)), "") << what;
  }
}

// A line of a kind that its lottery does not play, or on a draw that does not take place, can
// never win nor be processed, yet would fill its seller's bounds: the login may not sell it,
// however large, and the back office's own login still may.
TEST_F(SaleRefusalsTest, NoLineIsSoldOfAKindOrOnADayItsLotteryDoesNotPlay) {
  const QString date = today().toString("dd/MM/yyyy");
  const QString tomorrow = today().addDays(1).toString("dd/MM/yyyy");
  const QString weekday = QString::number(today().dayOfWeek());
  const QString nextWeekday = QString::number(today().addDays(1).dayOfWeek());
  const struct {
    QString lines, change;
    int daysAgo;
    QString refused;
  } cases[] = {
      {"ANI 123 2000000000000", "", 0,
       "Jugada 123 del ticket 0000000001: la lotería ANI no juega triples"},
      {"ANI 5 600000000000000", "", 0, "la lotería ANI no juega dígitos"},
      {"ANI 0311 10", "", 0, "la lotería ANI no juega combos"},  // a single animal's draw
      {"ESP 12 10", "", 0, "la lotería ESP no juega terminales"},
      {"ESP 5 10", "", 0, "la lotería ESP no juega dígitos"},
      {"NUM 48 10 ZO 02", "", 0, "la lotería NUM no juega la jugada especial ZO"},
      {"NUM 57 10", "UPDATE loterias SET juegadigito = 'N' WHERE cod_lot = 'NUM'", 0, ""},
      {"NUM 5 10", "UPDATE loterias SET juegadigito = 'N' WHERE cod_lot = 'NUM'", 0,
       "la lotería NUM no juega dígitos"},
      {"NUM 57 10", "UPDATE loterias SET estado_act = 'I' WHERE cod_lot = 'NUM'", 0,
       "La lotería NUM no está activa"},
      {"NUM 57 10", "UPDATE loterias SET dia_" + weekday + " = 'N' WHERE cod_lot = 'NUM'", 0,
       "La lotería NUM no tiene sorteo el " + date},
      {"NUM 57 10", "UPDATE loterias SET dia_" + nextWeekday + " = 'N' WHERE cod_lot = 'NUM'", -1,
       "La lotería NUM no tiene sorteo el " + tomorrow},
      {"NUM 57 10", "UPDATE loterias SET dia_" + nextWeekday + " = 'N' WHERE cod_lot = 'NUM'", 0,
       ""},
      {"NUM 5 10, NUM 57 10, NUM 123 10, ANI 12 10, PAR 0311 10, PAR 12 10, ESP 48 10 ZO 02", "", 0,
       ""},
  };
  for (const auto& [lines, change, daysAgo, refused] : cases) {
    const std::string what = (lines + " " + change).toStdString();
    sql("DELETE FROM tickets; UPDATE loterias SET juegadigito = 'S', estado_act = 'A', dia_1 = "
        "'S', dia_2 = 'S', dia_3 = 'S', dia_4 = 'S', dia_5 = 'S', dia_6 = 'S', dia_7 = 'S' "
        "WHERE cod_lot = 'NUM'");
    if (!change.isEmpty()) sql(change);
    if (refused.isEmpty()) {
      EXPECT_EQ(asPoint(sale(lines, daysAgo)), "") << what;
      continue;
    }
    const QStringList before = books();
    EXPECT_THAT(asPoint(sale(lines, daysAgo)), Has(refused)) << what;
    EXPECT_EQ(books(), before) << what;
    EXPECT_EQ(asBackOffice(sale(lines, daysAgo)), "") << "the back office's " << what;
  }
}

// The moment each line is stored counts, not the start of its transaction; and a processed
// result refuses a sale as well as one just recorded.
TEST_F(SaleRefusalsTest, TheClockIsReadAsTheLineIsStored) {
  closeAt("NUM", "to_char(ahora() + interval '1 second', 'HH24:MI:SS')");
  EXPECT_THAT(asPoint("SELECT pg_sleep(1.5); " + sale("NUM 57 10")), Has("ya cerró"));

  closeAt("NUM", inMinutes(60));
  draw("NUM", "pri_terminal", "'57'");
  sql(processing());
  EXPECT_THAT(asPoint(sale("NUM 57 10")), Has("ya tiene resultado"));
}

// A sale on a draw whose result is being recorded waits for it, and then sees it.
TEST_F(SaleRefusalsTest, ASaleWaitsForTheResultBeingRecorded) {
  std::future<QString> waiting;
  whileUncommitted(
      "SELECT grabapremios('0', to_char(current_date, 'DD/MM/YYYY'), '', '', '', '57', '', '', "
      "'', '', '', '', '', '', '', '', 'NUM')",
      [&](db::Connection&) {
        waiting = std::async(std::launch::async, [address = pointAddress()] {
          db::Connection point(address);
          return refusal([&] { run(point, sale("NUM 57 10")); });
        });
        EXPECT_TRUE(waitsForALock(waiting));
      });
  EXPECT_THAT(waiting.get(), Has("ya tiene resultado"));
}

// A transaction's single snapshot would keep its lines from seeing a result recorded while the
// ticket waited for it.
TEST_F(SaleRefusalsTest, ASaleIsStoredInReadCommitted) {
  const QString repeatable =
      "SET TRANSACTION ISOLATION LEVEL REPEATABLE READ; " + ticket("10", {"10"});
  const QStringList before = books();
  EXPECT_THAT(asPoint(repeatable), Has("Una venta se graba con el aislamiento read committed"));
  EXPECT_EQ(books(), before);
  EXPECT_EQ(asBackOffice(repeatable), "");
}

// Whichever factors a line wins by, the seller's or the lottery's: 60 + 7 + 3 for a terminal of
// VA001, 65 for one of VB002, and 600 + 100 + 50 for a triple of VA001. A ticket's largest prizes
// are summed, of every kind, as its lines are stored: processing books them together.
TEST_F(SaleRefusalsTest, ALineOrATicketWhosePrizeCouldNotBeStoredIsRefused) {
  const QString line = "su premio no cabe en un monto";
  const QString ticket = "Ticket 0000000001: sus premios juntos no caben en un monto";
  const struct {
    QString seller, lines, refused;
  } cases[] = {
      {"VA001", "NUM 12 14285714285714.285", ""},
      {"VA001", "NUM 12 14285714285714.286", line},
      {"VB002", "NUM 12 14285714285714.286", ""},
      {"VA001", "NUM 123 1333333333333.333", ""},
      {"VA001", "NUM 123 1333333333333.334", line},
      {"VA001", "NUM 12 7142857142857.142, NUM 12 7142857142857.142", ""},
      {"VA001", "NUM 12 7142857142857.143, NUM 12 7142857142857.143", ticket},
      {"VA001", "NUM 123 666666666666.666, NUM 13 7142857142857.143", ""},
      {"VA001", "NUM 123 666666666666.667, NUM 13 7142857142857.143", ticket},
      {"VA001", "NUM 13 7142857142857.143, NUM 1 1, NUM 123 666666666666.667", ticket},
      // Their bounds, on both factors, do not fit: the prizes themselves are summed.
      {"VB002", "NUM 12 7692307692307.692, NUM 13 7692307692307.692", ""},
      {"VB002", "NUM 12 7692307692307.693, NUM 13 7692307692307.693", ticket},
  };
  for (const auto& [seller, lines, refused] : cases) {
    sql("DELETE FROM tickets");
    const QString sale = "SELECT muestra.vender('" + seller + "', '{" + lines + "}')";
    const std::string what = (seller + " " + lines).toStdString();
    if (refused.isEmpty()) {
      EXPECT_EQ(asPoint(sale), "") << what;
      continue;
    }
    EXPECT_THAT(asPoint(sale), Has(refused)) << what;
    EXPECT_EQ(asBackOffice(sale), "") << what;
  }
}

// A seller's summary books the lines of all his tickets of a date, so a sale is refused when with
// it they could carry more sales and largest prizes than an amount holds, though each ticket fits.
// A void that counts frees what its ticket held. A terminal of 4·10¹² of VA001 can win 2,8·10¹⁴;
// one of 7·10¹² of VB002 is bounded by both sets of factors at 9,45·10¹⁴, and can win 4,55·10¹⁴
// on his own.
TEST_F(SaleRefusalsTest, ASaleIsRefusedWhenItsSellersDateCouldNotStoreItsSalesAndPrizes) {
  const auto of = [](const QString& seller, const QString& lines, int daysAgo = 0) {
    return QString("SELECT muestra.vender('%1', '{%2}', current_date - %3)")
        .arg(seller, lines)
        .arg(daysAgo);
  };
  const auto full = [this](const QString& seller) {
    return QString(
               "Con esta venta, las ventas y los premios del vendedor %1 del %2 no caben en un "
               "monto")
        .arg(seller, today().toString("dd/MM/yyyy"));
  };
  const struct {
    QString statement, refused;
  } steps[] = {
      {of("VA001", "NUM 12 4000000000000"), ""},
      {of("VA001", "NUM 13 4000000000000"), ""},
      {of("VA001", "NUM 14 4000000000000"), ""},
      {of("VA001", "NUM 15 4000000000000"), full("VA001")},
      {of("VA001", "NUM 15 500000000000"), ""},
      {"SELECT muestra.anular('VA001', '0000000001')", ""},
      {of("VA001", "NUM 16 4000000000000"), ""},
      {of("VA001", "NUM 17 4000000000000"), full("VA001")},
      {of("VA001", "NUM 17 4000000000000", -1), ""},
      {of("VB002", "NUM 12 7000000000000"), ""},
      {of("VB002", "NUM 13 7000000000000"), ""},
      {of("VB002", "NUM 14 7000000000000"), full("VB002")},
      // A lottery of no prize factors: only the sales are too large, and a void frees them too.
      {of("VC003", "CER 55 600000000000000"), ""},
      {of("VC003", "CER 56 600000000000000"), full("VC003")},
      {"SELECT muestra.anular('VC003', '0000000001')", ""},
      {of("VC003", "CER 56 600000000000000"), ""},
      {of("VC003", "CER 57 600000000000000"), full("VC003")},
  };
  sql("INSERT INTO loterias (cod_lot, jueganormal) VALUES ('CER', 'S')");
  for (const auto& [statement, refused] : steps) {
    const QStringList before = books();
    if (refused.isEmpty()) {
      EXPECT_EQ(asPoint(statement), "") << statement.toStdString();
      continue;
    }
    EXPECT_EQ(asPoint(statement), refused) << statement.toStdString();
    EXPECT_EQ(books(), before) << statement.toStdString();
  }
  // The back office's own sale is not refused, and the checks list the summary it overfills.
  EXPECT_EQ(asBackOffice(std::end(steps)[-1].statement), "");
  EXPECT_THAT(discrepancies(), ElementsAre(Has("summaries_too_large: VC003|")));
}

// A void frees its ticket's share of the seller's bounds once it counts. One that has not
// committed, or that committed after its draw closed, may yet be brought back by processing, with
// its sale and its prizes: until then it holds them. VA001's terminal of 14285714285714,285 can
// win 999999999999999,95; VB002's of 15384615384615,384 can win 999999999999999,96.
TEST_F(SaleRefusalsTest, AVoidFreesItsSellersBoundsOnceItCounts) {
  const auto full = [this](const QString& seller) {
    return QString(
               "Con esta venta, las ventas y los premios del vendedor %1 del %2 no caben en un "
               "monto")
        .arg(seller, today().toString("dd/MM/yyyy"));
  };
  const QString voidFirst = "SELECT muestra.anular('VA001', '0000000001'); ";
  const QString normal = "SELECT muestra.vender('VA001', '{NUM 13 10}')";
  ASSERT_EQ(asPoint("SELECT muestra.vender('VA001', '{NUM 12 14285714285714.285}')"), "");
  EXPECT_EQ(asPoint(normal), full("VA001"));
  EXPECT_EQ(asPoint(voidFirst + normal), full("VA001"));  // in the void's own transaction
  EXPECT_EQ(asPoint(voidFirst), "");
  EXPECT_EQ(asPoint(normal), "");
  EXPECT_EQ(value("SELECT estadoticket FROM tickets WHERE nroticket = '0000000002'"), "ACT");

  // Its draw closes before the void commits.
  ASSERT_EQ(asPoint("SELECT muestra.vender('VB002', '{NUM 12 15384615384615.384}')"), "");
  point_.transaction([&] {
    run(point_, "SELECT muestra.anular('VB002', '0000000001')");
    closeAt("NUM", inMinutes(-1));
  });
  const QString another = "SELECT muestra.vender('VB002', '{ANI 12 10}')";
  EXPECT_EQ(asPoint(another), full("VB002"));
  sql(processing());
  EXPECT_EQ(value("SELECT estadoticket FROM tickets WHERE vendedor = 'VB002'"), "ACT");
  EXPECT_EQ(asPoint(another), full("VB002"));
}

// The summary's triggers pass a summary to revisar_resumen() only from a tenth of what an amount
// holds, written as a literal so that a sale pays no call for it: each literal of their conditions
// is a tenth of the first amount that cabe_en_monto() refuses.
TEST_F(SaleRefusalsTest, TheSummarysTriggersWakeAtATenthOfWhatAnAmountHolds) {
  EXPECT_THAT(
      sql(R"(SELECT t.tgname, cabe_en_monto(m.tope - 0.001) AND NOT cabe_en_monto(m.tope)
                     FROM pg_trigger t,
                          regexp_matches(pg_get_triggerdef(t.oid), '''([0-9.e+]+)''::numeric', 'g')
                            AS literal,
                          LATERAL (SELECT literal[1]::numeric * 10) AS m (tope)
                     WHERE t.tgrelid = 'resumen_diario'::regclass
                       AND t.tgfoid = 'revisar_resumen'::regproc
                     ORDER BY 1)"),
      ElementsAre("revisar_alta|t", "revisar_alta|t", "revisar_cambio|t", "revisar_cambio|t"));
}

// Two sales of one seller and date, from two sales points, are judged together as they commit:
// the one that commits later is refused then, and what it did is undone. A sale whose constraints
// are set immediate adds to its seller's summary as its lines are stored, and holds it from there:
// the other waits for it and is refused as soon as it has committed.
TEST_F(SaleRefusalsTest, SalesOfOneSellersDateAreJudgedTogether) {
  const auto of = [](const QString& number) {
    return saleWith({{"monto_normal", "4000000000000"}},
                    {{"nroticket", "'00000000" + number + "'"}, {"montoticket", "4000000000000"}});
  };
  const QString tooMuch = "Con esta venta, las ventas y los premios del vendedor VA001";
  ASSERT_EQ(asPoint(of("01") + "; " + of("02")), "");
  for (const bool immediate : {false, true}) {
    db::Connection first(pointAddress());
    std::future<QString> second;
    const QString firstRefused = refusal([&] {
      first.transaction([&] {
        run(first, of("03") + (immediate ? "; SET CONSTRAINTS ALL IMMEDIATE" : ""));
        second = std::async(std::launch::async, [address = pointAddress(), sale = of("04")] {
          db::Connection point(address);
          return refusal([&] { run(point, sale); });
        });
        EXPECT_EQ(waitsForALock(second), immediate);
        if (!immediate) {
          EXPECT_EQ(second.get(), "");
        }
      });
    });
    if (immediate) {
      EXPECT_EQ(firstRefused, "");
      EXPECT_THAT(second.get(), Has(tooMuch));
    } else {
      EXPECT_THAT(firstRefused, Has(tooMuch));
    }
    EXPECT_EQ(value("SELECT count(*) FROM tickets"), "3");
    sql("DELETE FROM tickdeta WHERE nroticket IN ('0000000003', '0000000004'); "
        "DELETE FROM tickets WHERE nroticket IN ('0000000003', '0000000004')");
  }
  EXPECT_THAT(discrepancies(), IsEmpty());
}

// The check lists a line sold after its draw's closing time or result, also once the draw is
// processed, whoever sold it; the time it was stored is the server's to write.
TEST_F(SaleRefusalsTest, ALineSoldLateIsListedWhoeverSoldIt) {
  sql(sale("NUM 11 1"));
  closeAt("ANI", inMinutes(-1));
  sql(sale("ANI 12 1"));
  sql(sale("NUM 13 1", 1));
  draw("NUM", "pri_terminal", "'14'");
  sql(sale("NUM 14 1") + "; " + processing());
  const auto late = [this] {
    QStringList found;
    for (const QString& row : discrepancies()) {
      if (row.startsWith("lines_after_closing")) found << row.section('|', 0, 1);
    }
    return found;
  };
  EXPECT_THAT(late(), ElementsAre("lines_after_closing: VA001|0000000002",
                                  "lines_after_closing: VA001|0000000003",
                                  "lines_after_closing: VA001|0000000004"));

  // A corrected result keeps the moment the draw first had one.
  const QString recorded = value("SELECT grabado_el::text FROM premiar WHERE cod_lot = 'NUM'");
  sql("SELECT grabapremios('0', to_char(current_date, 'DD/MM/YYYY'), '', '', '', '15', '', '', "
      "'', '', '', '', '', '', '', '', 'NUM')");
  EXPECT_EQ(value("SELECT grabado_el::text FROM premiar WHERE cod_lot = 'NUM'"), recorded);

  EXPECT_THAT(run(point_, "SELECT has_column_privilege('tickdeta', 'grabada_el', 'INSERT')"),
              ElementsAre("f"));
  sql(R"(INSERT INTO tickdeta (nroticket, vendedor, fechaticket, cod_lot, num_normal,
                               monto_normal, grabada_el)
         VALUES ('0000000004', 'VA001', current_date, 'NUM', '15', 1, '2000-01-01'))");
  EXPECT_EQ(value("SELECT grabada_el > ahora() - interval '1 minute' FROM tickdeta "
                  "WHERE num_normal = '15'"),
            "t");
}

// A sales point voids a ticket only while its draws are open, within the minutes its seller (else
// the house) allows from when the database stored the sale, and in the name of one of the seller's
// users. The back office's own login still voids any unpaid ticket.
TEST_F(SaleRefusalsTest, AVoidIsRefusedOnceTheDrawClosedOrTheMinutesPassed) {
  sql("INSERT INTO usuarios (codvendedor, usuario) VALUES ('VB002', 'CAJA2'), ('VA001', 'ADMIN')");
  const QString draw = "El sorteo de NUM del " + today().toString("dd/MM/yyyy");
  const struct Case {
    QString closing = inMinutes(60);
    QString result = "";
    int daysAgo = 0;
    QString sellerMinutes = "NULL", houseMinutes = "NULL";
    int storedMinutesAgo = 0;
    QString hour = "'10:00'";  // what the ticket says of when it was sold
    QString user = "'CAJA1'";
    QString refused = "";
  } cases[] = {
      {.sellerMinutes = "'5'", .houseMinutes = "10", .storedMinutesAgo = 4},
      {.closing = inMinutes(-1), .refused = draw + " ya cerró: el ticket"},
      {.closing = "'99:99:99'", .refused = draw + " ya cerró"},
      {.result = "'12'", .refused = draw + " ya tiene resultado: el ticket"},
      {.daysAgo = 1, .refused = "tiene fecha anterior a hoy y no se puede anular"},
      {.closing = "''", .daysAgo = 1, .refused = "tiene fecha anterior a hoy"},
      {.sellerMinutes = "'5'",
       .houseMinutes = "10",
       .storedMinutesAgo = 6,
       .refused = "se vendió hace más de 5 minutos y no se puede anular"},
      // Counted from when the database stored the lines, whatever the ticket says.
      {.sellerMinutes = "'5'",
       .storedMinutesAgo = 6,
       .hour = "localtime(0)",
       .refused = "hace más de 5 minutos"},
      {.sellerMinutes = "'5'", .hour = "'00:00'"},
      {.sellerMinutes = "' 30 '", .houseMinutes = "5", .storedMinutesAgo = 6},
      {.sellerMinutes = "'0'",
       .houseMinutes = "10",
       .storedMinutesAgo = 1,
       .refused = "hace más de 0 minutos"},
      {.houseMinutes = "5", .storedMinutesAgo = 6, .refused = "hace más de 5 minutos"},
      {.sellerMinutes = "''",
       .houseMinutes = "5",
       .storedMinutesAgo = 6,
       .refused = "hace más de 5 minutos"},
      {.sellerMinutes = "'2.5'", .houseMinutes = "5", .storedMinutesAgo = 4},
      {.sellerMinutes = "'cinco'",
       .houseMinutes = "5",
       .storedMinutesAgo = 6,
       .refused = "hace más de 5 minutos"},
      {.houseMinutes = "5", .storedMinutesAgo = 4},
      // No limit at all but the draw's closing time, and none of that either.
      {.sellerMinutes = "'x'", .storedMinutesAgo = 600},
      {.closing = "''", .storedMinutesAgo = 600},
      {.user = "'CAJA2'", .refused = "El usuario CAJA2 no es del vendedor VA001"},
      {.user = "'ADMIN'", .refused = "El usuario ADMIN no es del vendedor VA001"},  // an operator
      {.user = "'ZZ'", .refused = "El usuario ZZ no es del vendedor VA001"},
      {.user = "' '", .refused = "Falta el usuario que anula el ticket"},
      {.user = "NULL", .refused = "Falta el usuario que anula el ticket"},
      {.user = "'caja1'"},
  };
  int row = 0;
  for (const Case& c : cases) {
    const std::string what = "row " + std::to_string(++row);
    closeAt("NUM", inMinutes(60));
    sql("DELETE FROM premiar; DELETE FROM primeros_resultados; UPDATE vendedor SET tiempoanular "
        "= " +
        c.sellerMinutes + "; INSERT INTO parametros_banca (tiempo_anula) VALUES (" +
        c.houseMinutes +
        ") ON CONFLICT (unica) DO UPDATE SET tiempo_anula = excluded.tiempo_anula");
    // A sales point may not sell on an earlier date; the back office may.
    const QString selling = QString(
                                "SELECT muestra.vender('VA001', '{NUM 57 10}', "
                                "current_date - %1, %2)")
                                .arg(c.daysAgo)
                                .arg(c.hour);
    const QString ticket = (c.daysAgo > 0 ? sql(selling) : run(point_, selling)).join("");
    closeAt("NUM", c.closing);
    if (!c.result.isEmpty()) PrizeHouseTest::draw("NUM", "pri_terminal", c.result);
    sql(QString("UPDATE tickdeta SET grabada_el = grabada_el - interval '%1 minutes' "
                "WHERE nroticket = '%2'")
            .arg(c.storedMinutesAgo)
            .arg(ticket));
    const QString voiding = QString("SELECT muestra.anular('VA001', '%1', %2)").arg(ticket, c.user);
    const QString voided =
        QString("SELECT estadoticket FROM tickets WHERE vendedor = 'VA001' AND nroticket = '%1'")
            .arg(ticket);
    const QStringList before = books();
    if (c.refused.isEmpty()) {
      EXPECT_EQ(asPoint(voiding), "") << what;
      EXPECT_EQ(value(voided), "ELI") << what;
      EXPECT_EQ(value("SELECT usuario_anulacion FROM tickets WHERE nroticket = '" + ticket + "'"),
                "CAJA1")
          << what;
      continue;
    }
    EXPECT_THAT(asPoint(voiding), Has(c.refused)) << what;
    EXPECT_EQ(books(), before) << what;
    EXPECT_EQ(asBackOffice(voiding), "") << what;
    EXPECT_EQ(value(voided), "ELI") << what;
  }
}

// Not even in one statement: the void of every unpaid ticket of the house is refused whole.
TEST_F(SaleRefusalsTest, AVoidOfEveryTicketAtOnceIsRefusedWhole) {
  sql(sale("NUM 57 10", 1));
  run(point_, sale("NUM 57 10") + "; " + sale("ANI 12 10"));
  PrizeHouseTest::draw("ANI", "pri_terminal", "'12'");
  const QStringList before = books();
  EXPECT_THAT(asPoint("UPDATE tickets SET estadoticket = 'ELI', usuario_anulacion = 'CAJA1' "
                      "WHERE pagado <> 'S'"),
              Has("no se puede anular"));
  EXPECT_EQ(books(), before);
  EXPECT_EQ(asPoint("SELECT muestra.anular('VA001', '0000000002')"), "");  // the one it may
}

// A sales point's void is timed by the server's clock whatever it writes, and names the user as
// the seller's users spell him; the back office's keeps what it writes.
TEST_F(SaleRefusalsTest, AVoidsTimeIsTheServers) {
  const QString first = run(point_, sale("NUM 57 10")).join("");
  const QString second = run(point_, sale("NUM 57 10")).join("");
  const QString now = "SELECT date_trunc('second', ahora())::time";
  const QString since = value(now);
  run(point_,
      "UPDATE tickets SET estadoticket = 'ELI', usuario_anulacion = 'caja1', "
      "hora_anulacion = '09:09:00' WHERE nroticket = '" +
          first + "'");
  const QString until = value(now);
  sql("UPDATE tickets SET estadoticket = 'ELI', usuario_anulacion = 'ADMIN', "
      "hora_anulacion = '09:09:00' WHERE nroticket = '" +
      second + "'");
  EXPECT_EQ(value(QString("SELECT hora_anulacion BETWEEN '%1' AND '%2', usuario_anulacion "
                          "FROM tickets WHERE nroticket = '%3'")
                      .arg(since, until, first)),
            "t|CAJA1");
  EXPECT_EQ(value("SELECT hora_anulacion, usuario_anulacion FROM tickets WHERE nroticket = '" +
                  second + "'"),
            "09:09:00|ADMIN");
}

}  // namespace
}  // namespace quimbara::test
