#include "platform/typed_amount.h"

#include <QRegularExpression>

namespace quimbara {
namespace {

// The first amount that numeric(18, 3) cannot hold.
constexpr Decimal kBeyond = 1'000'000'000'000'000LL;

bool groupsThousands(const QString& whole) {
  static const QRegularExpression grouped("^[0-9]{1,3}(\\.[0-9]{3})+$");
  return grouped.match(whole).hasMatch();
}

QString withoutSign(QStringView typed) {
  QString text = typed.trimmed().toString();
  if (text.startsWith(u'-') || text.startsWith(u'+')) text.remove(0, 1);
  return text;
}

}  // namespace

bool ambiguousAmount(QStringView typed) {
  // A group never starts with 0, so "0.250" can only be a quarter.
  static const QRegularExpression bothWays("^[1-9][0-9]{0,2}\\.[0-9]{3}$");
  return bothWays.match(withoutSign(typed)).hasMatch();
}

std::optional<Decimal> typedAmount(QStringView typed) {
  if (ambiguousAmount(typed)) return std::nullopt;
  QString text = typed.trimmed().toString();
  const QString sign = text.startsWith(u'-') || text.startsWith(u'+') ? text.left(1) : QString();
  text.remove(0, sign.size());
  const qsizetype comma = text.indexOf(u',');
  QString whole = comma < 0 ? text : text.left(comma);
  const QString fraction = comma < 0 ? QString() : text.mid(comma + 1);

  std::optional<Decimal> amount;
  if (comma < 0 && whole.count(u'.') == 1) {
    amount = Decimal::parse(sign + whole);
  } else if (!fraction.contains(u'.') && !fraction.contains(u',') &&
             (!whole.contains(u'.') || groupsThousands(whole))) {
    amount = Decimal::parse(sign + whole.remove(u'.') + u'.' + fraction);
  }
  if (amount && amount->rounded(kAmountPlaces).abs() >= kBeyond) return std::nullopt;
  return amount;
}

QString AmountRule::fault(Decimal amount) const {
  if (amount < 0 && !mayBeNegative) return "no puede ser negativo";
  if (most && amount > *most) return "no puede ser mayor de " + most->general();
  if (whole && amount != amount.truncated()) {
    return count ? "debe ser un número entero" : "no puede tener decimales";
  }
  // An amount column keeps three decimals and would round the rest away without a word.
  if (amount != amount.rounded(kAmountPlaces)) return "no puede tener más de tres decimales";
  return {};
}

QString AmountRule::fault(QStringView typed) const {
  if (ambiguousAmount(typed)) {
    const QString text = typed.trimmed().toString();
    const QString asDecimals = Decimal::from(text).general();
    return QString("es ambiguo: escriba \"%1,00\" o \"%2\"").arg(text, asDecimals);
  }
  if (const auto amount = typedAmount(typed)) return fault(*amount);
  return count ? "debe ser un número entero" : "no es un monto válido";
}

}  // namespace quimbara
