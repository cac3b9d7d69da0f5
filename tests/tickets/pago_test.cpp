#include "platform/system/files.h"
#include "platform/text.h"
#include "prizes/prize_house.h"
#include "support/script.h"
#include "tickets/respuestas_pago.h"

namespace quimbara::test {
namespace {

const QString kAsk = "Desea cancelar el ticket?";
const QString kNoSeller = "Debe seleccionar el vendedor del ticket";
const QString kNoSerial = "Debe escribir el serial que aparece en el ticket";
const QString kUnknown = " tiene sorteos sin resultado o sin procesar: su premio aún no se conoce!";
const QString kChanged = " ya no tiene el premio mostrado y no se ha pagado: verifíquelo de nuevo!";

QString verdict(const QString& serial, const QString& ending) {
  return "El Ticket con el serial " + serial + ending;
}

class TicketPaymentTest : public PrizeHouseTest {
 protected:
  // Sells a seller's next ticket and has it win.
  void sellWinner(const QString& seller, const QString& amount = "2", int daysAgo = 0) {
    sell(seller, {"ANI 07 " + amount}, daysAgo);
    sql(QString("INSERT INTO premiar (cod_lot, fechapremio, pri_terminal) "
                "VALUES ('ANI', current_date - %1, '07') ON CONFLICT DO NOTHING;"
                "SELECT procesepremios2(to_char(current_date - %1, 'DD/MM/YYYY'))")
            .arg(daysAgo));
  }
  // Today's first terminal of a lottery, recorded as the result window does; "" withdraws it.
  static QString recording(const QString& lottery, const QString& terminal) {
    return QString(
               "SELECT grabapremios('0', to_char(current_date, 'DD/MM/YYYY'), '', '', '', "
               "'%2', '', '', '', '', '', '', '', '', '', '', '%1')")
        .arg(lottery, terminal);
  }
  void check(const QString& seller, const QString& number, const QString& serial) {
    open("pagaticket").pick("VEND", seller).type("Text2", number).press(Qt::Key_Return);
    desk_.keys(serial).press(Qt::Key_Return);
  }
  QString paid() {
    return value(
        "SELECT vendedor, nroticket, pagado_por, monto_pagado FROM tickets "
        "WHERE pagado = 'S' AND pagado_el IS NOT NULL");
  }

  const Screen desk_{"pagaticket"};
};

TEST_F(TicketPaymentTest, WinnerIsShownAndPaidOnlyAfterYes) {
  sellWinner("VA001", "0.02", 5);  // its last day, and a prize below 1
  answer(ui::Answer::No);
  check("VA001", " 1 ", "sva0011");
  EXPECT_EQ(desk_.text("Fecha_venta"), dateText(today().addDays(-5)));
  EXPECT_EQ(desk_.text("Hora_venta"), "10:00:00");
  EXPECT_EQ(desk_.text("Estado_ticket"), "Activo");
  EXPECT_EQ(paid(), "");

  desk_.click("Eliminar");
  EXPECT_THAT(
      messages(),
      ElementsAre(kAsk, kAsk, verdict("sva0011", " se ha registrado como cancelado con exito!")));
  EXPECT_EQ(paid(), "VA001|0000000001|ADMIN|0,5");
  EXPECT_EQ(desk_.text("TOTal_TICKET1"), "0,5");
  EXPECT_EQ(desk_.text("Text1") + desk_.text("Text2"), "");
  EXPECT_EQ(desk_.focused(), "Text2");
  EXPECT_THAT(discrepancies(), IsEmpty());
}

TEST_F(TicketPaymentTest, RefusalsComeInTheirOrderAndPayNothing) {
  for (int ticket = 1; ticket <= 3; ++ticket) sellWinner("VA001", "2", 6);
  sell("VA001", {"ANI 08 2"}, 6);
  sql("SELECT procesepremios2(to_char(current_date - 6, 'DD/MM/YYYY'))");  // it has seen the loser
  sellWinner("VB002", "2", 3);
  // A paid ticket cannot be voided; one voided and then marked paid still comes first as voided.
  sql("SELECT muestra.anular('VA001', '0000000001');"
      "UPDATE tickets SET pagado = 'S' WHERE vendedor = 'VA001' AND nroticket < '0000000003'");
  const QList<std::array<QString, 4>> cases{{"VA001", "1", "SVA0011", " ha sido anulado!"},
                                            {"VA001", "2", "SVA0012", " ya ha sido cancelado!"},
                                            {"VA001", "3", "SVA0013", " esta caducado!"},
                                            {"VA001", "4", "SVA0014", " no esta premiado!"},
                                            {"VB002", "1", "SVB0021", " esta caducado!"},
                                            {"VA001", "3", "SVA0012", " no existe!"},
                                            {"VB002", "1", "SVA0011", " no existe!"},
                                            {"VA001", "00000000031", "SVA0013", " no existe!"}};
  for (const auto& [seller, number, serial, ending] : cases) {
    check(seller, number, serial);
    EXPECT_THAT(messages(), ElementsAre(verdict(serial, ending)));
    EXPECT_NE(
        value(QString("SELECT return_value FROM pagaticketnew('%1', '%2', 'ADMIN', '1', '%3')")
                  .arg(serial, seller, number)),
        "0");
  }
  EXPECT_EQ(paid(), "");
}

TEST_F(TicketPaymentTest, MissingFieldsAreAskedForInTurn) {
  option("XPButton18");
  desk_.click("Eliminar").focus("Text1").keys("S");
  EXPECT_THAT(messages(), ElementsAre(kNoSeller, kNoSeller));
  EXPECT_EQ(desk_.focused(), "VEND");
  EXPECT_EQ(desk_.text("Text1"), "S");

  desk_.pick("VEND", "VA001 - Ana").focus("Text1").press(Qt::Key_Return).click("Eliminar");
  desk_.press(Qt::Key_Return);
  EXPECT_EQ(desk_.focused(), "Text2");
  desk_.type("Text1", "").click("Eliminar");
  EXPECT_THAT(messages(), ElementsAre("Debe escribir el Nro. del ticket",
                                      "Debe escribir el serial que aparece en el ticket"));
}

TEST_F(TicketPaymentTest, TwoDesksPayingAtOncePayOnce) {
  sellWinner("VA001");
  const QString payment =
      "SELECT return_value FROM pagaticketnew('SVA0011', 'VA001', '%1', '1', '1')";
  std::future<QString> second;
  whileUncommitted(payment.arg("UNO"), [&](auto&) {
    second = elsewhere(payment.arg("DOS"));
    EXPECT_TRUE(waitsForALock(second));
  });
  EXPECT_EQ(second.get(), "6");
  EXPECT_EQ(paid(), "VA001|0000000001|UNO|50");
  EXPECT_EQ(value("SELECT operador FROM bitacora WHERE accion = 'PAGAR'"), "UNO");
}

TEST_F(TicketPaymentTest, PaymentThatWasNotRegisteredIsNeverSilent) {
  sellWinner("VA001");
  // A server that shows the ticket, and answers its payment with the number of the serial.
  sql(R"(ALTER FUNCTION pagaticketnew RENAME TO de_verdad;
         CREATE FUNCTION pagaticketnew(s text, v text, u text, modo text, n text,
                                       monto numeric DEFAULT NULL,
                                       OUT return_value integer, OUT filas refcursor)
         LANGUAGE sql AS $$
           SELECT CASE modo WHEN '1' THEN s::integer ELSE 0 END, filas
           FROM de_verdad('SVA0011', v, u, '0', n) $$)");
  check("VA001", "1", "6");
  check("VA001", "1", "55");
  check("VA001", "1", "1");
  EXPECT_THAT(messages(),
              ElementsAre(kAsk, verdict("6", " ya ha sido cancelado!"), kAsk,
                          verdict("55", " ya fue registrado como pagado!"), kAsk, kProblema));
  EXPECT_EQ(desk_.text("Text1"), "1");
}

TEST_F(TicketPaymentTest, ProcedurePaysOnlyAProcessedPrizeOfTheAmountShown) {
  sell("VA001", {"ANI 07 2", "NUM 12 1"});
  sell("VA001", {"ANI 07 1"});
  sell("VA001", {"ANI 07 1"});
  sql("SELECT muestra.anular('VA001', '0000000002');"
      "UPDATE tickets SET serial = '' WHERE nroticket = '0000000003';" +
      recording("ANI", "07") + ";" + recording("NUM", "99") + ";" + processing());
  const QString first = "'SVA0011', 'VA001', 'ADMIN', ";
  // What changes in the books, if anything, and then a call and its answer.
  const QList<std::array<QString, 3>> steps{
      {"", first + "'0', '1'", "0"},
      {"", "' ', 'VA001', 'ADMIN', '1', '3'", "8"},  // printed without a serial
      {"", "'', 'VA001', 'ADMIN', '1', '3'", "8"},
      {recording("ANI", "08"), first + "'1', '1'", "4"},  // as a sales point, without the amount
      {"", "'SVA0012', 'VA001', 'ADMIN', '0', '2'", "9"},
      {recording("ANI", ""), first + "'0', '1'", "4"},  // withdrawn, and the prize still there
      {processing(), first + "'0', '1'", "4"},          // and now a draw with no result
      {recording("ANI", "08") + ";" + processing(), first + "'0', '1'", "3"},
      {recording("NUM", "12"), first + "'0', '1'", "4"},  // no prize yet, and one coming
      {processing("'ANI'"), first + "'0', '1'", "4"},
      {processing(), first + "'1', '1', 50", "5"},  // the desk showed 50 and it is 60 now
      {"", first + "'1', '1', 60.000", "0"},
      {recording("ANI", "07"), first + "'1', '1', 60", "6"}};
  for (const auto& [change, call, answer] : steps) {
    if (!change.isEmpty()) sql(change);
    EXPECT_EQ(value("SELECT return_value FROM pagaticketnew(" + call + ")"), answer)
        << change.toStdString() << " then " << call.toStdString();
  }
  EXPECT_EQ(paid(), "VA001|0000000001|ADMIN|60");
}

TEST_F(TicketPaymentTest, DeskPaysOnlyAProcessedPrizeAndOnlyTheOneItShowed) {
  sell("VA001", {"ANI 07 2", "ANI 08 1"});
  sql(recording("ANI", "07") + ";" + processing() + ";" + recording("ANI", "08"));
  check("VA001", "1", "SVA0011");
  EXPECT_THAT(messages(), ElementsAre(verdict("SVA0011", kUnknown)));

  sql(processing());
  answer(ui::Answer::Yes, [this] { sql(recording("ANI", "07") + ";" + processing()); });
  check("VA001", "1", "SVA0011");
  EXPECT_EQ(desk_.text("TOTal_TICKET1"), "25");
  EXPECT_THAT(messages(), ElementsAre(kAsk, verdict("SVA0011", kChanged)));
  EXPECT_EQ(paid(), "");

  check("VA001", "1", "SVA0011");
  EXPECT_EQ(desk_.text("TOTal_TICKET1"), "50");
  EXPECT_THAT(messages(),
              ElementsAre(kAsk, verdict("SVA0011", " se ha registrado como cancelado con exito!")));
  EXPECT_EQ(paid(), "VA001|0000000001|ADMIN|50");
}

// A ticket is paid once, so not before the last of its draws is processed: paid on the first, the
// prizes of its other lines could never be. A ticket of tomorrow waits for tomorrow's draw.
TEST_F(TicketPaymentTest, DeskPaysATicketOnceEveryDrawOfItIsProcessed) {
  sell("VA001", {"ANI 07 2", "NUM 12 1", "PAR 05 1"});
  sell("VA001", {"NUM 12 1"}, -1);
  const QString paid = " se ha registrado como cancelado con exito!";
  const QString again = " ya ha sido cancelado!";
  const struct {
    QString change;
    QString first, second;  // how each ticket ends at the desk
  } steps[] = {
      // ANI processed and winning, NUM recorded and not processed, PAR open
      {recording("ANI", "07") + ";" + processing("'ANI'") + ";" + recording("NUM", "12"), kUnknown,
       kUnknown},
      {processing(), kUnknown, kUnknown},  // PAR alone open
      {recording("PAR", "05"), kUnknown, kUnknown},
      {processing(), paid, kUnknown},
      {"INSERT INTO premiar (cod_lot, fechapremio, pri_terminal) "
       "VALUES ('NUM', current_date + 1, '12');"
       "SELECT procesepremios2(to_char(current_date + 1, 'DD/MM/YYYY'))",
       again, paid},
  };
  for (const auto& [change, first, second] : steps) {
    sql(change);
    for (const auto& [ticket, ending] : {std::pair{1, first}, {2, second}}) {
      const QString serial = QString("SVA001%1").arg(ticket);
      check("VA001", QString::number(ticket), serial);
      QStringList shown{verdict(serial, ending)};
      if (ending == paid) shown.prepend(kAsk);
      EXPECT_EQ(messages(), shown) << change.toStdString() << " then ticket " << ticket;
    }
  }
  EXPECT_EQ(
      value("SELECT string_agg(nroticket || ' ' || trim_scale(monto), ', ' ORDER BY 1) FROM pagos"),
      "0000000001 123, 0000000002 60");
}

// The database lists the payment's answers; the desk's codes and the sales points' contract follow
// that list.
TEST_F(TicketPaymentTest, TheAnswersAreTheDatabasesList) {
  for (const FinalDePago& final : kFinalesDePago) {
    if (final.clave == nullptr) continue;
    EXPECT_EQ(value(QString("SELECT respuesta_de_pago('%1')").arg(final.clave)),
              QString::number(final.veredicto))
        << final.clave;
  }
  EXPECT_THROW(sql("SELECT respuesta_de_pago('pagado ')"), Error);

  const QString contract = sys::readText(inSource("docs/sales-points.md"));
  const QString answers = contract.section("### The payment's answers", 1).section("\n## ", 0, 0);
  QStringList documented;
  static const QRegularExpression row(R"(^\| (\d+) \| (.+) \|$)",
                                      QRegularExpression::MultilineOption);
  for (const QRegularExpressionMatch& found : row.globalMatch(answers)) {
    documented << found.captured(1) + "|" + found.captured(2);
  }
  EXPECT_EQ(documented, sql("SELECT respuesta, significado FROM respuestas_de_pago() ORDER BY 1"));
}

// A payment pays only in read committed: on a server that begins every transaction in another
// isolation, the desk pays nothing and says why.
// A payment judges the results as committed, and refuses any other isolation; the program's own
// connection asks for read committed, so the desk of a server that starts transactions otherwise
// still pays.
TEST_F(TicketPaymentTest, DeskPaysOnAServerThatStartsTransactionsInAnotherIsolation) {
  sellWinner("VA001");
  sql("ALTER DATABASE " + database() + " SET default_transaction_isolation = 'repeatable read'");
  logIn();
  check("VA001", "1", "SVA0011");
  EXPECT_THAT(messages(),
              ElementsAre(kAsk, verdict("SVA0011", " se ha registrado como cancelado con exito!")));
  EXPECT_NE(paid(), "");
}

TEST_F(TicketPaymentTest, BlankSerialIsAskedForAndPaysNothing) {
  sellWinner("VA001");
  sql("UPDATE tickets SET serial = ''");
  check("VA001", "1", " ");
  desk_.click("Eliminar");
  EXPECT_THAT(messages(), ElementsAre(kNoSerial, kNoSerial));
  EXPECT_EQ(desk_.focused(), "Text1");
  EXPECT_EQ(paid(), "");
}

TEST_F(Gallery, TicketPayment) {
  const QStringList ticket = value(
                                 "SELECT vendedor, nroticket, serial FROM tickets "
                                 "WHERE premiado = 'S' AND pagado = 'N' "
                                 "ORDER BY fechaticket DESC, 1, 2 LIMIT 1")
                                 .split('|');
  answer(ui::Answer::No);
  const Screen desk = open("pagaticket").photograph("empty").pick("VEND", ticket[0]);
  desk.type("Text2", ticket[1]).type("Text1", ticket[2]).click("Eliminar").photograph();
  EXPECT_THAT(messages(), ElementsAre(kAsk));
}

}  // namespace
}  // namespace quimbara::test
