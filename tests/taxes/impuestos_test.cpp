/*
 * Tests the windows that assign taxes to sellers, process them by day and list sales and
 * territories. SetUp() adds to the empty house a region with one municipality, two taxes, a
 * lottery and two sellers, Ana in M1 and Beto with the code '0', which matches no municipality.
 * The cases then prepare rows by SQL, work the windows and compare both the grids and the tables.
 * The gallery case uses the sample house instead.
 */
#include "support/house.h"

namespace quimbara::test {
namespace {

class TaxesTest : public EmptyHouseTest {
 protected:
  void SetUp() override {
    EmptyHouseTest::SetUp();
    sql(R"(INSERT INTO gobernacion VALUES ('R1', 'Centro');
           INSERT INTO alcaldia VALUES ('M1', 'Valle', 'R1');
           INSERT INTO impuesto VALUES ('MUN', 'Municipal'), ('NAC', 'Nacional');
           INSERT INTO loterias (cod_lot) VALUES ('ZUL');
           INSERT INTO vendedor (codvendedor, nombre_vend, codigo_alcaldia)
           VALUES ('00001', 'Ana', 'M1'), ('00002', 'Beto', '0'))");
  }
};

TEST_F(TaxesTest, AreAssignedOnceAndRemovedFromThatSellerOnly) {
  // Beto has the same tax as Ana will get, so a removal that ignored the seller would show in the
  // last check.
  sql("INSERT INTO vend_imp VALUES ('00002', 'NAC', 3)");
  const Screen taxes =
      open("masterven_imp", db::Record().set("codvendedor", "00001").set("nombre_vend", "Ana"));
  const Screen dialog("editaven_imp");
  // Eliminar on an empty grid must show nothing: the five messages expected below belong to the
  // five presses of Grabar, with no rate, "abc", 101, 1.5 and the repeated tax.
  taxes.click("Eliminar").click("Agregar");
  dialog.pick("Combo1", "NAC").click("Grabar").type("Text1", "abc").click("Grabar");
  dialog.type("Text1", "101").click("Grabar").type("Text1", "1.5").click("Grabar");
  taxes.click("Agregar");
  dialog.pick("Combo1", "NAC").type("Text1", "2").click("Grabar").press(Qt::Key_Escape);
  const QString noRate = "El valor de \"Porcentaje\" no es un monto válido";
  EXPECT_THAT(messages(),
              ElementsAre(noRate, noRate, "El valor de \"Porcentaje\" no puede ser mayor de 100",
                          kExito, kProblema));
  EXPECT_THAT(taxes.rows(), ElementsAre("NAC|Nacional|1,5"));

  const QString question = "Desea realmente eliminar el Impuesto?";
  // Only the first question is answered No; the second gets the default Yes, so the question
  // appears twice and the success message once.
  answer(ui::Answer::No);
  taxes.click("Eliminar").click("Eliminar");
  EXPECT_THAT(messages(), ElementsAre(question, question, "Registro eliminado con exito!"));
  EXPECT_THAT(taxes.rows(), IsEmpty());
  EXPECT_EQ(value("SELECT codvendedor FROM vend_imp"), "00002");
}

TEST_F(TaxesTest, ProcessingReplacesTheDatesTaxesAndCountsNoVoidedTicket) {
  sql("INSERT INTO vend_imp VALUES ('00001', 'MUN', 1.5), ('00001', 'NAC', 10)");
  const QString first = sell("00001", {"ZUL 12 100"});
  sell("00001", {"ZUL 12 10.5"});
  sell("00001", {"ZUL 12 40"}, 1);
  sell("00002", {"ZUL 12 70"});
  const Screen window = open("Form30");
  const auto process = [&](int daysAgo) {
    window.setDate("Desdes", today().addDays(-daysAgo)).click("Procesar");
    // Reading the messages also empties their record, so a call whose result is ignored leaves
    // none unread.
    return messages().last();
  };
  const QString amounts = "SELECT monto FROM impuestos_procesados ORDER BY fecha, codigo_impuesto";

  EXPECT_EQ(process(0), "Impuestos procesados con exito!");
  process(1);
  // Yesterday's 40 gives 0,6 at 1.5% and 4 at 10%. Today's 100 + 10.5 = 110.5 gives 1,6575 and
  // 11,05. Beto's 70 gives nothing, as he has no taxes.
  EXPECT_THAT(sql(amounts), ElementsAre("0,6", "4", "1,6575", "11,05"));
  sql("SELECT muestra.anular('00001', '" + first + "')");
  process(0);
  // Without the voided 100, today's base is 10.5, and its two rows are replaced rather than added
  // to.
  EXPECT_THAT(sql(amounts), ElementsAre("0,6", "4", "0,1575", "1,05"));
  sql("UPDATE tickets SET estadoticket = 'ELI' WHERE fechaticket < current_date");
  EXPECT_EQ(process(1), "No hay jugadas que procesar!");
  // Even when no sales remain for a day, processing it removes the rows stored for it earlier.
  EXPECT_THAT(sql(amounts), ElementsAre("0,1575", "1,05"));
}

TEST_F(TaxesTest, MonitorSumsBySellerAndDateAndTheTerritoriesAreListed) {
  sql(R"(INSERT INTO saldosdias (vendedor, fecha, cod_lot, tipo_jugada, total_venta, premios)
         VALUES ('00001', '01/03/2024', 'ZUL', 'Te', 1000, 60), ('00001', '01/03/2024', 'ZUL', 'Tp', 5, 1),
                ('00001', '02/03/2024', 'ZUL', 'Te', 7, 0), ('00002', '03/03/2024', 'ZUL', 'Te', 9, 0))");
  // Ana's two kinds of play on 1 March merge into one row, 1000 + 5 and 60 + 1. Beto's
  // municipality stays blank, but his row is not lost.
  const QStringList all{"00001|Ana|Valle|01/03/2024|1.005,00|61,00",
                        "00001|Ana|Valle|02/03/2024|7,00|0,00", "00002|Beto||03/03/2024|9,00|0,00"};
  const Screen monitor = open("Form36");
  EXPECT_EQ(monitor.rows(), all);
  monitor.setDate("Desdes", {2024, 3, 2}).setDate("Hastas", {2024, 3, 3}).click("Consultar");
  EXPECT_EQ(monitor.rows(), all.mid(1));

  EXPECT_THAT(open("mastergobernacion").rows(), ElementsAre("R1|Centro"));
  EXPECT_THAT(open("masteralcaldia").rows(), ElementsAre("M1|Valle|Centro"));
}

TEST_F(Gallery, Taxes) {
  // The daily summary is copied into the table that the monitor reads; days already present there
  // keep their rows.
  sql(R"(UPDATE vendedor SET codigo_alcaldia = 'M0101';
         INSERT INTO saldosdias (vendedor, fecha, cod_lot, tipo_jugada, total_venta, premios)
         SELECT vendedor, fecha, 'LLA', 'Te', ventas, premios FROM resumen_diario
         ON CONFLICT DO NOTHING)");
  for (const char* name : {"Form30", "Form36", "mastergobernacion", "masteralcaldia"}) {
    open(name).photograph();
  }
  open("masterven_imp",
       db::Record().set("codvendedor", "00001").set("nombre_vend", "Agencia El Samán"))
      .photograph()
      .click("Agregar");
  Screen("editaven_imp").photograph();
}

}  // namespace
}  // namespace quimbara::test
