/*
 * Times a report on balances and expenses over the last 30 days, once for each value of its detail
 * argument, then the opening of four windows.
 */
#include "bench.h"
#include "movements/reportes/datos.h"

namespace quimbara::test {
namespace {

TEST_F(Bench, AccountsAndExpenses) {
  for (const QString detail : {"0", "1"}) {
    const datos::TramoDeSaldos month{"", "", today().addDays(-30), today(), detail};
    measure("RPTGASTOSALDO, all sellers, a month, detail " + detail, floors(2),
            [&] { datos::saldosDeJugadaYGastos(sesion(), month); });
  }
  for (const QString window : {"mastercuenta", "mastergastos", "Form41", "rptgastojugada"}) {
    measureOpening(window);
  }
}

}  // namespace
}  // namespace quimbara::test
