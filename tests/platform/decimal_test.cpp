/*
 * Checks how decimal numbers are read from text, written in three formats and calculated with.
 * Expected values are exact, and refusal shows in two ways: a parse without a result, or a thrown
 * Error.
 */
#include "platform/decimal.h"

#include "platform/error.h"
#include "support/screen.h"

namespace quimbara::test {
namespace {

Decimal number(const QString& text) { return Decimal::from(text); }

TEST(Decimal, ReadsEitherPointAndWritesTheHouseFormats) {
  // Point and comma both read as the decimal mark, so " 1,000 " is one, not a thousand. grouped()
  // rounds halves away from zero (-123456.785 gives -123.456,79), and a value that rounds to zero
  // loses its minus.
  const struct {
    const char *text, *general, *grouped, *exactly;
  } cases[] = {{"1000.5", "1000,5", "1.000,50", "1.000,50"},
               {" 1,000 ", "1", "1,00", "1,00"},
               {".5", "0,5", "0,50", "0,50"},
               {"-123456.785", "-123456,785", "-123.456,79", "-123.456,785"},
               {"999.995", "999,995", "1.000,00", "999,995"},
               {"-0.004", "-0,004", "0,00", "-0,004"},
               {"0.0000000015", "0,000000002", "0,00", "0,000000002"},
               {"999999999999999.999", "999999999999999,999", "1.000.000.000.000.000,00",
                "999.999.999.999.999,999"}};
  for (const auto& each : cases) {
    EXPECT_EQ(number(each.text).general(), each.general);
    EXPECT_EQ(number(each.text).grouped(), each.grouped);
    EXPECT_EQ(number(each.text).groupedExactly(), each.exactly);
  }
}

TEST(Decimal, RefusesWhatIsNoNumber) {
  for (const QString text : {"", ".", "-", "1.000,5", "1e3", "1 2", "NaN", "٣", "--1"}) {
    EXPECT_FALSE(Decimal::parse(text)) << text.toStdString();
  }
  // All digits, yet refused for its length.
  EXPECT_FALSE(Decimal::parse(QString(40, '9')));
  EXPECT_EQ(Decimal::leading(u"12.5abc"), number("12.5"));
  EXPECT_EQ(Decimal::leading(u"abc"), 0);
}

TEST(Decimal, ArithmeticIsExactOrFails) {
  EXPECT_EQ(number("0.1") + number("0.2"), number("0.3"));
  EXPECT_EQ(number("33.333").percent(number("12.345")), number("4.11495885"));
  // Rounding takes a half away from zero, truncating goes towards zero and flooring goes down.
  EXPECT_EQ(number("-2.5").rounded(), -3);
  EXPECT_EQ(number("-2.5").truncated(), -2);
  EXPECT_EQ(number("-2.1").floored(), -3);
  // The exact product has forty digits.
  EXPECT_THROW(number(QString(20, '9')) * number(QString(20, '9')), Error);
}

}  // namespace
}  // namespace quimbara::test
