/*
 * Shows modal messages and questions through one function, present(), for which tell() and ask()
 * each fill a Message. A function left by setMessagePresenter() takes the place of the real box
 * until it is replaced, and its answer goes back to ask().
 */
#include "platform/ui/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <array>

namespace quimbara::ui {
namespace {

std::function<Answer(const Message&)> scripted;

Answer present(const Message& message) {
  if (scripted) return scripted(message);
  // Indexed by the value of Icon, so both orders must agree: Icon::Critical is 3 and picks the
  // fourth entry.
  static constexpr std::array kIcons{QMessageBox::NoIcon, QMessageBox::Information,
                                     QMessageBox::Warning, QMessageBox::Critical,
                                     QMessageBox::Question};
  const QString title = message.title.isEmpty() ? QApplication::applicationName() : message.title;
  // The pair "\r\n" goes first; otherwise its "\r" would become a second line break.
  QMessageBox box(kIcons[static_cast<size_t>(message.icon)], title,
                  QString(message.text).replace("\r\n", "\n").replace(u'\r', u'\n'),
                  message.isQuestion ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  if (message.isQuestion) {
    box.setDefaultButton(message.preset == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
  }
  return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

}  // namespace

void tell(const QString& text, Icon icon, const QString& title) { present({text, icon, title}); }

bool ask(const QString& text, Icon icon, const QString& title, Answer preset) {
  return present({text, icon, title, true, preset}) == Answer::Yes;
}

void setMessagePresenter(std::function<Answer(const Message&)> presenter) {
  scripted = std::move(presenter);
}

}  // namespace quimbara::ui
