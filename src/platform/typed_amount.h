#pragma once

#include <optional>

#include "platform/decimal.h"

namespace quimbara {

// An amount as an operator types it or as the house shows it. "," is the decimal separator, and
// "." before it groups thousands: 1.234,50. Without a comma a single "." is the decimal point, as
// on a keypad (12.50), and several group thousands (1.234.567). Outer blanks and a leading sign
// are allowed. Anything else, or what an amount column cannot hold, is no amount.
std::optional<Decimal> typedAmount(QStringView text);

}  // namespace quimbara
