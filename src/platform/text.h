#pragma once

#include <QDate>
#include <QString>

namespace quimbara {

inline QString trimmedRight(QString text) {
  while (text.endsWith(u' ')) text.chop(1);
  return text;
}

inline bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }

// Whether the database can store the text as it stands: it holds no null character and no
// half of a two-unit character.
inline bool isStorable(const QString& text) {
  return text.isValidUtf16() && !text.contains(QChar(0));
}

// Codes match without regard to case or trailing blanks.
inline bool sameCode(const QString& a, const QString& b) {
  return trimmedRight(a).compare(trimmedRight(b), Qt::CaseInsensitive) == 0;
}

// The house's date format, whatever the machine's locale.
inline constexpr QStringView kDateFormat = u"dd/MM/yyyy";
inline QString dateText(QDate date) { return date.toString(kDateFormat); }

}  // namespace quimbara
