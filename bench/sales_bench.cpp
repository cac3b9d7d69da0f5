#include "bench.h"

namespace quimbara::test {
namespace {

// What our triggers add to the work of a sales point.
TEST_F(Bench, Sale) {
  const auto sellHundred = [&] {
    run(sesion().conexion, R"(DO $$ BEGIN FOR n IN 1..100 LOOP
      INSERT INTO tickets (nroticket, vendedor, montoticket) VALUES ('B' || n, '00001', 50);
      INSERT INTO tickdeta (nroticket, vendedor, fechaticket, cod_lot, num_normal, monto_normal)
      SELECT 'B' || n, '00001', current_date, 'L0' || i, '12', 10 FROM generate_series(1, 5) i;
    END LOOP; END $$)");
  };
  measureRolledBack("100 sales of five lines", milliseconds(500), sellHundred);
  // Without them the sale gives the date and time that they would fill in.
  measureRolledBack("the same without our triggers", milliseconds(500), sellHundred, [&] {
    run(sesion().conexion,
        "ALTER TABLE tickets DISABLE TRIGGER USER; ALTER TABLE tickdeta DISABLE TRIGGER USER; "
        "ALTER TABLE tickets ALTER fechaticket SET DEFAULT current_date, "
        "ALTER horaticket SET DEFAULT localtime");
  });
}

}  // namespace
}  // namespace quimbara::test
