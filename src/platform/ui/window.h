#pragma once

#include <QKeyCombination>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "platform/db/recordset.h"
#include "platform/error.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/date_box.h"
#include "platform/ui/grid.h"
#include "platform/ui/layout.h"
#include "platform/ui/list_box.h"
#include "platform/ui/message_box.h"
#include "platform/ui/text_box.h"

namespace quimbara::ui {

// The base of every window. Make one with `new` and present() it; it deletes itself once closed.
//
// A constructor only declares controls, layout and keys, and never fails. Database work belongs
// in loaded(), activated() and the handlers, which all run inside the error routine.
class Window : public QWidget {
 public:
  Window(const QString& name, const QString& title);
  ~Window() override;

  // Loads the window the first time, then shows it and brings it forward. Never blocks.
  void present();
  // The same, keeping every other window from the operator until this one closes.
  void presentModal();
  // The window that is returned to when this one closes.
  void setOpener(Window* opener) { opener_ = opener; }
  bool isClosed() const { return closed_; }

  // Runs a handler inside the error routine; false when it failed.
  bool guard(const Handler& handler);

  // The open window of that name, if any.
  static Window* find(const QString& name);
  static QList<Window*> all();
  // Closes and deletes them, the newest first.
  static void closeAll();

 protected:
  // Once, before the window is first shown. It may close() the window.
  virtual void loaded() {}
  // On being presented, and on each arrival from another window of this program. A closing
  // message box or pop-up, or a return from another application, is not one.
  virtual void activated() {}
  virtual void closing() {}
  virtual void handleError(const Error& error) = 0;

  // A control of this window. It stays hidden unless the layout places it.
  template <class Kind, class... Arguments>
  Kind& add(const Arguments&... arguments) {
    return *new Kind(*this, arguments...);
  }
  TextBox& textBox(const QString& name, const QString& label = {});
  ComboBox& comboBox(const QString& name, const QString& label = {});
  DateBox& dateBox(const QString& name, const QString& label = {});
  ListBox& listBox(const QString& name, const QString& label = {});
  CheckBox& checkBox(const QString& name, const QString& caption);
  Option& option(const QString& name, const QString& caption);
  Label& label(const QString& name, const QString& text = {});
  Button& button(const QString& name, const QString& caption, Handler clicked);
  Button& closeButton(const QString& name, const QString& caption);
  Grid& grid(const QString& name = "DataGrid1");

  // The content with its margins, and a bar of buttons under it, at the right unless the bar
  // has a stretch() of its own. Tab follows the layout.
  void setContent(const Item& content, const Items& buttons = {});
  // The content from edge to edge.
  void setBareContent(const Item& content);
  void tabOrder(const QList<std::reference_wrapper<QWidget>>& widgets);

  // Shows a record in the fields that name one of its columns; an empty record empties them all.
  void display(const db::Record& record);
  // What the fields that name a column hold.
  db::Record values() const;
  const std::vector<Field*>& fields() const { return fields_; }

  // The window sees these keys before its controls do. Key_Return stands for both Enter keys.
  // A key given without modifiers acts whichever are held.
  void onKey(QKeyCombination key, Handler handler);
  // Only while that control has the focus, and before the window's own. An empty handler leaves
  // the key to the control.
  void onKey(QWidget& control, QKeyCombination key, Handler handler);
  void closeOnEscape();
  // Any key that nothing above took; return true to keep it from the control.
  virtual bool previewKey(const QKeyEvent& /*event*/) { return false; }

  // A stopped timer. A tick is dropped while any handler runs or a message box is open.
  QTimer& timer(const QString& name, Handler tick);

  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class Field;
  class KeyRouter;
  struct Key {
    QWidget* control;
    QKeyCombination key;
    Handler handler;
  };

  void enlist(Field& field);
  bool routeKey(const QWidget& target, const QKeyEvent& event);
  void giveFirstFocus();
  void arrive();
  static void settleActivation();

  QWidget* shelf_;            // holds the controls that the layout has not placed
  QWidget* first_ = nullptr;  // in the tab order
  std::vector<Field*> fields_;
  std::vector<Key> keys_;
  QPointer<Window> opener_;
  bool loaded_ = false;
  bool closed_ = false;
};

}  // namespace quimbara::ui
