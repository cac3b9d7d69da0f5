#include "platform/decimal.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>

#include "platform/error.h"

namespace quimbara {
namespace {

using Units = __int128;
constexpr int kMaxWholeDigits = 27;

[[noreturn]] void overflow() { throw Error(Fault::Overflow, "Number out of range"); }

Units powerOfTen(int exponent) {
  Units power = 1;
  while (exponent-- > 0) power *= 10;
  return power;
}

Units divideRounding(Units value, Units divisor) {
  return (value + (value < 0 ? -divisor : divisor) / 2) / divisor;
}

Units multiply(Units a, Units b) {
  Units product = 0;
  if (__builtin_mul_overflow(a, b, &product)) overflow();
  return product;
}

bool allDigits(QStringView text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The digits of a value that is not negative, at least `least` of them.
QString digits(Units value, int least) {
  QString text;
  for (; value > 0 || text.size() < least; value /= 10) {
    text.prepend(QChar(u'0' + static_cast<int>(value % 10)));
  }
  return text;
}

}  // namespace

Decimal Decimal::ofUnits(Units units) {
  Decimal number;
  number.units_ = units;
  return number;
}

std::optional<Decimal> Decimal::parse(QStringView text) {
  text = text.trimmed();
  const bool negative = text.startsWith(u'-');
  if (negative || text.startsWith(u'+')) text = text.mid(1);
  const qsizetype point = std::max(text.indexOf(u'.'), text.indexOf(u','));
  const QStringView whole = point < 0 ? text : text.left(point);
  const QStringView fraction = point < 0 ? QStringView() : text.mid(point + 1);
  if (whole.size() + fraction.size() == 0 || whole.size() > kMaxWholeDigits) return std::nullopt;
  if (!allDigits(whole) || !allDigits(fraction)) return std::nullopt;

  Units units = 0;
  for (QChar c : whole) units = units * 10 + c.digitValue();
  for (int place = 0; place <= kPlaces; ++place) {
    units = units * 10 + (place < fraction.size() ? fraction[place].digitValue() : 0);
  }
  return ofUnits(divideRounding(negative ? -units : units, 10));
}

Decimal Decimal::from(QStringView text) {
  if (const auto number = parse(text)) return *number;
  throw Error(Fault::Conversion, "Not a number");
}

Decimal Decimal::leading(QStringView text) {
  static const QRegularExpression number(R"(^\s*[-+]?[0-9]*[.,]?[0-9]*)");
  return parse(number.match(text.toString()).captured()).value_or(0);
}

QString Decimal::plain() const {
  QString text = digits(abs().units_, kPlaces + 1);
  text.insert(text.size() - kPlaces, u'.');
  while (text.endsWith(u'0')) text.chop(1);
  if (text.endsWith(u'.')) text.chop(1);
  return units_ < 0 ? u'-' + text : text;
}

QString Decimal::general() const { return plain().replace(u'.', u','); }

QString Decimal::grouped(int places) const {
  const Units scaled = divideRounding(units_, powerOfTen(kPlaces - places));
  QString text = digits(scaled < 0 ? -scaled : scaled, places + 1);
  const qsizetype point = text.size() - places;
  if (places > 0) text.insert(point, u',');
  for (qsizetype at = point - 3; at > 0; at -= 3) text.insert(at, u'.');
  return scaled < 0 ? u'-' + text : text;
}

QString Decimal::groupedExactly() const {
  int places = kPlaces;
  while (places > 2 && rounded(places - 1) == *this) --places;
  return grouped(places);
}

double Decimal::toDouble() const { return static_cast<double>(units_) / static_cast<double>(kOne); }

long long Decimal::toInteger() const {
  if (abs().units_ / kOne > std::numeric_limits<long long>::max()) overflow();
  return static_cast<long long>(units_ / kOne);
}

Decimal Decimal::rounded(int places) const {
  const Units step = powerOfTen(kPlaces - places);
  return ofUnits(divideRounding(units_, step) * step);
}

Decimal Decimal::truncated() const { return ofUnits(units_ / kOne * kOne); }

Decimal Decimal::floored() const { return truncated() > *this ? truncated() - 1 : truncated(); }

Decimal Decimal::percent(Decimal rate) const {
  return ofUnits(divideRounding(multiply(units_, rate.units_), kOne * 100));
}

Decimal& Decimal::operator+=(Decimal other) {
  Units sum = 0;
  if (__builtin_add_overflow(units_, other.units_, &sum)) overflow();
  units_ = sum;
  return *this;
}

Decimal operator*(Decimal a, Decimal b) {
  return Decimal::ofUnits(divideRounding(multiply(a.units_, b.units_), Decimal::kOne));
}

}  // namespace quimbara
