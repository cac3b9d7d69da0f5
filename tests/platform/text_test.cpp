#include "platform/text.h"

#include "support/characters.h"
#include "support/screen.h"

namespace quimbara::test {
namespace {

// A window shows each character that would make a text show other than it reads as a "?", in its
// place, and every other as it is.
TEST(VisibleText, ShowsEveryCharacterThatWouldHideOrTurnTheTextAsAQuestionMark) {
  for (const Character& character : kCharacters) {
    const QString text = afterADigitText(character) + u'2';
    EXPECT_EQ(visibleText(text), character.steers ? QString("1?2") : text) << character.what;
  }
}

}  // namespace
}  // namespace quimbara::test
