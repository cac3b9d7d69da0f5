#include "fixture.h"

namespace quimbara::test {
namespace {

using ParameterProceduresTest = ParametersTest;

QString ones(int count) { return QString("'1', ").repeated(count); }

TEST_F(ParameterProceduresTest, RefusalsAndSqlPassedAsTextChangeNothing) {
  sql(R"(INSERT INTO ven_lot (codvendedor, cod_lot) VALUES ('00001', 'ZUL');
         INSERT INTO vendespec (codvendedor, cod_lot, especial) VALUES ('00001', 'ZUL', 'ZO'))");
  const QString everything = R"(SELECT t::text FROM ven_lot t UNION ALL
      SELECT t::text FROM vendespec t UNION ALL SELECT t::text FROM lotespec t UNION ALL
      SELECT t::text FROM vendedor t UNION ALL SELECT t::text FROM bitacora t)";
  const QString before = value(everything);

  const QString lottery =
      "actvendlote(%1, " + ones(22) + "'N', '1', '1', '0', '%2', '%3', 'ADMIN')";
  const QString play = "actvendjuges(%1, " + ones(12) + "'2', '1', '%2', 'ADMIN')";
  const QString bulk = "ajustaparametros_animales('%1', 'ZUL', '', $$%2$$, $$%3$$, 'ADMIN')";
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
  const QString save = "SELECT return_value FROM actvendlote('00001', 'ZUL', " + ones(4) + "%1, " +
                       ones(9) + "%1, " + ones(4) + "%1, " + ones(2) +
                       "'N', '1', '1', '0', '%2', '1', 'ADMIN')";
  const struct {
    const char *commission, *mode, *stored;
  } saves[] = {
      {"NULL", "1", "NULL|NULL|NULL|1"}, {"'3'", "2", "3|3|3|1"}, {"NULL", "2", "3|3|3|1"}};
  for (const auto& [commission, mode, stored] : saves) {
    EXPECT_EQ(value(save.arg(commission, mode)), "0");
    EXPECT_EQ(value("SELECT comi_tri, comi_digito, comispar, comi_ter FROM ven_lot"), stored)
        << commission << " in mode " << mode;
  }
}

TEST_F(ParameterProceduresTest, CodesMatchWithoutRegardToCaseOrTrailingBlanks) {
  sql("SELECT actvendjuges('00001 ', 'zul', 'zo ', " + ones(12) +
      "'2', '1', '1');"
      "SELECT actvenlotcol('00001', 'P_TER_2', '5', 'VENDESPEC', 'zo ')");
  EXPECT_EQ(value("SELECT cod_lot, especial, p_ter_2 FROM busvendlotespe('00001', 'Zul', 'zO ')"),
            "ZUL|ZO|5");
}

}  // namespace
}  // namespace quimbara::test
