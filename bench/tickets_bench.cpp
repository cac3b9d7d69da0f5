/*
 * Times the text viewer on pages of different sizes, then the ticket queries and windows. The
 * viewer loads a page in steps driven by a timer, so its first screen, its complete loading and
 * its longest pause are measured apart.
 */
#include <QElapsedTimer>
#include <QTimer>

#include "bench.h"
#include "output/datos_ticket.h"
#include "output/paginas_tickets.h"
#include "output/ventana_texto.h"
#include "tickets/caducados.h"
#include "tickets/datos.h"

namespace quimbara::test {
namespace {

// Builds rows in memory, numbered from 0, so that no query enters the viewer's figures.
db::Recordset ticketRows(int count) {
  db::Recordset rows({"ticket", "usuario", "fecha", "hora", "venta", "premio"});
  for (int n = 0; n < count; ++n) {
    rows.append(
        {completarTicket(QString::number(n)), "CAJA1", QDate(2020, 1, 1), "10:00:00", n, 0});
  }
  return rows;
}

// Runs the program until the viewer has its whole page; gives the longest time without a pause.
qint64 finishLoading() {
  // Form15 must be open already. Its timer stays active while there is more to load, and the loop
  // ends when it stops.
  const auto* loading = Screen("Form15").window().findChild<QTimer*>("carga");
  qint64 longest = 0;
  QElapsedTimer clock;
  // restart() gives the milliseconds since the last call and begins again, so each figure is one
  // pass of the event loop: passes of 5, 40 and 8 give 40.
  for (clock.start(); loading->isActive(); longest = std::max(longest, clock.restart())) {
    QCoreApplication::processEvents();
  }
  return longest;
}

TEST_F(Bench, ReportOutput) {
  const auto publish = [this](const db::Recordset& rows) {
    Visor::publicar(sesion(), [&] { return html::reportecaducados(rows, {}); });
  };
  const db::Recordset medium = ticketRows(2000);
  const db::Recordset huge = ticketRows(50000);
  measure("show all of a page of 2,000 rows", milliseconds(1000), [&] {
    publish(medium);
    finishLoading();
  });
  // Stops at the first painting, without waiting for the rest of the page.
  measure("first screen of a page of 50,000 rows", milliseconds(250), [&] {
    publish(huge);
    Screen("Form15").window().repaint();
  });
  // Continues the load that the last repetition above left under way, so it must come before
  // anything closes the viewer.
  const qint64 stall = finishLoading();
  report("longest stall while the rest arrives", QString("%1 ms").arg(stall), "100 ms",
         stall < 100);
  QElapsedTimer clock;
  clock.start();
  Screen("Form15").window().resize(900, 600);
  // Lets the events of the resize be handled before the window closes, so that their cost is
  // counted.
  settle();
  Screen("Form15").close();
  report("resize and close it", QString("%1 ms").arg(clock.elapsed()), "1000 ms",
         clock.elapsed() < 1000);
  const QStringList lines(10000, "Agencia\t12.500\t\t1.875\t\t6.000\t\t4.625");
  measureOpening("Form24", [&] { VentanaTexto::mostrar(sesion(), lines); });
}

TEST_F(Bench, Tickets) {
  const QDate date = today();
  // Splits one of today's tickets into seller, at index 0, and number, at index 1, which the
  // queries below take.
  const QStringList ticket =
      value("SELECT vendedor, nroticket FROM tickets WHERE fechaticket = current_date LIMIT 1")
          .split('|');
  const QStringList sellers = sql("SELECT codvendedor FROM vendedor");
  measure("premiappal", floors(0.2), [&] { datos::premiappal(sesion(), date); });
  measure("listar_ticketsv", floors(0.05),
          [&] { datos::listar_ticketsv(sesion(), ticket[1], date); });
  measure("xmuestraTICKET", floors(0.05),
          [&] { datos::xmuestraTICKET(sesion(), date, ticket[0], ticket[1]); });
  for (const QString mode : {"0", "1"}) {
    measure("rpttckc mode " + mode + ", every seller, a month", floors(2),
            [&] { datos::rpttckc(sesion(), date.addDays(-30), date, sellers, mode); });
  }
  measure("hcaduca, a year", floors(0.2),
          [&] { datos::hcaduca(sesion(), "0", date.addDays(-365), date, ticket[0]); });
  for (const char* window : {"Form55", "RPTTCKCADUCO", "caducados"}) measureOpening(window);
}

}  // namespace
}  // namespace quimbara::test
