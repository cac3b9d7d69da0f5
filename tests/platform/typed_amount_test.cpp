#include "platform/typed_amount.h"

#include "support/screen.h"

namespace quimbara::test {
namespace {

TEST(TypedAmount, ReadsTheHouseFormatAndAKeypadPointAndNothingElse) {
  const struct {
    const char *text, *amount;  // the amount written plain; null when it is no amount
  } cases[] = {{"12,50", "12.5"},
               {"12.50", "12.5"},
               {"1.234,50", "1234.5"},
               {"1,2,3", nullptr},
               {" -1.234.567,891 ", "-1234567.891"},
               {"1.234.567", "1234567"},
               {"1.234", "1.234"},  // one point and no comma is a decimal point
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
    EXPECT_EQ(amount ? amount->plain() : QString(), QString(each.amount)) << each.text;
  }
}

}  // namespace
}  // namespace quimbara::test
