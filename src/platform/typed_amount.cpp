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

}  // namespace

std::optional<Decimal> typedAmount(QStringView typed) {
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
  if (amount && amount->rounded(3).abs() >= kBeyond) return std::nullopt;
  return amount;
}

}  // namespace quimbara
