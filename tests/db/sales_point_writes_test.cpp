#include "db/sales_point.h"
#include "support/characters.h"

namespace quimbara::test {
namespace {

// A row of NUM's accumulation table, but for the columns given.
QString accumulated(const Values& changes = {}) {
  Values row{{"codvendedor", "'VA001'"}, {"usuario", "'CAJA1'"},
             {"cod_lot", "'NUM'"},       {"fecha_acumulas", "to_char(current_date, 'DD/MM/YYYY')"},
             {"numero_normal", "'57'"},  {"monto_normal", "10"}};
  row.insert(changes);
  return insertInto("acumunumnumnum", row);
}

// What a sales point's login writes means what it shows; the back office's own writes are not
// checked so.
using SalesPointWritesTest = SalesPointTest;

// The on-line monitor sums the rows of a number, and hides a number whose sum is not above 0.
TEST_F(SalesPointWritesTest, AnAccumulationRowIsWrittenAsTheContractWritesIt) {
  sql(accumulated({{"numero_normal", "'58'"}}) + "; " +
      accumulated({{"numero_normal", "'59'"}, {"monto_para", "-5"}}));
  const QString number = "el número %1 debe ser de 2 o 3 dígitos, o ** y un dígito";
  const struct {
    QString statement, refused;
  } cases[] = {
      {accumulated({{"numero_normal", "'<b>'"}}), number.arg("<b>")},
      {accumulated({{"numero_normal", "'7'"}}), number.arg("7")},
      {accumulated({{"numero_normal", "'*7'"}}), number.arg("*7")},
      {accumulated({{"numero_normal", "'**a'"}}), number.arg("**a")},
      {accumulated({{"numero_normal", "'1a'"}}), number.arg("1a")},
      {accumulated({{"numero_normal", "'١٢'"}}), number.arg("١٢")},
      {accumulated({{"numero_normal", "NULL"}}), number.arg("")},
      {accumulated({{"monto_normal", "-10"}}),
       "acumunumnumnum: el monto monto_normal debe ser de 0 o más"},
      {accumulated({{"numero_normal", "'**7'"}, {"monto_normal", "NULL"}, {"monto_digito", "-1"}}),
       "el monto monto_digito debe ser de 0 o más"},
      {accumulated({{"monto_normal", "'NaN'"}}), "el monto monto_normal debe ser de 0 o más"},
      {accumulated({{"codvendedor", "'ZZZZZ'"}}), "acumunumnumnum: el vendedor ZZZZZ no existe"},
      // The monitor reads a lottery's rows from its own table, by the date written so.
      {accumulated({{"cod_lot", "'ESP'"}}), "acumunumnumnum: la lotería ESP no es la de la tabla"},
      {accumulated({{"cod_lot", "'ZZZ'"}}), "la lotería ZZZ no es la de la tabla"},
      {accumulated({{"fecha_acumulas", "to_char(current_date, 'YYYY-MM-DD')"}}),
       "no es una fecha dd/mm/aaaa"},
      {accumulated({{"fecha_acumulas", "'1/1/2027'"}}),
       "acumunumnumnum: fecha_acumulas 1/1/2027 no es una fecha dd/mm/aaaa"},
      {accumulated({{"fecha_acumulas", "'31/02/2027'"}}), "fecha_acumulas 31/02/2027 no es"},
      {accumulated({{"fecha_acumulas", "'hoy'"}}), "fecha_acumulas hoy no es"},
      {accumulated(), ""},
      {accumulated({{"numero_normal", "'123'"}}), ""},
      {accumulated({{"numero_normal", "'**7'"}, {"monto_normal", "NULL"}, {"monto_digito", "1"}}),
       ""},
      {accumulated({{"codvendedor", "'va001'"}, {"monto_normal", "0"}}), ""},
      {accumulated({{"cod_lot", "'num'"}, {"fecha_acumulas", "'01/01/2027'"}}), ""},
      {"UPDATE acumunumnumnum SET monto_normal = monto_normal - 10 WHERE numero_normal = '58'", ""},
      {"UPDATE acumunumnumnum SET monto_normal = monto_normal - 1 WHERE numero_normal = '58'",
       "el monto monto_normal debe ser de 0 o más"},
      // What a row held before is not refused again.
      {"UPDATE acumunumnumnum SET monto_normal = 3 WHERE numero_normal = '59'", ""},
      {"UPDATE acumunumnumnum SET numero_normal = '5' WHERE numero_normal = '59'", number.arg("5")},
      {"UPDATE acumunumnumnum SET cod_lot = 'ANI' WHERE numero_normal = '58'",
       "la lotería ANI no es la de la tabla"},
      {"UPDATE acumunumnumnum SET fecha_acumulas = '00/01/2027' WHERE numero_normal = '58'",
       "fecha_acumulas 00/01/2027 no es"},
  };
  for (const auto& [statement, refused] : cases) {
    if (refused.isEmpty()) {
      EXPECT_EQ(asPoint(statement), "") << statement.toStdString();
      continue;
    }
    EXPECT_THAT(asPoint(statement), Has(refused)) << statement.toStdString();
    EXPECT_EQ(asBackOffice(statement), "") << "the back office's " << statement.toStdString();
  }

  // A new lottery's table is checked as it is made, and every one again after an upgrade, which
  // makes the procedures anew.
  sql("INSERT INTO loterias (cod_lot) VALUES ('NEW')");
  const QString negative = accumulated({{"monto_normal", "-1"}});
  EXPECT_THAT(
      asPoint(
          QString(negative).replace("acumunumnumnum", "acumunewnewnew").replace("'NUM'", "'NEW'")),
      Has("acumunewnewnew: el monto monto_normal debe ser de 0 o más"));
  runProgram(inSource("scripts/db"), {"upgrade", database()});
  EXPECT_THAT(asPoint(negative), Has("acumunumnumnum: el monto monto_normal debe ser de 0 o más"));
}

// Where a sales point writes a text, as the statement that writes %1 there; `anyText` when that
// column takes any other text, and `lines` when it may have lines.
struct Place {
  QString column, statement;
  bool anyText = true, lines = false;
};

// A sales point's sale of one special line, with %1 in that column of the line.
QString specialWith(const QString& column) {
  Values line = special("'48'");
  line.insert({{"des_lot", "'Astral'"}, {"letras", "'Ari'"}});
  line[column] = "%1";
  return saleWith(line);
}

const Place kPlaces[] = {
    {"tickets.nroticket", saleWith({}, {{"nroticket", "%1"}}), false},
    {"tickets.usuario", saleWith({}, {{"usuario", "%1"}}), false},
    {"tickets.agencia", saleWith({}, {{"agencia", "%1"}})},
    {"tickets.serial", saleWith({}, {{"serial", "%1"}})},
    {"tickets.usuario_anulacion",
     saleWith({}) + "; UPDATE tickets SET estadoticket = 'ELI', usuario_anulacion = %1", false},
    {"tickdeta.des_lot", specialWith("des_lot")},
    {"tickdeta.num_especial", specialWith("num_especial"), false},
    {"tickdeta.jugada", specialWith("jugada")},
    {"tickdeta.letras", specialWith("letras")},
    {"acumunumnumnum.usuario", accumulated({{"usuario", "%1"}})},
    {"acumunumnumnum.numero_normal", accumulated({{"numero_normal", "%1"}}), false},
    {"acumunumnumnum.jugada", accumulated({{"numero_normal", "'48'"},
                                           {"monto_normal", "NULL"},
                                           {"montoespecial", "10"},
                                           {"especial", "'ZO'"},
                                           {"jugada", "%1"}})},
    {"seriales.serial", "INSERT INTO seriales (serial, usuario) VALUES (%1, 'CAJA1')"},
    {"seriales.usuario", "INSERT INTO seriales (serial, usuario) VALUES ('T1', %1)"},
    {"mensajes.mensaje",
     "INSERT INTO mensajes (codigo_vend, mensaje, vend_envia) VALUES ('@@@@@', %1, 'VA001')", true,
     true},
    {"premiarv.pri_triple",
     "INSERT INTO premiarv (vendedor, cod_lot, fechapremio, pri_triple) "
     "VALUES ('VA001', 'NUM', current_date, %1)"},
    {"premiarv.jugada",
     "INSERT INTO premiarv (vendedor, cod_lot, fechapremio) VALUES ('VA001', 'NUM', current_date); "
     "UPDATE premiarv SET jugada = %1"},
};

// A text of two characters, which every column takes: one that a window would not show as it
// reads, or that the sales point may write.
const struct {
  QString text;
  bool shows, lineBreak = false;
} kTexts[] = {
    {R"(E'1\t')", false},
    {R"(E'1\n')", false, true},
    {R"(E'1\r')", false, true},
    {R"(E'1\x1b')", false},
    {R"(E'1\x7f')", false},
    {R"(E'1\u0080')", false},
    {R"(E'1\u009f')", false},
    {R"(E'1\u061c')", false},
    {R"(E'1\u200e')", false},
    {R"(E'1\u200f')", false},
    {R"(E'1\u202a')", false},
    {R"(E'1\u202e')", false},
    {R"(E'1\u2066')", false},
    {R"(E'1\u2069')", false},
    {R"(E'1\u2028')", false},
    {R"(E'1\u2029')", false},
    {"'Añ'", true},
    {"'مر'", true},
    {R"(E'1\u00a0')", true},
    {R"(E'1\u200d')", false},
    {R"(E'1\u202f')", true},
    {R"(E'1\u206a')", false},
    {R"(E'1\u00ad')", false},
    {R"(E'1\u200b')", false},
    {R"(E'1\ufff9')", false},
    {R"(E'1\ue000')", false},
    {R"(E'1\ufffe')", false},
};

// A right-to-left override turned a ticket's line around in the windows, its amount included.
TEST_F(SalesPointWritesTest, NoTextItWritesCarriesAControlOrBidirectionalCharacter) {
  const auto forget = [this] {
    sql("DELETE FROM tickets; DELETE FROM acumunumnumnum; DELETE FROM seriales; "
        "DELETE FROM mensajes; DELETE FROM premiarv");
  };
  for (const auto& [text, shows, lineBreak] : kTexts) {
    for (const auto& [column, statement, anyText, lines] : kPlaces) {
      const QString writing = QString(statement).arg(text);
      const std::string what = (column + " " + text).toStdString();
      if (!shows && !(lines && lineBreak)) {
        EXPECT_THAT(asPoint(writing), Has(column + " lleva un carácter de control o de formato"))
            << what;
        EXPECT_EQ(asBackOffice(writing), "") << "the back office's " << what;
      } else if (anyText) {
        EXPECT_EQ(asPoint(writing), "") << what;
      }
      forget();
    }
  }
}

// Whatever would make a text show other than it reads: a format character of any kind, such as a
// soft hyphen, a zero-width space or an interlinear annotation, which hide in the text or mark
// what the windows do not show; any other character that shows as nothing; a private-use
// character, which each font draws as it likes; and a noncharacter.
TEST_F(SalesPointWritesTest, NoTextItWritesHoldsACharacterThatWouldShowItOtherThanItReads) {
  for (const Character& character : kCharacters) {
    const QString sale = specialWith("letras").arg(afterADigit(character));
    if (character.steers) {
      EXPECT_THAT(asPoint(sale), Has("tickdeta.letras lleva un carácter de control o de formato"))
          << character.what;
      EXPECT_EQ(asBackOffice(sale), "") << "the back office's " << character.what;
    } else {
      EXPECT_EQ(asPoint(sale), "") << character.what;
    }
    sql("DELETE FROM tickets");
  }
}

}  // namespace
}  // namespace quimbara::test
