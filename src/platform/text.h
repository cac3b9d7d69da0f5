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

// A text that someone else wrote, such as a sales point, as a window shows it: every character
// that steers the text instead of being part of it (a control such as a line break or a tab, a
// format such as a right-to-left override or a zero-width joiner, a line or paragraph separator)
// becomes a "?". Such a character is replaced and not dropped: dropped, "\n99" would read as a
// winning 99, and what was written would pass for what it is not. The "?" shows that the text
// holds something else, in every font and in the files written in the house's code page, and
// keeps the columns of a line in their places. The database refuses these characters from the
// sales points, but older rows may hold them.
inline QString visibleText(QString text) {
  const auto steers = [](char32_t character) {
    const QChar::Category category = QChar::category(character);
    return category == QChar::Other_Control || category == QChar::Other_Format ||
           category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
  };
  for (qsizetype at = 0; at < text.size(); ++at) {
    const bool pair =
        text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
    const char32_t character =
        pair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : char32_t{text[at].unicode()};
    if (steers(character)) {
      text.replace(at, pair ? 2 : 1, u'?');
    } else if (pair) {
      ++at;
    }
  }
  return text;
}

// Codes match without regard to case or trailing blanks.
inline bool sameCode(const QString& a, const QString& b) {
  return trimmedRight(a).compare(trimmedRight(b), Qt::CaseInsensitive) == 0;
}

// The house's date format, whatever the machine's locale.
inline constexpr QStringView kDateFormat = u"dd/MM/yyyy";
inline QString dateText(QDate date) { return date.toString(kDateFormat); }

}  // namespace quimbara
