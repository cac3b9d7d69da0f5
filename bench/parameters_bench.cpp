/*
 * Times the windows that edit parameters, and two bulk writes over all the sellers, which are
 * rolled back after each repetition.
 */
#include "bench.h"
#include "parameters/datos.h"

namespace quimbara::test {
namespace {

TEST_F(Bench, Parameters) {
  const db::Record seller = sesion().sentencia("SELECT * FROM vendedor ORDER BY 1").rows()[0];
  for (const auto& [grid, editor] : {std::pair{"Form44", "Form12"}, {"paramvendespe", "Form16"}}) {
    // Refers to the grid by name before it is open; it is used only after the open() below.
    const Screen list(grid);
    measureOpening(grid, [&, name = grid] { open(name, seller); });
    // Measuring left the grid closed, and the editor is requested from its button.
    open(grid, seller);
    measureOpening(editor, [&] { list.click("XPButton2"); });
  }
  measureOpening("Form46", [&] { open("Form46", sesion().rs_loterias[0]); });
  measureOpening("Form48");
  measureOpening("Form43");

  const QStringList sellers = sql("SELECT codvendedor FROM vendedor");
  const QStringList lotteries = sql("SELECT cod_lot FROM loterias");
  measureRolledBack("adjust 1,000 sellers x 60 lotteries", floors(15), [&] {
    EXPECT_TRUE(datos::ajustarParametros(sesion(), sellers, lotteries,
                                         textosDeAjuste({"200", "1", "10", "30"})));
  });
}

TEST_F(Bench, Taxes) {
  // Gives every seller one tax at 5. As the preparation it is not timed, and its rollback lets the
  // next repetition insert the same keys again.
  const auto assign = [&] {
    sesion().conexion.execute("INSERT INTO impuesto VALUES ('BENCH', '')");
    sesion().conexion.execute("INSERT INTO vend_imp SELECT codvendedor, 'BENCH', 5 FROM vendedor");
  };
  measureRolledBack(
      "process a day's taxes", floors(1),
      [&] {
        EXPECT_TRUE(sesion().procedimiento("Proceseimpuestos").with(today()).run().succeeded());
      },
      assign);
}

}  // namespace
}  // namespace quimbara::test
