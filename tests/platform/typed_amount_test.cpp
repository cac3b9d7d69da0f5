/*
 * Checks how an amount typed by an operator is read and how a rule words its refusal. The first
 * table fixes which texts are amounts at all; the second puts typed texts through four rules and
 * compares the Spanish message, which is empty when the amount is accepted.
 */
#include "platform/typed_amount.h"

#include "support/screen.h"

namespace quimbara::test {
namespace {

// One point before exactly three digits is refused when the digits before it could be a group:
// "1.250" may be 1250 or 1.25. "0.250" and "1234.567" are read, since no group starts that way,
// and so is "1.234.567", where two points can only group.
TEST(TypedAmount, ReadsTheHouseFormatAndAKeypadPointAndNothingElse) {
  const struct {
    const char *text, *amount;  // the amount written plain; null when it is no amount
  } cases[] = {{"12,50", "12.5"},
               {"12.50", "12.5"},
               {"1.234,50", "1234.5"},
               {"1,2,3", nullptr},
               {" -1.234.567,891 ", "-1234567.891"},
               {"1.234.567", "1234567"},
               {"12.5", "12.5"},  // one point and no comma is a decimal point
               {"1250", "1250"},
               {"1.250,00", "1250"},
               {"1.250", nullptr},  // unless it may as well group thousands
               {"-999.999", nullptr},
               {"0.250", "0.25"},
               {"1234.567", "1234.567"},
               {"1.2345", "1.2345"},
               {",5", "0.5"},
               {"+7,", "7"},
               {"999.999.999.999.999,999", "999999999999999.999"},
               {"999999999999999,9995", nullptr},
               {"1.23,4", nullptr},
               {"12.34.5", nullptr},
               {"12..50", nullptr},
               {"1,000.5", nullptr},
               {"1.234,5.0", nullptr},
               {"5-", nullptr},
               {"--1", nullptr},
               {"1 2", nullptr},
               {"1e3", nullptr},
               {".", nullptr},
               {"-", nullptr},
               {"", nullptr}};
  for (const auto& each : cases) {
    const auto amount = typedAmount(QString(each.text));
    // A refused text and a null expectation both become an empty QString, so one comparison covers
    // both outcomes.
    EXPECT_EQ(amount ? amount->plain() : QString(), QString(each.amount)) << each.text;
  }
}

TEST(TypedAmount, RuleNamesWhatIsWrongWithTheAmount) {
  // Even without settings a rule refuses negatives and more than three decimals. Trailing zeros do
  // not count: "12,3450" passes and "12,3456" does not.
  const AmountRule term;
  // The limit itself is allowed: 100 passes, 100,001 does not.
  const AmountRule rate{.most = 100};
  const AmountRule whole{.whole = true};
  // With count set, a fraction and a text that is no number get the same message, "debe ser un
  // número entero".
  const AmountRule minutes{.most = 999, .whole = true, .count = true};
  const struct {
    const AmountRule& rule;
    const char *typed, *fault;
  } cases[] = {{term, "0", ""},
               {term, "-0.01", "no puede ser negativo"},
               {term, "1e2", "no es un monto válido"},
               {term, "1.250", "es ambiguo: escriba \"1.250,00\" o \"1,25\""},
               {term, "12.345", "es ambiguo: escriba \"12.345,00\" o \"12,345\""},
               {rate, "100", ""},
               {rate, "100,001", "no puede ser mayor de 100"},
               {rate, "-1", "no puede ser negativo"},
               {whole, "12,00", ""},
               {term, "12,345", ""},
               {term, "12,3456", "no puede tener más de tres decimales"},
               {term, "12,3450", ""},
               {whole, "12,50", "no puede tener decimales"},
               {minutes, "999", ""},
               {minutes, "-3", "no puede ser negativo"},
               {minutes, "99999999999", "no puede ser mayor de 999"},
               {minutes, "2,5", "debe ser un número entero"},
               {minutes, "cinco", "debe ser un número entero"}};
  for (const auto& each : cases) {
    EXPECT_EQ(each.rule.fault(QString(each.typed)), QString(each.fault)) << each.typed;
  }
}

}  // namespace
}  // namespace quimbara::test
