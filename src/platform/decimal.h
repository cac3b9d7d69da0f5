#pragma once

#include <QString>
#include <compare>
#include <optional>

namespace quimbara {

// An exact number of up to nine decimals: enough for an amount times a percentage, both of three.
// Arithmetic that does not fit throws Fault::Overflow. Rounding is half away from zero.
class Decimal {
 public:
  constexpr Decimal() = default;
  constexpr Decimal(int whole) : units_(Units{whole} * kOne) {}
  constexpr Decimal(long long whole) : units_(Units{whole} * kOne) {}
  Decimal(double) = delete;

  // Digits with an optional sign and one "." or "," as the decimal point; outer blanks ignored.
  static std::optional<Decimal> parse(QStringView text);
  // The same, throwing Fault::Conversion.
  static Decimal from(QStringView text);
  // The number a text begins with; 0 when there is none.
  static Decimal leading(QStringView text);

  QString plain() const;                  // 1000.5
  QString general() const;                // 1000,5
  QString grouped(int places = 2) const;  // 1.000,50
  // Grouped with every decimal that it has and at least two: 1.000,50, 299,997.
  QString groupedExactly() const;
  double toDouble() const;      // for drawing only
  long long toInteger() const;  // truncated

  Decimal rounded(int places = 0) const;
  Decimal truncated() const;
  Decimal floored() const;
  Decimal abs() const { return units_ < 0 ? -*this : *this; }
  Decimal percent(Decimal rate) const;

  Decimal operator-() const { return ofUnits(-units_); }
  Decimal& operator+=(Decimal other);
  Decimal& operator-=(Decimal other) { return *this += -other; }
  friend Decimal operator+(Decimal a, Decimal b) { return a += b; }
  friend Decimal operator-(Decimal a, Decimal b) { return a -= b; }
  friend Decimal operator*(Decimal a, Decimal b);
  friend auto operator<=>(const Decimal&, const Decimal&) = default;

 private:
  using Units = __int128;
  static constexpr int kPlaces = 9;
  static constexpr Units kOne = 1'000'000'000;

  static Decimal ofUnits(Units units);

  Units units_ = 0;
};

}  // namespace quimbara
