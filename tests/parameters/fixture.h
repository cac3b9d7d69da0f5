#pragma once

#include "support/house.h"

namespace quimbara::test {

// Three lotteries, two special plays and two sellers who have no parameters yet.
class ParametersTest : public EmptyHouseTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    sql(R"(INSERT INTO loterias (cod_lot, desc_lot, juegapar, juegaespecial, comi_tri, comi_ter,
                                 comispar, p_ter_1, p_tri_1, lim_ter)
           VALUES ('ANI', 'Animales', 'S', 'N', 0, 0, 12, 25, 0, 3000),
                  ('AST', 'Astral', 'N', 'S', 20, 15, 0, 60, 600, 2000),
                  ('ZUL', 'Zulia', 'N', 'N', 20, 15, 0, 60, 600, 2000);
           INSERT INTO jugadas VALUES ('CO', 'Colores'), ('ZO', 'Zodiacal');
           INSERT INTO jugadeta VALUES ('ZO', '01', 'Aries');
           INSERT INTO vendedor (codvendedor, nombre_vend, comision_jefe, tipode_pago, impuesto)
           VALUES ('00001', 'Ana', 2.5, '3', 1), ('00002', 'Beto', 4, '0', 0))");
    ASSERT_TRUE(logIn().isOpen());
  }

  // Opens a grid as the seller master does.
  Screen openFor(const QString& window, const QString& seller) {
    return open(
        window,
        sesion().sentencia("SELECT * FROM vendedor WHERE codvendedor = $1").with(seller).rows()[0]);
  }

  // The commission that one line earns if it is sold now.
  QString commissionOf(const QString& seller, const QString& line) {
    return value(QString("SELECT comision FROM tickdeta WHERE vendedor = '%1' AND nroticket = '%2'")
                     .arg(seller, sell(seller, {line})));
  }

  const QString kDelete = "¿Deseas Eliminar la información Seleccionada?";
};

}  // namespace quimbara::test
