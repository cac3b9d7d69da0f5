/*
 * Runs numerosPremiados over one set of draws and expects back just the numbers that their own
 * lottery's draw gave, in the order they were passed in.
 */
#include "tickets/ganadores.h"

#include <gmock/gmock.h>

namespace quimbara::test {
namespace {

TEST(TicketWinners, ANumberIsMarkedOnlyWhereItsOwnLotterysDrawGaveIt) {
  const db::Recordset sorteos(
      {"cod_lot", "Pritri", "segtri", "tertri", "Priter", "segter", "terter", "predig", "TRIES",
       "TERES", "DESJUG", "Jueganormal", "JUEGAESPECIAL"},
      {{"AAA", "876", "", "", "76", "", "", "7", "654", "54", "Aries", "S", "S"},
       {"BBB", "123", "", "", "23", "", "", "3", "", "", "", "S", "N"},
       {"ANI", "007", "", "", "07", "", "", "", "", "", "", "N", "N"}});
  // Stars fill a number up to three places, so BBB's 23 wins as "*23" and not as "23". "*07" loses
  // although ANI drew it, because ANI has N in Jueganormal, while the code "bbb " still finds BBB.
  const struct {
    QString loteria, texto;
    bool premiado;
  } cases[] = {{"BBB", "123", true},      {"BBB", "*23", true},       {"BBB", "**3", true},
               {"BBB", "**7", false},     {"BBB", "876", false},      {"BBB", "23", false},
               {"AAA", "**7", true},      {"AAA", "*23", false},      {"AAA", "654  Ari", true},
               {"AAA", "*54  Ari", true}, {"AAA", "*54  Roj", false}, {"BBB", "654  Ari", false},
               {"ANI", "*07", false},     {"ZZZ", "123", false},      {"bbb ", "123", true}};
  QList<NumeroEnTexto> numeros;
  QList<int> esperados;
  for (const auto& each : cases) {
    esperados << static_cast<int>(numeros.size());
    // Takes back the index just added, so esperados keeps the lines of the winners alone.
    if (!each.premiado) esperados.removeLast();
    numeros << NumeroEnTexto{static_cast<int>(numeros.size()), 0, each.texto, each.loteria};
  }
  QList<int> marcados;
  for (const NumeroEnTexto& numero : numerosPremiados(numeros, sorteos)) marcados << numero.linea;
  EXPECT_EQ(marcados, esperados);
}

}  // namespace
}  // namespace quimbara::test
