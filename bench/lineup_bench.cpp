/*
 * Times the lineup's queries against the floor, then its windows with their main function replaced
 * by a stored result.
 */
#include "bench.h"
#include "lineup/datos.h"
#include "movements/datos.h"

namespace quimbara::test {
namespace {

TEST_F(Bench, Lineup) {
  const QDate day = today();
  measureRolledBack("dsplup22, 1,000 sellers", floors(2), [&] { datos::lineup(sesion(), day, 0); });
  measure("historicolup, a year", floors(0.1),
          [&] { datos::historicoDeLineup(sesion(), "00020", day.addDays(-365), day); });
  measure("dspmov", floors(0.1),
          [&] { datos::movimientosDelDia(sesion(), "00020", day.addDays(-7)); });
  measure("lineup_de_vendedor, read back after a save", floors(0.1),
          [&] { datos::lineupDeVendedor(sesion(), "00020", day); });
}

// What the window adds to its procedure, which a copy of the result stands in for meanwhile.
TEST_F(Bench, LineupWindows) {
  sesion().conexion.transaction([&] {
    db::Connection& connection = sesion().conexion;
    // The dropped function, its replacement and the table all go back to this savepoint, so the
    // windows must be measured before the rollback below.
    connection.execute("SAVEPOINT windows");
    connection.execute(
        "CREATE TEMP TABLE leido AS SELECT * FROM saldos_de_lineup(current_date) ORDER BY 1");
    connection.execute("DROP FUNCTION dsplup22");
    // Keeps the name and argument type that callers use, but ignores the argument and returns the
    // stored rows.
    connection.execute(
        "CREATE FUNCTION dsplup22(text) RETURNS SETOF leido LANGUAGE sql AS 'TABLE leido'");
    measureOpening("Form51");
    // Measuring closed Form51, and the next two windows are requested from its buttons.
    const Screen lineup = open("Form51");
    measureOpening("Form47", [&] { lineup.click("XPButton1"); });
    measureOpening("Form50", [&] { lineup.click("Command1"); });
    connection.execute("ROLLBACK TO windows");
  });
}

}  // namespace
}  // namespace quimbara::test
