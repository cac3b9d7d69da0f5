#pragma once

#include <QDate>
#include <QString>
#include <algorithm>
#include <utility>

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

// Whether a character would make a text that holds it show other than it reads: a control (a line
// break, a tab), a format character (a right-to-left override, a zero-width space, a soft hyphen,
// an interlinear annotation), a line or paragraph separator, any other character that Unicode
// shows as nothing (a filler, a variation selector, and the code points kept for more of them), a
// private-use character, which each font draws as it likes, or a noncharacter. The database
// refuses the same from the sales points (texto_limpio() in db/procedures/salespoints_texts.sql).
// A character that this release of Unicode has not assigned is shown as it comes: a later one may
// give it a meaning, and until then a font shows it as a box.
inline bool hidesOrTurns(char32_t character) {
  static constexpr std::pair<char32_t, char32_t> kInvisible[] = {
      {0x034F, 0x034F}, {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x2060, 0x206F},
      {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB}, {0xE0000, 0xE0FFF}};
  switch (QChar::category(character)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_PrivateUse:
      return true;
    default:
      return QChar::isNonCharacter(character) ||
             std::ranges::any_of(kInvisible, [character](const auto& range) {
               return range.first <= character && character <= range.second;
             });
  }
}

// A text that someone else wrote, such as a sales point, as a window shows it: every character
// that hides or turns the text instead of being part of it (hidesOrTurns()) becomes a "?". Such a
// character is replaced and not dropped: dropped, "\n99" would read as a winning 99, and what was
// written would pass for what it is not. The "?" shows that the text holds something else, in
// every font and in the files written in the house's code page, and keeps the columns of a line
// in their places. The database refuses these characters from the sales points, but older rows
// may hold them.
inline QString visibleText(QString text) {
  for (qsizetype at = 0; at < text.size(); ++at) {
    const bool pair =
        text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
    const char32_t character =
        pair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : char32_t{text[at].unicode()};
    if (hidesOrTurns(character)) {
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
