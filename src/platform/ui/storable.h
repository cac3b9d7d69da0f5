#pragma once

#include <QValidator>

namespace quimbara::ui {

// Refuses, typed or pasted, a character that the database cannot store: a null character, or
// half of a character that Unicode writes with two units. Code may still set such a text.
class StorableText : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& position) const override;
};

}  // namespace quimbara::ui
