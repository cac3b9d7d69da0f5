#pragma once

#include <optional>

#include "platform/decimal.h"

namespace quimbara {

// The decimals that an amount column, numeric(18, 3), keeps.
constexpr int kAmountPlaces = 3;

// An amount as an operator types it or as the house shows it. "," is the decimal separator, and
// "." before it groups thousands: 1.234,50. Without a comma a single "." is the decimal point, as
// on a keypad (12.50), and several group thousands (1.234.567). Outer blanks and a leading sign
// are allowed. Anything else, what an amount column cannot hold, or an ambiguousAmount(), is no
// amount.
std::optional<Decimal> typedAmount(QStringView text);

// One "." followed by exactly three digits, with no comma, reads as a thousands group to some and
// as a decimal point to others ("1.250"), so it is refused rather than guessed.
bool ambiguousAmount(QStringView text);

// What a box of amounts takes. A term (a limit, a minimum, a prize, a rate, a count of days) is
// never negative, a rate is at most 100, no amount has more than three decimals, and some amounts
// are kept in whole units.
struct AmountRule {
  bool mayBeNegative = false;
  std::optional<Decimal> most;
  bool whole = false;
  bool count = false;  // a number of minutes or days rather than an amount of money

  // Why the amount breaks the rule, said to follow `El valor de "<field>"`; empty when it keeps it.
  QString fault(Decimal amount) const;
  // The same for what was typed, which may be no amount at all.
  QString fault(QStringView typed) const;
};

}  // namespace quimbara
