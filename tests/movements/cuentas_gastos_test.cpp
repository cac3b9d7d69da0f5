/*
 * Checks the windows that keep accounts and expenses and the three reports drawn from them. The
 * fixture writes sellers, accounts, movements and expenses whose sums can be followed by hand,
 * some dated today and some yesterday. The editor tests type values, read the messages and then
 * compare the list or the table; the report tests make a page and compare its text. Type codes
 * decide whether a movement adds to a balance or takes from it, so the expected figures depend on
 * the seeded types.
 */
#include <QRegularExpression>

#include "platform/text.h"
#include "support/house.h"

namespace quimbara::test {
namespace {

MATCHER_P(Ends, part, "ends with " + testing::PrintToString(part)) { return arg.endsWith(part); }

class AccountsAndExpensesTest : public EmptyHouseTest {
 protected:
  void SetUp() override {
    EmptyHouseTest::SetUp();
    // V2 belongs to V1, while V3's blank owner counts as none. The angle brackets in <Luis> would
    // vanish from a page that did not escape them. The type doubles as the movement's number, so
    // two rows share number 0 and two share number 2.
    sql(R"(
      INSERT INTO loterias (cod_lot, comi_ter) VALUES ('NUM', 10);
      INSERT INTO vendedor (codvendedor, nombre_vend, perteneceal)
      VALUES ('V1', 'Ana', NULL), ('V2', '<Luis>', 'V1'), ('V3', 'Eva', ' ');
      INSERT INTO cuentas VALUES ('001', 'Centro', '11'), ('CAJA1', 'Caja', '22');
      INSERT INTO movimientos (nromov, descri_mov, monto_mov, fecha_mov, cod_vendedor, codigo_cuenta)
      SELECT tipo, tipo || '.- Tipo', monto, current_date - dias, vendedor, cuenta
      FROM (VALUES ('0', 2000.5, 0, 'V1', '001'), ('1', 100, 0, 'V1', '001'),
                   ('2', 20, 0, 'V2', '001'), ('3', 3, 0, 'V2', '001'), ('4', 9000, 0, 'V2', '001'),
                   ('5', 0.25, 0, 'V2', '001'), ('0', 7, 1, 'V1', '001'), ('2', 8, 0, 'V3', NULL))
           AS m (tipo, monto, dias, vendedor, cuenta);
      INSERT INTO gastos (nrogasto, descri_gasto, monto_gasto, fecha_gasto, vendedor, observa_gasto)
      VALUES ('G1', 'Papel', 1200, current_date - 1, 'V1', 'nota'),
             ('G2', 'Luz', 30, current_date - 1, 'V1', ''), ('G1', 'Agua', 5, current_date, 'V3', ''))");
    logIn();
  }

  // The text of the page that Generar shows, with "|" between its lines and cells.
  static QString generate(const Screen& report) {
    report.click("Command1");
    const QString text = Screen("Form15").text("WebBrowser1").trimmed();
    // Empty cells are skipped, so an expected text never has two bars in a row and cannot show
    // that a cell was blank.
    return text.split(QRegularExpression("[\\t\\n]"), Qt::SkipEmptyParts).join('|');
  }

  const Screen accountEditor{"editacuenta"};
  const Screen day{"menugastos"};
  const Screen expenseEditor{"editagasto"};
};

TEST_F(AccountsAndExpensesTest, AddsAndModifiesAnAccount) {
  option("XPButton20");
  const Screen master = Screen("mastercuenta").click("Nuevo");
  accountEditor.type("Text1", "A B").type("Text2", " Sur ").type("Text3", "33");
  accountEditor.press(Qt::Key_Return);
  // Return saves from within a box. The code with an inner space was refused with the editor left
  // open, and the leading space of this one is trimmed away.
  accountEditor.type("Text1", " 002").press(Qt::Key_Return);
  EXPECT_THAT(messages(), ElementsAre(kProblema, kExito));

  master.select(1).press(Qt::Key_Return);
  // The code identifies the account, so it is locked once the row exists.
  EXPECT_FALSE(accountEditor.enabled("Text1"));
  accountEditor.type("Text3", "44").click("Grabar");
  EXPECT_THAT(messages(), ElementsAre(kExito));
  EXPECT_THAT(master.rows(), ElementsAre("001|Centro|11", "002| Sur|44", "CAJA1|Caja|22"));
  EXPECT_EQ(master.text("Text3"), "44");
}

TEST_F(AccountsAndExpensesTest, AccountRefusedBeforeTheCallSaysWhichFieldAndWhy) {
  // Blanks alone count as empty. Codes are trimmed and raised before the comparison, so "caja1"
  // and " 001 " meet accounts that exist, and the message names the code as it is stored.
  const struct {
    QString code, bank, number, message;
  } cases[] = {
      {" ", "Sur", "33", "Debe rellenar el campo \"Código\", por favor verifique!"},
      {"002", "  ", "33", "Debe rellenar el campo \"Banco\", por favor verifique!"},
      {"002", "Sur", "", "Debe rellenar el campo \"Cuenta\", por favor verifique!"},
      {"caja1", "Sur", "33", "Ya existe la cuenta \"CAJA1\""},
      {" 001 ", "Sur", "33", "Ya existe la cuenta \"001\""},
  };
  const QString before = value("SELECT * FROM cuentas");
  for (const auto& each : cases) {
    SCOPED_TRACE(each.code.toStdString());
    open("mastercuenta").click("Nuevo");
    accountEditor.type("Text1", each.code).type("Text2", each.bank).type("Text3", each.number);
    accountEditor.click("Grabar");
    EXPECT_THAT(messages(), ElementsAre(each.message));
    EXPECT_TRUE(accountEditor.isOpen());
    accountEditor.close();
  }
  EXPECT_EQ(value("SELECT * FROM cuentas"), before);
}

TEST_F(AccountsAndExpensesTest, DeletesOnlyAnAccountThatNoMovementNames) {
  // The first row, 001, is named by movements and is refused after the question. CAJA1 has none
  // and goes, whereupon the boxes show the row that is left.
  const Screen master = open("mastercuenta").click("Eliminar");
  EXPECT_THAT(messages(), ElementsAre(Has("¿Deseas Eliminar"), kProblema));
  master.focus("DataGrid1").press(Qt::Key_Down);
  EXPECT_EQ(master.text("Text2"), "Caja");
  master.click("Eliminar");
  EXPECT_THAT(messages(), ElementsAre(Has("¿Deseas Eliminar"), kExito));
  EXPECT_THAT(master.rows(), ElementsAre("001|Centro|11"));
  EXPECT_EQ(master.text("Text2"), "Centro");
}

TEST_F(AccountsAndExpensesTest, AddsAnExpenseToTheListedSellerOnTheServersDate) {
  option("XPButton21");
  // The day window is opened for V3 and the picker is then moved to V1. The expense must still go
  // to V3, as the last check confirms.
  const Screen picker = Screen("mastergastos").select(2).press(Qt::Key_Return).select(0);
  EXPECT_EQ(picker.rows()[0], "V1|Ana");
  // V3 has no expense yesterday, so there is nothing to modify or delete. Adding stays possible,
  // and the new expense gets today's date, not the one chosen here.
  day.setDate("Hastas", today().addDays(-1));
  EXPECT_FALSE(day.enabled("Command1") || day.enabled("Command2"));

  day.click("Grabar");
  expenseEditor.type("txtnomov", " ").press(Qt::Key_Return);
  // The amount is still empty here, which gives the first of the two "no es un monto válido"
  // messages; 12..50 gives the second.
  expenseEditor.type("txtnomov", "g1").press(Qt::Key_Return);
  expenseEditor.type("txtmonto_mov", "12..50").press(Qt::Key_Return);
  for (const char* refused : {"12,50", "1.250", "-3"}) {
    expenseEditor.type("txtmonto_mov", refused).press(Qt::Key_Return);
  }
  // This amount is clear, so the save gets as far as the number: g1 is raised to G1, which is
  // taken, and only the change to G7 lets it through.
  expenseEditor.type("txtmonto_mov", "1.250,00").press(Qt::Key_Return);
  expenseEditor.type("txtnomov", "G7").press(Qt::Key_Return);
  const QString amount = "El valor de \"Monto Egreso Bs.\" ";
  EXPECT_THAT(
      messages(),
      ElementsAre("Debe especificar el Nro. del Documento", amount + "no es un monto válido",
                  amount + "no es un monto válido", amount + "no puede tener decimales",
                  amount + "es ambiguo: escriba \"1.250,00\" o \"1,25\"",
                  amount + "no puede ser negativo", "Hubo problemas para actualizar registro",
                  "Movimiento Grabado Correctamente"));
  EXPECT_THAT(day.rows(), ElementsAre("G1|Agua|5", "G7||1250"));
  // The procedure is called directly, since the editor above refuses an amount with decimals.
  const QString cents =
      "SELECT return_value FROM actgastos('0', 'G8', '', 12.5, '%1', 'V3', '', '0')";
  EXPECT_EQ(value(cents.arg(today().toString("dd/MM/yyyy"))), "1");
  EXPECT_EQ(value("SELECT vendedor, current_date - fecha_gasto FROM gastos WHERE nrogasto = 'G7'"),
            "V3|0");
}

// As a payment's type does in the movement editors: from the seller's own row, in whole units.
TEST_F(AccountsAndExpensesTest, PaymentDescriptionClickedTakesThePlayBalanceOfTheOlderLineup) {
  // The older window stands on another row, but the balance is that of V1, whose day is opened
  // next: 2000.5 + 7 - 100 = 1907.5, shown as 1908.
  const Screen older = open("Form26").select(2);
  open("mastergastos").click("Command1");
  day.click("Grabar");
  // The first character decides: 0 or 1 marks a payment and fills in the balance. Another digit, a
  // leading space or an empty description leaves the typed 5.
  const struct {
    QString description, amount;
  } cases[] = {{"0", "1908"}, {"1.- Pago Banca", "1908"}, {"2 Pago", "5"}, {" 0", "5"}, {"", "5"}};
  for (const auto& each : cases) {
    expenseEditor.type("txtmonto_mov", "5").type("txtdescri_mov", each.description);
    EXPECT_EQ(expenseEditor.click("txtdescri_mov").text("txtmonto_mov"), each.amount)
        << each.description.toStdString();
  }
  expenseEditor.close();
  older.close();
  // With the older window closed there is no balance to take, so the typed amount has to stay.
  day.click("Grabar");
  expenseEditor.type("txtmonto_mov", "5").type("txtdescri_mov", "0").click("txtdescri_mov");
  EXPECT_EQ(expenseEditor.text("txtmonto_mov"), "5");
}

TEST_F(AccountsAndExpensesTest, ModifiesAndDeletesAnExpenseOfAnEarlierDate) {
  open("mastergastos").click("Command1");
  // G1 exists twice, for V1 yesterday and for V3 today. Changes and deletions must match seller
  // and date as well as number, and V3's row is the one left at the end.
  day.setDate("Hastas", today().addDays(-1)).click("Command1");
  expenseEditor.type("txtdescri_mov", "0 Tinta").click("Grabar");
  messages();
  EXPECT_EQ(value(R"(SELECT descri_gasto, monto_gasto::integer, observa_gasto FROM gastos
                     WHERE nrogasto = 'G1' AND fecha_gasto = current_date - 1)"),
            "0 Tinta|1200|nota");

  // The date is set again because saving brings the day window back to today.
  day.setDate("Hastas", today().addDays(-1)).click("Command2");
  EXPECT_THAT(messages(), ElementsAre("Desea en realidad eliminar el Documento G1?",
                                      "Registro Eliminado con Exito!"));
  EXPECT_THAT(day.rows(), ElementsAre("G2|Luz|30"));
  // The row is removed behind the window, which still lists it, so the question is asked before
  // the failure shows.
  sql("DELETE FROM gastos WHERE nrogasto = 'G2'");
  day.click("Command2");
  EXPECT_THAT(messages(), ElementsAre(Has("Documento G2?"), kProblema));
  EXPECT_THAT(sql("SELECT vendedor FROM gastos"), ElementsAre("V3"));
}

TEST_F(AccountsAndExpensesTest, ReportsMovementsBySellerAndType) {
  option("XPButton16");
  const Screen report("Form41");
  const QString date = dateText(today());
  EXPECT_THAT(report.items("VEND"), ElementsAre("V1 - Ana", "V3 - Eva"));
  // The type's name comes from the report and not from the row, whose own text is "2.- Tipo". V2
  // is reported although the seller list leaves it out.
  EXPECT_THAT(generate(report.pick("txtdescri_mov", "2")),
              Has("MONTO|V2-<Luis>|2.- Prestamo|" + date + "|20,00|V3-Eva|2.- Prestamo|"));
  // The seller is taken from the first word, raised to V1. Yesterday's payment of 7 is outside the
  // dates and must not appear.
  EXPECT_THAT(generate(report.type("txtdescri_mov", "").type("VEND", "v1 x")),
              Ends("|Vendedor: v1 x|VENDEDOR|MOVIMIENTO|FECHA|MONTO|"
                   "V1-Ana|0.- Pago de Vendedor a Banca|" +
                   date +
                   "|2.000,50|"
                   "V1-Ana|1.- Pago de Banca a Vendedor|" +
                   date + "|100,00"));
  report.setDate("Desdes", today().addDays(1)).click("Command1");
  EXPECT_THAT(messages(), ElementsAre(Has("No hay datos")));

  // Typed over the date, as the operator types it.
  report.type("Desdes", "31/02/2026").click("Command1");
  EXPECT_THAT(messages(), ElementsAre("La fecha \"31/02/2026\" no es válida"));
  const QString yesterday = dateText(today().addDays(-1));
  // Home puts the cursor at the start, so that the new date is typed over the impossible one.
  report.focus("Desdes").press(Qt::Key_Home).keys(yesterday);
  EXPECT_THAT(generate(report.type("VEND", "v1")), Has("|" + yesterday + "|7,00"));
}

TEST_F(AccountsAndExpensesTest, ReportsWhatWentIntoAndOutOfEachAccount) {
  sql("UPDATE movimientos SET codigo_cuenta = 'CAJA1' WHERE cod_vendedor = 'V3'");
  option("XPButton23");
  const Screen report("rptcuenta");
  // Types 0, 3 and 5 add, 1 and 2 subtract, and the 9000 of type 4 is not counted: 2000.50 - 100 -
  // 20 + 3 + 0.25 = 1883.75. Yesterday's 7 is outside the dates.
  EXPECT_THAT(generate(report), Ends("Desde Cuenta: 001 - Centro Hasta Cuenta: 001 - Centro|"
                                     "Cuenta|Nro. Cuenta|Saldo|001-Centro|11|1.883,75"));
  // Check1 lists the single movements and Bordes takes the table's border away. V3's loan of 8
  // leaves the account, hence -8.
  report.type("VEND", "caja1").type("vendh", "").click("Check1").click("Bordes");
  EXPECT_THAT(generate(report),
              Has("Monto Mov.|CAJA1-Caja|22|V3 - Eva|" + dateText(today()) + "|2.- Tipo|-8"));
  EXPECT_THAT(page(), Has("<table border=0 width=\"100%\">"));
  EXPECT_THAT(page(), Has("<td width=\"25%\"><b>Movimiento</b></td>"));
}

TEST_F(AccountsAndExpensesTest, ConsolidatesPlayAndExpensesWithoutMultiplyingEither) {
  // Two plays meet two expenses of V1 on the same day. Joined row by row, each side would count
  // twice: 3400 of play and 2460 of expenses instead of 1700 and 1230.
  sell("V1", {"NUM 11 1000", "NUM 12 1000"}, 1);
  sell("V1", {"NUM 11 15"});
  sql("UPDATE tickdeta SET montopremio = 100 WHERE numero = '12'");
  sql("SELECT muestra.anular('V2', '" + sell("V2", {"NUM 11 50"}) + "')");
  option("XPButton22");
  const Screen report = Screen("rptgastojugada").setDate("Desdes", today().addDays(-1));
  // Play is sales less 10 percent less prizes: 2000 - 200 - 100 = 1700 yesterday and 15 - 1.5 =
  // 13.5 today. Less 1230 of expenses this leaves 483.50. V2's annulled ticket adds no row.
  EXPECT_THAT(generate(report), Has("Saldo Total|V1-Ana|1713,5|1230|483,50|V3-Eva|0|5|-5,00"));
  // Ending the range at V2 drops V3, and Check1 splits V1's sum by day: 470 and 13.50 add up to
  // the same 483.50.
  EXPECT_THAT(generate(report.pick("vendh", "V2").click("Check1")),
              Ends("|V1-Ana|" + dateText(today().addDays(-1)) + "|1700|1230|470,00|V1-Ana|" +
                   dateText(today()) + "|13,5|0|13,50"));
}

TEST_F(Gallery, AccountsAndExpenses) {
  open("mastercuenta").photograph().click("Modificar");
  Screen("editacuenta").photograph().close();
  open("mastergastos").photograph().click("Command1");
  Screen("menugastos").photograph().click("Command1");
  Screen("editagasto").photograph().close();
  for (const QString name : {"Form41", "rptcuenta", "rptgastojugada"}) {
    const Screen report = open(name).setDate("Desdes", today().addDays(-10)).photograph();
    report.click("Command1");
    Screen("Form15").photograph(name);
    if (name == "Form41") {
      // Photographs the date box while a date is half typed, entered key by key from its start.
      report.focus("Desdes").press(Qt::Key_Home).keys("29/1").photograph("fecha-a-medias");
      continue;
    }
    report.click("Check1").click("Command1");
    Screen("Form15").photograph(name + "-detalle");
  }
}

}  // namespace
}  // namespace quimbara::test
