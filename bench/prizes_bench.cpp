/*
 * Times the processing of a day's prizes and the payment of a ticket. Both write, so they run on
 * the program's connection and are rolled back, and each repetition prepares again the state that
 * it needs.
 */
#include "bench.h"
#include "prizes/datos.h"
#include "tickets/datos_pago.h"

namespace quimbara::test {
namespace {

TEST_F(Bench, Prizes) {
  const QDate date = today();
  // On the program's own connection, so that it can be rolled back.
  const auto process = [&] {
    EXPECT_TRUE(sesion().procedimiento("Procesepremios2").with(date).timeout(0).run().succeeded());
  };
  // Read around both measurements, ten timed runs and five preparing ones, so the growth covers
  // them all.
  const double before = residentMegabytes();
  measureRolledBack("process a day's prizes", floors(8), process);
  // The same handler prepares and is timed: the first run's results are in place, within the same
  // savepoint, when the second is measured.
  measureRolledBack("process them again", floors(4), process, process);
  const double growth = residentMegabytes() - before;
  report("memory taken by processing", QString::number(growth, 'f', 1) + " MB", "5 MB", growth < 5);

  measure("list the draws", floors(0.2), [&] { datos::sorteosDelCatalogo(sesion(), date, 1); });
  measureOpening("Form38");
  measureOpening("Form37");
}

TEST_F(Bench, PrizesPayment) {
  // One row whose cells are split at "|" into seller, number and serial, so today must have a
  // ticket in state ACT.
  const QStringList found = value(
                                "SELECT vendedor, nroticket, serial FROM tickets "
                                "WHERE fechaticket = current_date AND estadoticket = 'ACT' LIMIT 1")
                                .split('|');
  const datos::TicketPorPagar ticket{found[0], found[1], found[2]};
  // Today's results are recorded and not processed: the ticket is paid only once its draws are.
  const auto win = [&] {
    // PostgreSQL runs the UPDATE in the WITH clause although the main statement never reads it, so
    // one statement sets the prize and marks the results of the ticket's draws as processed.
    sesion()
        .sentencia(R"(WITH ganador AS (UPDATE tickets SET montopremio = 100
                                      WHERE vendedor = $1 AND nroticket = $2)
                      UPDATE premiar SET procesado = 'S'
                      WHERE (fechapremio, cod_lot) IN (SELECT fechaticket, cod_lot FROM tickdeta
                                                       WHERE vendedor = $1 AND nroticket = $2))")
        .with(ticket.vendedor, ticket.numero)
        .run();
  };
  measureRolledBack(
      "check a ticket", floors(0.05),
      [&] { EXPECT_TRUE(datos::verificarPagoDeTicket(sesion(), ticket).succeeded()); }, win);
  // The 100 matches the prize that win sets. The rollback leaves the ticket unpaid for the next
  // repetition.
  measureRolledBack(
      "pay a ticket", floors(0.05),
      [&] { EXPECT_EQ(datos::registrarPagoDeTicket(sesion(), ticket, 100), 0); }, win);
  measureRolledBack(
      "pay a ticket as a sales point, without the amount", floors(0.05),
      [&] {
        // Calls the database function directly, passing the serial, seller and number but no
        // amount.
        EXPECT_EQ(sesion()
                      .sentencia("SELECT return_value FROM pagaticketnew($1, $2, 'CAJA1', '1', $3)")
                      .with(ticket.serial, ticket.vendedor, ticket.numero)
                      .run()
                      .returnValue,
                  0);
      },
      win);
  measureOpening("pagaticket");
}

}  // namespace
}  // namespace quimbara::test
