/*
 * Times one query of results by lottery, with today as both ends of its range.
 */
#include "bench.h"
#include "reports/text/datos.h"

namespace quimbara::test {
namespace {

TEST_F(Bench, SellerResults) {
  const CriteriosDeResultados day{today(), today()};
  measure("rpt_res_ven_loteria, a day, all sellers", floors(6),
          [&] { datos::resultadosPorLoteria(sesion(), day); });
}

}  // namespace
}  // namespace quimbara::test
