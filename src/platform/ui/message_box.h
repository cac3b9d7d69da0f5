#pragma once

#include <QString>
#include <functional>

namespace quimbara::ui {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Answer { Yes, No };

struct Message {
  QString text;
  Icon icon = Icon::None;
  QString title;  // empty for the program's name
  bool isQuestion = false;
  Answer preset = Answer::Yes;  // the default button of a question
};

// Both are modal, and show their text as it is, never as markup.
void tell(const QString& text, Icon icon = Icon::None, const QString& title = {});
bool ask(const QString& text, Icon icon, const QString& title, Answer preset = Answer::Yes);

// Tests script the boxes through this; an empty function brings the real ones back.
void setMessagePresenter(std::function<Answer(const Message&)> presenter);

}  // namespace quimbara::ui
