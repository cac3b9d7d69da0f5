/*
 * Holds one table of single characters, each marked as steering the text or not, and two helpers
 * that put a character after the digit 1. afterADigit() gives the form to paste into an SQL
 * statement and afterADigitText() the same text as a QString, so a test of the database and a test
 * of a window can go through the same rows and expect matching verdicts.
 */
#pragma once

#include <QString>

namespace quimbara::test {

// Characters that a sales point might write after a digit: those that would make the text show
// other than it reads, which the database refuses from the sales points and the windows show as
// "?", and some that show as they read. One table for both, so that they agree.
struct Character {
  // Wide enough for a whole code point; those above 0xFFFF do not fit in one QChar.
  char32_t code;
  bool steers;
  const char* what;
};

// The steering rows come first and the harmless ones last, each group in ascending order. Several
// pairs mark the two ends of a range, such as 0x202A and 0x202E, and harmless neighbours lie just
// outside: 0x202F must pass although 0x202E is refused. A row for zero would not work, since a
// PostgreSQL text cannot hold that character.
inline constexpr Character kCharacters[] = {
    {0x0009, true, "tab"},
    {0x000A, true, "line feed"},
    {0x000D, true, "carriage return"},
    {0x001B, true, "escape"},
    {0x007F, true, "delete"},
    {0x0080, true, "C1 control"},
    {0x009F, true, "last C1 control"},
    {0x00AD, true, "soft hyphen"},
    {0x034F, true, "combining grapheme joiner"},
    {0x0600, true, "Arabic number sign"},
    {0x061C, true, "Arabic letter mark"},
    {0x06DD, true, "Arabic end of ayah"},
    {0x070F, true, "Syriac abbreviation mark"},
    {0x0890, true, "Arabic pound mark above"},
    {0x08E2, true, "Arabic disputed end of ayah"},
    {0x115F, true, "Hangul choseong filler"},
    {0x17B4, true, "Khmer inherent vowel"},
    {0x180B, true, "Mongolian variation selector"},
    {0x180E, true, "Mongolian vowel separator"},
    {0x200B, true, "zero width space"},
    {0x200C, true, "zero width non-joiner"},
    {0x200D, true, "zero width joiner"},
    {0x200E, true, "left-to-right mark"},
    {0x200F, true, "right-to-left mark"},
    {0x2028, true, "line separator"},
    {0x2029, true, "paragraph separator"},
    {0x202A, true, "left-to-right embedding"},
    {0x202E, true, "right-to-left override"},
    {0x2060, true, "word joiner"},
    {0x2064, true, "invisible plus"},
    {0x2065, true, "reserved invisible"},
    {0x2066, true, "left-to-right isolate"},
    {0x2069, true, "pop directional isolate"},
    {0x206A, true, "inhibit symmetric swapping"},
    {0x206F, true, "nominal digit shapes"},
    {0x3164, true, "Hangul filler"},
    {0xE000, true, "private use"},
    {0xF8FF, true, "last private use"},
    {0xFDD0, true, "noncharacter"},
    {0xFE0F, true, "variation selector"},
    {0xFEFF, true, "zero width no-break space"},
    {0xFFA0, true, "halfwidth Hangul filler"},
    {0xFFF0, true, "reserved invisible of the specials"},
    {0xFFF9, true, "interlinear annotation anchor"},
    {0xFFFB, true, "interlinear annotation terminator"},
    {0xFFFE, true, "noncharacter"},
    {0xFFFF, true, "noncharacter"},
    {0x110BD, true, "Kaithi number sign"},
    {0x13430, true, "Egyptian hieroglyph joiner"},
    {0x1BCA0, true, "shorthand format letter overlap"},
    {0x1D173, true, "musical symbol begin beam"},
    {0x1FFFE, true, "noncharacter of plane 1"},
    {0xE0001, true, "language tag"},
    {0xE0041, true, "tag letter A"},
    {0xE0100, true, "variation selector supplement"},
    {0xEFFFF, true, "noncharacter of plane 14"},
    {0xF0000, true, "supplementary private use"},
    {0x10FFFD, true, "last private use"},
    {0x0020, false, "space"},
    {0x00A0, false, "no-break space"},
    {0x00F1, false, "n with tilde"},
    {0x0301, false, "combining acute accent"},
    {0x0645, false, "Arabic letter meem"},
    {0x0661, false, "Arabic-Indic digit one"},
    {0x202F, false, "narrow no-break space"},
    {0x20AC, false, "euro sign"},
    {0xFFFD, false, "replacement character"},
    {0x1F600, false, "grinning face"},
};

// "1" and the character, as an SQL literal.
inline QString afterADigit(const Character& character) {
  // The \U escape needs exactly eight hexadecimal digits and the E prefix, hence the padding: the
  // tab gives E'1\U00000009' and 0x1F600 gives E'1\U0001f600'.
  return QString("E'1\\U%1'").arg(uint(character.code), 8, 16, QChar(u'0'));
}

inline QString afterADigitText(const Character& character) {
  // A code point above 0xFFFF becomes two UTF-16 units, so the text for 0x1F600 has a length of
  // three, and that for the tab a length of two.
  return u'1' + QStringView(QChar::fromUcs4(character.code)).toString();
}

}  // namespace quimbara::test
