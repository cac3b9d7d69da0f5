/*
 * Judges the whole text and never answers Intermediate, so QLineEdit refuses a bad edit at once.
 */
#include "platform/ui/storable.h"

#include "platform/text.h"

namespace quimbara::ui {

QValidator::State StorableText::validate(QString& input, int& /*position*/) const {
  return isStorable(input) ? Acceptable : Invalid;
}

}  // namespace quimbara::ui
