#include <atomic>

#include "prizes/prize_house.h"

namespace quimbara::test {
namespace {

const QString kAsk = "Desea procesar resultados?";
const QString kAskAll = "Desea procesar todas las loterias de la fecha seleccionada?";
const QString kProcessed = "Premios procesados con exito!";

class PrizeProcessingTest : public PrizeHouseTest {
 protected:
  QStringList tickets() {
    return sql("SELECT montopremio, premiado FROM tickets ORDER BY vendedor, nroticket");
  }
  void drawTerminal(const QString& lottery, const QString& terminal) {
    draw(lottery, "pri_terminal", "'" + terminal + "'");
  }

  const Screen window_{"Form37"};
};

TEST_F(PrizeProcessingTest, EachKindOfLineWinsItsHandComputedPrize) {
  // The prize on the lotteries' terms, which also hold for a seller with zeros, and on VB002's.
  const QList<std::tuple<QString, QString, QString>> cases{
      {"NUM 105 2", "1200", "1300"},
      {"NUM 222 2", "300", "220"},  // second and third; VB002 has no third factor
      {"NUM 05 2", "126", "130"},   // first and third
      {"NUM 22 2", "14", "0"},      // VB002's own second factor is 0
      {"NUM 5 2.5", "15", "20"},
      {"NUM 005 2", "0", "0"},
      {"NUM 50 2", "0", "0"},
      {"NUM 0 2", "0", "0"},
      {"ESP 348 2 ZO 02", "12000", "13000"},
      {"ESP 48 2 ZO 02", "1220", "1220"},
      {"ESP 348 2 ZO 05", "0", "0"},
      {"ESP 348 2 CO 02", "0", "0"},
      {"ESP 777 2 ZO 02", "0", "0"},  // special and normal numbers do not mix
      {"ESP 348 2", "0", "0"},
      {"ESP 777 2", "1000", "1000"},
      {"ANI 07 2", "50", "60"},
      {"ANI 007 2", "0", "0"},
      {"ANI 7 2", "0", "0"},
      {"PAR 0311 2", "1400", "1600"},
      {"PAR 1103 2", "0", "0"},
      {"PAR 03 2", "24", "28"},
      {"PAR 11 0.001", "0,012", "0,014"},
      {"PAR 07 2", "0", "0"}};
  QStringList lines;
  QStringList expected;
  for (const auto& [line, general, own] : cases) {
    lines << line;
    expected << general + '|' + own + '|' + general;
  }
  for (const char* seller : {"VA001", "VB002", "VC003"}) sell(seller, lines);
  draw("NUM",
       "pri_triple, seg_triple, ter_triple, pri_terminal, seg_terminal, ter_terminal, prem_digito",
       "'105', '222', '222', '05', '22', '05', '5'");
  draw("ESP", "pri_triple, triple_especial, terminal_especial, especial, jugada",
       "'777', '348', '48', 'ZO', '02'");
  draw("ANI", "pri_triple, pri_terminal, premio_simple", "'007', '07', '07'");
  draw("PAR", "premio_para, premio_parb", "'03', '11'");

  EXPECT_EQ(value(processing()), "0");
  EXPECT_EQ(sql(R"(SELECT a.montopremio, b.montopremio, c.montopremio
                   FROM tickdeta a, tickdeta b, tickdeta c, (SELECT count(*) / 3 FROM tickdeta) n (n)
                   WHERE a.linea = b.linea - n AND a.linea = c.linea - 2 * n ORDER BY a.linea)"),
            expected);
  EXPECT_THAT(tickets(), ElementsAre("17349,012|S", "18578,014|S", "17349,012|S"));
  EXPECT_THAT(discrepancies(), IsEmpty());
}

TEST_F(PrizeProcessingTest, TwinAnimalsPayOnceAndAPrizeRoundsToThreeDecimals) {
  sql("UPDATE loterias SET sencillo_par = 12.5");
  draw("PAR", "premio_para, premio_parb", "'03', '03'");
  sell("VA001", {"PAR 03 0.333"});
  sql(processing());
  EXPECT_THAT(tickets(), ElementsAre("4,163|S"));
}

TEST_F(PrizeProcessingTest, LesserPrizesWinOnTheirOwn) {
  draw("NUM", "seg_triple, ter_triple, seg_terminal, ter_terminal", "'222', '333', '44', '55'");
  sell("VA001", {"NUM 222 1", "NUM 333 1", "NUM 44 1", "NUM 55 1"});
  sql(processing());
  EXPECT_THAT(tickets(), ElementsAre("160|S"));
}

TEST_F(PrizeProcessingTest, OnlyWhatIsWrongInTheChosenLotteriesAndDateIsWritten) {
  sell("VA001", {"NUM 12 1", "ANI 12 1"});
  sell("VA001", {"NUM 12 1"}, 1);
  sql("SELECT muestra.anular('VA001', '" + sell("VA001", {"NUM 12 1"}) + "')");
  drawTerminal("NUM", "12");
  drawTerminal("ANI", "12");

  sql(processing("'numXXX'"));
  EXPECT_THAT(tickets(), ElementsAre("60|S", "0|N", "0|N"));
  EXPECT_THAT(sql("SELECT cod_lot FROM premiar WHERE procesado = 'S'"), ElementsAre("NUM"));
  sql(processing("'ANI'"));
  EXPECT_THAT(tickets(), ElementsAre("85|S", "0|N", "0|N"));

  const QString versions = "SELECT xmin FROM tickets UNION ALL SELECT xmin FROM tickdeta";
  const QStringList before = sql(versions);
  EXPECT_EQ(value(processing()), "0");
  EXPECT_EQ(sql(versions), before);

  sql("UPDATE tickets SET montopremio = 9, premiado = 'N' WHERE fechaticket = current_date");
  sql(processing());
  EXPECT_THAT(tickets(), ElementsAre("85|S", "0|N", "0|N"));
  EXPECT_THAT(discrepancies(), IsEmpty());
}

TEST_F(PrizeProcessingTest, ChecksFindALateLineAndATicketPaidAtASalesPointBeforeAWithdrawal) {
  sell("VA001", {"NUM 12 1"});
  drawTerminal("NUM", "12");
  sql(processing() + "; UPDATE tickets SET pagado = 'S'");
  sell("VA001", {"NUM 12 2"});
  EXPECT_THAT(discrepancies(),
              ElementsAre(Has("lines_after_closing"), Has("processed_draws_match_rule")));

  sql("DELETE FROM premiar;" + processing());
  EXPECT_THAT(sql("SELECT montopremio, pagado, monto_pagado FROM tickets ORDER BY nroticket"),
              ElementsAre("0|S|60", "0|N|NULL"));
  EXPECT_THAT(discrepancies(), ElementsAre(Has("paid_tickets_match_prizes")));
}

// A prize too large for the books stops no other seller's: that line, or every line of that
// ticket, is booked as no prize, and the checks list them. The ticket books the sum of its lines,
// and so does the seller's summary.
TEST_F(PrizeProcessingTest, APrizeTooLargeToStoreLeavesTheRestBooked) {
  sell("VA001", {"NUM 12 10"});
  sell("VB002", {"NUM 12 100000000000000"});
  sell("VC003", {"NUM 12 10000000000000", "NUM 12 10000000000000"});
  drawTerminal("NUM", "12");
  for (int run = 1; run <= 2; ++run) {
    EXPECT_EQ(value(processing()), "0");
    EXPECT_THAT(tickets(), ElementsAre("600|S", "0|N", "0|N"));
    EXPECT_THAT(sql("SELECT montopremio FROM tickdeta ORDER BY linea"),
                ElementsAre("600", "0", "0", "0"));
  }
  EXPECT_THAT(sql("SELECT premios FROM resumen_diario ORDER BY vendedor"),
              ElementsAre("600", "0", "0"));
  EXPECT_THAT(discrepancies(), ElementsAre(Has("prizes_too_large: VB002|0000000001|2|"),
                                           Has("prizes_too_large: VC003|0000000001|3|"),
                                           Has("prizes_too_large: VC003|0000000001|4|"),
                                           Has("processed_draws_match_rule")));
}

// A ticket's lines book their prizes together, whichever of its lotteries is processed: a result
// of ANI takes NUM's prize off the ticket's line, and a correction of it gives the prize back. A
// line that keeps the prize of a result since corrected is booked anew with the others, under the
// results as they stand, when they would not fit beside it. VC003 wins 60 on NUM's terminal and 25
// on ANI's.
TEST_F(PrizeProcessingTest, ATicketsLinesBookTheirPrizesTogether) {
  sell("VC003", {"NUM 12 9000000000000", "ANI 12 20000000000000", "NUM 13 1"});
  const struct {
    QString lottery, terminal;
    bool processed;
    QStringList lines;
    QString ticket;
  } steps[] = {
      {"NUM", "12", true, {"540000000000000", "0", "0"}, "540000000000000|S"},
      {"ANI", "12", true, {"0", "0", "0"}, "0|N"},
      {"NUM", "12", true, {"0", "0", "0"}, "0|N"},
      {"ANI", "13", true, {"540000000000000", "0", "0"}, "540000000000000|S"},
      {"NUM", "13", false, {"540000000000000", "0", "0"}, "540000000000000|S"},
      {"ANI", "12", true, {"0", "500000000000000", "60"}, "500000000000060|S"},
  };
  for (const auto& [lottery, terminal, processed, lines, ticket] : steps) {
    const std::string what = (lottery + " " + terminal).toStdString();
    drawTerminal(lottery, terminal);
    if (processed) {
      EXPECT_EQ(value(processing("'" + lottery + "'")), "0") << what;
    }
    EXPECT_EQ(sql("SELECT montopremio FROM tickdeta ORDER BY linea"), lines) << what;
    EXPECT_THAT(tickets(), ElementsAre(ticket)) << what;
    EXPECT_EQ(value("SELECT premios FROM resumen_diario"), ticket.section('|', 0, 0)) << what;
    // The line-up's account of the day: sales, less commission and the ticket's prize.
    EXPECT_EQ(value(R"(SELECT cuenta = (SELECT sum(monto - comision) - max(t.montopremio)
                                        FROM tickdeta, tickets t)
                       FROM dsplup22(to_char(current_date, 'DD/MM/YYYY')) WHERE codven = 'VC003')"),
              "t")
        << what;
  }
  EXPECT_THAT(discrepancies(), IsEmpty());
}

// A seller's summary books the prizes of all his tickets of the date together, as a ticket books
// its lines': when they could not be stored together, none of his lines of the date books a
// prize, whichever lottery is processed, and the checks list them; another seller's are booked.
// VA001 wins 4,2·10¹⁴ on NUM's terminal and 6·10¹⁴ on ANI's, each on a ticket of its own, and
// VB002 650.
TEST_F(PrizeProcessingTest, ASellersPrizesOfTheDateAreBookedTogether) {
  sell("VA001", {"NUM 12 7000000000000"});
  sell("VA001", {"ANI 12 24000000000000"});
  sell("VB002", {"NUM 12 10"});
  const QStringList tooLarge{"prizes_too_large: VA001|0000000001|1|",
                             "prizes_too_large: VA001|0000000002|2|"};
  const struct {
    QString lottery, terminal;
    QStringList tickets;
    bool listed;
  } steps[] = {
      {"NUM", "12", {"420000000000000|S", "0|N", "650|S"}, false},
      {"ANI", "12", {"0|N", "0|N", "650|S"}, true},
      {"ANI", "12", {"0|N", "0|N", "650|S"}, true},
      {"NUM", "12", {"0|N", "0|N", "650|S"}, true},
      {"ANI", "13", {"420000000000000|S", "0|N", "650|S"}, false},
  };
  for (const auto& [lottery, terminal, booked, listed] : steps) {
    const std::string what = (lottery + " " + terminal).toStdString();
    drawTerminal(lottery, terminal);
    EXPECT_EQ(value(processing("'" + lottery + "'")), "0") << what;
    EXPECT_EQ(tickets(), booked) << what;
    // Each ticket has one line, which books what its ticket does.
    EXPECT_EQ(sql("SELECT montopremio, premiadonum FROM tickdeta ORDER BY linea"), booked) << what;
    EXPECT_EQ(sql("SELECT premios FROM resumen_diario ORDER BY vendedor"),
              sql("SELECT sum(montopremio) FROM tickets GROUP BY vendedor ORDER BY vendedor"))
        << what;
    EXPECT_EQ(value(R"(SELECT cuenta = (SELECT sum(monto - comision) - sum(montopremio)
                                        FROM tickdeta WHERE vendedor = 'VA001')
                       FROM dsplup22(to_char(current_date, 'DD/MM/YYYY')) WHERE codven = 'VA001')"),
              "t")
        << what;
    QStringList found;
    for (const QString& row : discrepancies()) {
      if (row.startsWith("prizes_too_large")) found << row.section('|', 0, 2) + "|";
    }
    EXPECT_EQ(found, listed ? tooLarge : QStringList{}) << what;
  }
}

TEST_F(PrizeProcessingTest, TicketVoidedWhileProcessingWaitsForItWinsNothing) {
  sell("VA001", {"NUM 12 1"});
  sell("VB002", {"NUM 12 1"});
  drawTerminal("NUM", "12");
  std::future<QString> job;
  whileUncommitted("SELECT FROM tickets WHERE vendedor = 'VB002' FOR UPDATE", [&](auto& point) {
    job = elsewhere(processing());
    EXPECT_TRUE(waitsForALock(job));
    run(point, "SELECT muestra.anular('VB002', '0000000001')");  // needs the lines and the summary
  });
  EXPECT_EQ(job.get(), "0");
  EXPECT_THAT(tickets(), ElementsAre("60|S", "0|N"));
  EXPECT_THAT(discrepancies(), IsEmpty());
}

TEST_F(PrizeProcessingTest, ResultEnteredDuringProcessingIsNotMarkedProcessed) {
  sell("VA001", {"NUM 12 1"});
  std::future<QString> entry;
  whileUncommitted(processing(), [&](auto&) {
    entry = elsewhere(
        "SELECT grabapremios('0', to_char(current_date, 'DD/MM/YYYY'), '', '', '', '12', '', '', "
        "'', '', '', '', '', '', '', '', 'NUM')");
    EXPECT_TRUE(waitsForALock(entry));
  });
  EXPECT_EQ(entry.get(), "0");
  EXPECT_EQ(value("SELECT procesado FROM premiar"), "N");
}

TEST_F(PrizeProcessingTest, SalesPointsKeepSellingAndVoidingWhilePrizesAreProcessed) {
  constexpr int kTickets = 60;
  std::atomic<int> selling = 3;
  std::vector<std::future<void>> points;
  for (const QString seller : {"VC003", "VB002", "VA001"}) {
    points.push_back(elsewhere([seller, &selling](db::Connection& point) {
      const auto done = qScopeGuard([&] { --selling; });
      for (int ticket = 1; ticket <= kTickets; ++ticket) {
        run(point, "SELECT muestra.vender('" + seller + "', '{NUM 12 1, NUM 13 1}')");
        if (ticket % 3 != 0) continue;
        run(point, QString("SELECT muestra.anular('%1', lpad('%2', 10, '0'))")
                       .arg(seller, QString::number(ticket - 1)));
      }
    }));
  }
  // Each round changes the result, so that it has every line to write.
  for (int round = 0; selling > 0; ++round) {
    drawTerminal("NUM", round % 2 ? "12" : "13");
    sql(processing());
  }
  for (auto& point : points) point.get();

  drawTerminal("NUM", "12");
  sql(processing());
  EXPECT_THAT(sql("SELECT lineas, ventas, premios FROM resumen_diario ORDER BY vendedor"),
              ElementsAre("80|80|2400", "80|80|2600", "80|80|2400"));
  // These sales go on after the draw's first result, which only the back office may do, and the
  // checks list them for it.
  QStringList others = discrepancies();
  others.removeIf([](const QString& row) { return row.startsWith("lines_after_closing: "); });
  EXPECT_THAT(others, IsEmpty());
}

TEST_F(PrizeProcessingTest, WindowAsksSendsTheTickedLotteriesAndReportsTheAnswer) {
  sell("VA001", {"NUM 12 1", "ANI 12 1", "ESP 12 1"});
  for (const char* lottery : {"NUM", "ANI", "ESP"}) drawTerminal(lottery, "12");
  option("XPButton11");
  for (const auto reply : {ui::Answer::No, ui::Answer::Yes, ui::Answer::No}) answer(reply);
  window_.click("Command1").click("Command1");
  EXPECT_THAT(messages(), ElementsAre(kAsk, kAsk, kAskAll));
  EXPECT_THAT(tickets(), ElementsAre("0|N"));

  window_.tick("LALOTERIA", "NUM - Números").tick("LALOTERIA", "ANI");
  stopServing();
  window_.click("Command1");
  EXPECT_EQ(messages(), QStringList{kAsk} + kNoServerMessages);
  resumeServing();
  window_.click("Command1");
  EXPECT_THAT(messages(), ElementsAre(kAsk, kProcessed));
  EXPECT_THAT(tickets(), ElementsAre("85|S"));
  EXPECT_EQ(value("SELECT operador, accion FROM bitacora"), "ADMIN|PROCESAR");

  open("Form37").setDate("DTPicker1", today().addDays(-1)).click("Command1");
  EXPECT_THAT(messages(), ElementsAre(kAsk, kAskAll, "No hay jugadas que procesar!"));
  EXPECT_FALSE(window_.isOpen());
}

TEST_F(PrizeProcessingTest, FromResultToPaymentAndThroughACorrection) {
  const QString first = sell("VA001", {"NUM 357 2", "NUM 57 10", "NUM 11 5"});
  sell("VB002", {"NUM 58 10"});
  const auto enterAndProcess = [&](const QString& triple) {
    open("Form38").click("Option1").select(2).click("Command1");
    Screen("Form17").type("Text2", triple).press(Qt::Key_Return);
    Screen("Form38").click("XPButton11");
    window_.click("Command1");
    EXPECT_THAT(messages(), ElementsAre(kAsk, kAskAll, kProcessed));
  };
  enterAndProcess("357");

  const Screen desk = open("pagaticket").pick("VEND", "VA001");
  desk.type("Text2", first).type("Text1", "SVA0011").click("Eliminar");
  EXPECT_EQ(desk.text("TOTal_TICKET1"), "1800");
  desk.type("Text2", first).type("Text1", "SVA0011").click("Eliminar");
  EXPECT_THAT(messages(), ElementsAre("Desea cancelar el ticket?", Has("cancelado con exito!"),
                                      Has("ya ha sido cancelado!")));
  EXPECT_THAT(discrepancies(), IsEmpty());

  enterAndProcess("358");
  EXPECT_THAT(sql("SELECT montopremio, premiadonum FROM tickdeta ORDER BY linea"),
              ElementsAre("0|N", "0|N", "0|N", "650|S"));
  EXPECT_THAT(
      sql("SELECT montopremio, premiado, pagado, monto_pagado FROM tickets ORDER BY vendedor"),
      ElementsAre("0|N|S|1800", "650|S|N|NULL"));
  EXPECT_THAT(sql("SELECT neto FROM resumen_diario ORDER BY vendedor"),
              ElementsAre("15,5", "-641"));
  EXPECT_THAT(discrepancies(), ElementsAre(Has("paid_tickets_match_prizes: VA001|" + first)));
}

}  // namespace
}  // namespace quimbara::test
