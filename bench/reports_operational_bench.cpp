/*
 * Times the operational reports' queries, the writing of a large page and the opening of four
 * windows.
 */
#include "bench.h"
#include "output/datos_ticket.h"
#include "output/paginas_operativas.h"
#include "platform/system/files.h"
#include "reports/operational/datos.h"

namespace quimbara::test {
namespace {

TEST_F(Bench, OperationalReports) {
  const QDate day = today();
  // In the first months of a year, most of the house's sales lie in the one before.
  const QString year = QString::number(day.addMonths(-6).year());
  measure("devuelvegraficar, a year", floors(4),
          [&] { datos::resumenPorMeses(sesion(), year, "", "", "123456789ABC"); });
  // Deleting today's results leaves its sales without any, and the rollback restores them. The
  // check for rows keeps an empty report from passing as a fast one.
  measureRolledBack(
      "Rpt_lot_no_premiadas, a day without any result", floors(6),
      [&] { EXPECT_FALSE(datos::ventasSinResultado(sesion(), day, day, "").isEmpty()); },
      [&] { sesion().sentencia("DELETE FROM premiar WHERE fechapremio = current_date").run(); });
  measure("rpttaquillatotales, a month", floors(2),
          [&] { datos::totalesPorPuntoDeVenta(sesion(), day.addDays(-30), day, ""); });
  measure("rptptovta, one seller", floors(0.1),
          [&] { datos::ticketsDePuntoDeVenta(sesion(), day, day, "00500", "0"); });

  const db::Recordset tickets =
      datos::ticketsDePuntoDeVenta(sesion(), day.addDays(-5), day.addDays(-1), "", "0");
  // The next row's name and limit suppose this size, so another count ends the test here. The rows
  // are fetched beforehand: only building the page and writing its file are timed.
  ASSERT_EQ(tickets.size(), 10'000);
  measure("write a page of 10,000 rows", milliseconds(100), [&] {
    sys::writeFile(file("0001.html"), html::reportepuntoventa(tickets, {}, false).bytes());
  });

  for (const char* window : {"Form23", "Form40", "Form29", "rpn"}) measureOpening(window);
}

}  // namespace
}  // namespace quimbara::test
