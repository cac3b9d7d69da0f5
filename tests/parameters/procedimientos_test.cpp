/*
 * Calls the procedures that store seller and lottery parameters directly, without the windows in
 * front of them. They answer 0 when they have stored something and 1 when they refuse, and a
 * refusal must leave the tables as they were. The tests therefore take a text copy of the tables,
 * run a list of calls that must be refused and compare the copy again. Most calls are templates
 * filled in with QString::arg, where the position of a placeholder decides which column is tried.
 */
#include "fixture.h"

namespace quimbara::test {
namespace {

using ParameterProceduresTest = ParametersTest;

// Leaves a comma and a blank at the end, so that the next argument can follow directly: ones(2) is
// "'1', '1', ".
QString ones(int count) { return QString("'1', ").repeated(count); }

TEST_F(ParameterProceduresTest, RefusalsAndSqlPassedAsTextChangeNothing) {
  // Only these two rows exist, so an add for ZUL (with ZO, for a play) meets a row that is there,
  // and a change for ANI or for the play CO finds none.
  sql(R"(INSERT INTO ven_lot (codvendedor, cod_lot) VALUES ('00001', 'ZUL');
         INSERT INTO vendespec (codvendedor, cod_lot, especial) VALUES ('00001', 'ZUL', 'ZO'))");
  // The log table bitacora is part of the copy, so a refused call must not leave an entry there
  // either.
  const QString everything = R"(SELECT t::text FROM ven_lot t UNION ALL
      SELECT t::text FROM vendespec t UNION ALL SELECT t::text FROM lotespec t UNION ALL
      SELECT t::text FROM vendedor t UNION ALL SELECT t::text FROM bitacora t)";
  const QString before = value(everything);

  // "%2" is the mode, 1 to add and 2 to change, and "%3" is the tax.
  const QString lottery =
      "actvendlote(%1, " + ones(22) + "'N', '1', '1', '0', '%2', '%3', 'ADMIN')";
  const QString play = "actvendjuges(%1, " + ones(12) + "'2', '1', '%2', 'ADMIN')";
  // The dollar quotes let a column list and a quoted value pass through as they are; the seller's
  // code stands in plain quotes, so a quote inside it has to be doubled.
  const QString bulk = "ajustaparametros_animales('%1', 'ZUL', '', $$%2$$, $$%3$$, 'ADMIN')";
  // The calls fail for different reasons: a row that is there or missing for the mode, an unknown
  // seller, play or mode, a text that is no number, a column or table that may not be set this
  // way, and SQL inside a name, a value or a code. Real columns can be refused as well, such as
  // Comi_Tri in the bulk call.
  const QStringList calls{
      lottery.arg("'00001', 'ZUL'", "1", "1"),  // it is there
      lottery.arg("'00001', 'ANI'", "2", "1"),  // it is not
      lottery.arg("'00009', 'ANI'", "1", "1"),
      lottery.arg("'00001', 'ANI'", "1", "x"),
      lottery.arg("'00001', 'ZUL'", "9", "1"),
      play.arg("'00001', 'ZUL', 'ZO'", "1"),
      play.arg("'00001', 'ZUL', 'CO'", "2"),
      play.arg("'00001', 'ZUL', 'XX'", "1"),
      "parametroslotespec('M', 'ZUL', 'ZO', " + ones(11) + "'1')",
      "actvenlotcol('00001', 'lim_ter = 1, comi_ter', '1', 'ven_lot')",
      "actvenlotcol('00001', 'lim_ter', '1; DELETE FROM ven_lot', 'ven_lot')",
      "actvenlotcol('00001', 'comision_jefe', '1', 'vendedor')",
      "actvenlotcol('00001', 'impuesto', '1', 'ven_lot')",
      "actvenlotcol('00001', 'lim_ter', '1', 'vendespec')",
      "actvenlotcol('00002'' OR ''1'' = ''1', 'lim_ter', '1', 'ven_lot')",
      bulk.arg("00001", "Comispar) SELECT 1; --", "'1'"),
      bulk.arg("00001", "Comi_Tri", "'1'"),
      bulk.arg("00001", "Comispar", "'1'); DELETE FROM ven_lot; --"),
      bulk.arg("00001", "Comispar", "'(SELECT 1)'"),
      bulk.arg("00001", "Comispar, p_ter_1", "'1'"),
      bulk.arg("00001'' --", "Comispar", "'1'"),
      bulk.arg("00009", "Comispar", "'1'"),
  };
  for (const QString& call : calls) {
    EXPECT_EQ(value("SELECT return_value FROM " + call), "1") << call.toStdString();
  }
  EXPECT_EQ(value(everything), before);
}

// The seller's editor hides these three: it sends them as null.
TEST_F(ParameterProceduresTest, ANullTripleDigitOrPairCommissionKeepsWhatTheRowHolds) {
  // Counting from 0, the placeholders fall on values 4, 14 and 19, because 4 ones, then 9, then 4
  // precede them. Value 5, comi_ter, stays '1'. The placeholder has no quotes of its own, so that
  // NULL can be passed as well as '3'.
  const QString save = "SELECT return_value FROM actvendlote('00001', 'ZUL', " + ones(4) + "%1, " +
                       ones(9) + "%1, " + ones(4) + "%1, " + ones(2) +
                       "'N', '1', '1', '0', '%2', '1', 'ADMIN')";
  const struct {
    const char *commission, *mode, *stored;
  } saves[] = {
      {"NULL", "1", "NULL|NULL|NULL|1"}, {"'3'", "2", "3|3|3|1"}, {"NULL", "2", "3|3|3|1"}};
  // The order matters: the add stores NULL, the first change stores 3, and the second sends NULL
  // over that 3 and must leave it.
  for (const auto& [commission, mode, stored] : saves) {
    EXPECT_EQ(value(save.arg(commission, mode)), "0");
    EXPECT_EQ(value("SELECT comi_tri, comi_digito, comispar, comi_ter FROM ven_lot"), stored)
        << commission << " in mode " << mode;
  }
}

// `texts`, quoted, with `rate` in the place of the one at `index`.
QString withRate(QStringList texts, int index) {
  // The list is a copy, so the caller's stays whole for the next index. With three ones and index
  // 1 the result is '1', '%1', '1'.
  texts[index] = "%1";
  return "'" + texts.join("', '") + "'";
}

TEST_F(ParameterProceduresTest, CommissionRatesAndTaxesArePercentages) {
  // The rows must exist beforehand, since the calls below change rows and would otherwise be
  // refused for that reason, whatever the rate.
  sql(R"(INSERT INTO ven_lot (codvendedor, cod_lot) VALUES ('00001', 'ZUL');
         INSERT INTO vendespec (codvendedor, cod_lot, especial) VALUES ('00001', 'ZUL', 'ZO');
         INSERT INTO lotespec (cod_lot, especial) VALUES ('ZUL', 'CO'))");
  const QString everything = R"(SELECT t::text FROM ven_lot t UNION ALL
      SELECT t::text FROM vendespec t UNION ALL SELECT t::text FROM lotespec t UNION ALL
      SELECT t::text FROM vendedor t)";
  const QString before = value(everything);

  // Each call has "%1" where a commission goes.
  QStringList calls{
      "actvenlotcol('00001', 'comi_ter', '%1', 'ven_lot')",
      "actvenlotcol('00001', 'comi_digito', '%1', 'ven_lot')",
      "actvenlotcol('00001', 'comision_jefe', '%1', 'vendespec', 'ZO')",
      "ajustaparametros_animales('00001', 'ZUL', '', 'Comispar', $$'%1'$$)",
  };
  // From the triples' minimum to the head's commission: comi_tri, comi_ter, comi_digito,
  // comispar and comision_jefe.
  const QStringList lottery = QStringList(22, "1") + QStringList{"N", "1", "1"};
  // Indexes count from 0 over 25 values: 22 ones, then N, 1 and 1. Index 24 is therefore the last
  // one.
  for (const int at : {4, 5, 14, 19, 24}) {
    calls << "actvendlote('00001', 'ZUL', " + withRate(lottery, at) + ", '0', '2', '1')";
  }
  // From the triples' minimum to the head's commission: comi_tri, comi_ter and comis_jefe.
  const QStringList play = QStringList(12, "1") + QStringList{"2", "1"};
  for (const int at : {4, 5, 13}) {
    calls << "actvendjuges('00001', 'ZUL', 'ZO', " + withRate(play, at) + ", '2')";
  }
  for (const int at : {4, 5}) {
    calls << "parametroslotespec('M', 'ZUL', 'CO', " + withRate(QStringList(12, "1"), at) + ")";
  }
  // The seller's tax in this one.
  calls << "actvendlote('00001', 'ZUL', " + ones(22) + "'N', '1', '1', '0', '2', '%1')";
  // The head's commission, the tax, then the amounts in ACTLOT's order: comi_digito, comispar,
  // comi_tri and comi_ter.
  const QString seller =
      "actven('2', '00001', 'Ana', '', '', '', '', '1', '3', '', '', '', 0, 5, "
      "%1, %2, NULL, '', '', %3, 'N', 0, '')";
  const QString amounts = "'" + QStringList(22, "1").join("', '") + "'";
  // All three texts go in with one arg call, which doesn't look for placeholders in what it has
  // just inserted. The "%1" inside them survives and becomes the place for the rate below; chained
  // calls would fill it too early.
  calls << seller.arg("'%1'", "1", amounts) << seller.arg("1", "'%1'", amounts);
  for (const int at : {2, 6, 12, 13}) {
    calls << seller.arg("1", "1", withRate(QStringList(22, "1"), at));
  }

  // The refusals run first, because the accepted calls below change the rows that the copy is
  // compared with.
  for (const QString& call : calls) {
    EXPECT_EQ(value("SELECT return_value FROM " + call.arg("100.001")), "1") << call.toStdString();
  }
  EXPECT_EQ(value(everything), before);
  // The same calls with 100 succeed, which shows that the rate alone caused the refusals and that
  // 100 itself is allowed.
  for (const QString& call : calls) {
    EXPECT_EQ(value("SELECT return_value FROM " + call.arg("100")), "0") << call.toStdString();
  }
}

TEST_F(ParameterProceduresTest, CodesMatchWithoutRegardToCaseOrTrailingBlanks) {
  // The add gets lower-case codes with trailing blanks, and the change names its column and table
  // in capitals.
  sql("SELECT actvendjuges('00001 ', 'zul', 'zo ', " + ones(12) +
      "'2', '1', '1');"
      "SELECT actvenlotcol('00001', 'P_TER_2', '5', 'VENDESPEC', 'zo ')");
  // The codes come back as "ZUL" and "ZO", not as they were typed in the calls.
  EXPECT_EQ(value("SELECT cod_lot, especial, p_ter_2 FROM busvendlotespe('00001', 'Zul', 'zO ')"),
            "ZUL|ZO|5");
}

}  // namespace
}  // namespace quimbara::test
