#include "bench.h"

namespace quimbara::test {
namespace {

// What our triggers add to the work of a sales point, whose every line the database checks.
TEST_F(Bench, Sale) {
  // The tickets' totals are checked at commit, which a rolled-back repetition never reaches. Their
  // numbers are above the large house's.
  const auto sellHundred = [&] {
    run(sesion().conexion, R"(DO $$ BEGIN FOR n IN 1..100 LOOP
      INSERT INTO tickets (nroticket, vendedor, usuario, montoticket)
      VALUES ('9' || lpad(n::text, 9, '0'), '00001', 'CAJA1', 50);
      INSERT INTO tickdeta (nroticket, vendedor, fechaticket, cod_lot, num_normal, monto_normal)
      SELECT '9' || lpad(n::text, 9, '0'), '00001', current_date, 'L0' || i, '12', 10
      FROM generate_series(1, 5) i;
    END LOOP; END $$;
    SET CONSTRAINTS ALL IMMEDIATE)");
  };
  // As a sales point, on draws that are still open and have had no result.
  const auto asSalesPoint = [&] {
    run(sesion().conexion, R"(INSERT INTO logins_taquilla VALUES (session_user);
      UPDATE loterias SET (hora_1, hora_2, hora_3, hora_4, hora_5, hora_6, hora_7) =
                          ('23:59:59', '23:59:59', '23:59:59', '23:59:59', '23:59:59',
                           '23:59:59', '23:59:59')
      WHERE cod_lot BETWEEN 'L01' AND 'L05';
      DELETE FROM premiar WHERE fechapremio = current_date AND cod_lot BETWEEN 'L01' AND 'L05';
      DELETE FROM primeros_resultados
      WHERE fechapremio = current_date AND cod_lot BETWEEN 'L01' AND 'L05')");
  };
  measureRolledBack("100 sales of five lines", floors(0.15), sellHundred, asSalesPoint);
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
