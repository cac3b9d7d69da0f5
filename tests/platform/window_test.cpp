/*
 * Drives windows with clicks, keys and the clipboard and compares what they log. A Probe adds its
 * activations, edits, commits and handled errors to a list owned by the fixture. happened() hands
 * that list over and empties it, so a check sees just what came since the one before.
 */
#include <QApplication>
#include <QClipboard>

#include "platform/db/command.h"
#include "platform/text.h"
#include "support/house.h"

namespace quimbara::test {
namespace {

// A window that writes down what happens to it.
class Probe : public ui::Window {
 public:
  // The list is held by reference and must outlive the window. The button calls whatever action
  // holds at the time of the click, so a test can replace it between clicks.
  Probe(const QString& name, QStringList& log) : Window(name, name), log_(log) {
    ui::TextBox& amount = textBox("amount").limit(4).filter(ui::keys::decimal);
    amount.onEdited([this] { note("edited"); });
    ui::DateBox& date = dateBox("date").onCommitted([this] { note("committed"); });
    setContent(ui::column({amount, date, button("go", "Go", [this] { action(); })}));
  }
  using Window::timer;

  ui::Handler action;
  ui::Handler onArrival;

 private:
  void note(const QString& what) { log_ << objectName() + ' ' + what; }
  void activated() override {
    note("activated");
    // Emptied before the call, so that an activation caused by the handler itself does not run it
    // again.
    if (const ui::Handler once = std::exchange(onArrival, {})) once();
  }
  void handleError(const Error& error) override { note(QString::number(error.number())); }

  QStringList& log_;
};

class WindowTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    first_ = new Probe("a", log_);
    first_->present();
    settle();
    // Takes the activation of the first opening out of the log, so tests start with an empty one.
    ASSERT_THAT(happened(), ElementsAre("a activated"));
  }
  QStringList happened() { return std::exchange(log_, {}); }

  QStringList log_;
  Probe* first_ = nullptr;
  const Screen a_{"a"};
};

TEST_F(WindowTest, OnlyArrivingFromAnotherWindowIsAnActivation) {
  // Without a presenter ui::tell opens a real modal box and returns once it is closed. The timer
  // that closes it must therefore be started first.
  ui::setMessagePresenter({});
  first_->action = [] {
    QTimer::singleShot(20, [] { QApplication::activeModalWidget()->close(); });
    ui::tell("a real box");
  };
  a_.click("go");
  // A bare QWidget, not a ui::Window, plays the window of another program.
  QWidget otherApplication;
  otherApplication.show();
  settle();
  a_.activate();
  EXPECT_THAT(happened(), IsEmpty());

  auto* second = new Probe("b", log_);
  second->setOpener(first_);
  second->present();
  a_.activate();
  Screen("b").close();
  // Closing b while a is in front logs two entries: b is activated first, then a.
  EXPECT_THAT(happened(), ElementsAre("b activated", "a activated", "b activated", "a activated"));
}

TEST_F(WindowTest, MessageWhileAWindowOpensActivatesNeitherAgain) {
  ui::setMessagePresenter({});
  first_->action = [this] {
    auto* second = new Probe("b", log_);
    second->onArrival = [this] {
      QTimer::singleShot(600, [] { QApplication::activeModalWidget()->close(); });
      ui::tell("a real box");
      first_->activateWindow();  // as a desktop does when the box closes
      // Delivers the activation just requested while b is still inside its arrival handler, the
      // moment at which a or b could be logged a second time.
      QCoreApplication::processEvents();
    };
    second->present();
  };
  a_.get<ui::Button>("go").click();
  QCoreApplication::sendPostedEvents();
  settle();
  EXPECT_THAT(happened(), ElementsAre("b activated"));
}

TEST_F(WindowTest, AnyExceptionEndsInTheErrorRoutine) {
  first_->action = [] { Decimal::from(u"x"); };
  a_.click("go");
  first_->action = [] { throw std::out_of_range("x"); };
  a_.click("go");
  // An Error keeps its own number, here 13; a standard exception is reported as 1000.
  EXPECT_THAT(happened(), ElementsAre("a 13", "a 1000"));
}

TEST_F(WindowTest, LimitAndFilterHoldForTypingAndPastingButNotForCode) {
  auto& box = a_.get<ui::TextBox>("amount");
  // The letter and the second point are filtered out, and the limit of four then drops 4 and 5.
  EXPECT_EQ(a_.type("amount", "1a.2.345").text("amount"), "1.23");
  // A paste that breaks a rule is refused whole, not cut to fit: a letter, five characters, a
  // second point.
  for (const char* pasted : {"x", "12345", "1.2."}) {
    QApplication::clipboard()->setText(pasted);
    EXPECT_EQ(a_.type("amount", "").press(Qt::Key_V, Qt::ControlModifier).text("amount"), "");
  }
  // Drops the edits logged by the typing above, so that the next check shows that setText logs
  // none.
  happened();
  box.setText("123456,5");
  EXPECT_THAT(happened(), IsEmpty());
  // Over the limit the box takes no 7 but can still be shortened, even to a text that is still too
  // long.
  EXPECT_EQ(a_.keys("7").press(Qt::Key_Backspace).text("amount"), "123456,");
}

TEST_F(WindowTest, DateIsCommittedOnceAndNotOnTheWayThere) {
  a_.get<ui::DateBox>("date").setDate(QDate(2026, 3, 10));
  a_.focus("date").press(Qt::Key_Up).press(Qt::Key_Up);
  EXPECT_THAT(happened(), IsEmpty());
  // Return commits the two steps from 10 to 12 March; leaving the box afterwards must not commit
  // again.
  a_.press(Qt::Key_Return).focus("amount");
  EXPECT_THAT(happened(), ElementsAre("a committed"));
  EXPECT_EQ(a_.text("date"), "12/03/2026");
}

// Typed over 05/05/2025 as an operator types: over the whole text, from its start, or into the
// day that a Tab selects.
TEST_F(WindowTest, TypedDateIsTheDateTypedOrRefused) {
  auto& box = a_.get<ui::DateBox>("date");
  const struct {
    QString typed, date;  // refused when no date
  } cases[] = {{"29/12/2026", "29/12/2026"}, {"1/1/2026", "01/01/2026"}, {"29122026", "29/12/2026"},
               {"31/02/2026", ""},           {"29/12/26", ""},           {"00/00/0000", ""}};
  const std::function<void()> starts[] = {
      [&] { a_.focus("date").press(Qt::Key_A, Qt::ControlModifier); },
      [&] { a_.focus("date").press(Qt::Key_Home); },
      [&] { a_.focus("amount").press(Qt::Key_Tab); }};
  for (const auto& start : starts) {
    for (const auto& each : cases) {
      SCOPED_TRACE(each.typed.toStdString());
      box.setDate(QDate(2025, 5, 5));
      start();
      a_.keys(each.typed);
      // Typed slashes leave the text as typed until Return, as in 1/1/2026; bare digits are shown
      // with their slashes at once.
      EXPECT_EQ(a_.text("date"), each.typed.contains(u'/') ? each.typed : each.date);
      if (each.date.isEmpty()) {
        EXPECT_THROW(box.date(), Error);
      } else {
        EXPECT_EQ(dateText(box.date()), each.date);
      }
      a_.press(Qt::Key_Return);
      // Return either commits or reports error 1004 and puts the former date back.
      EXPECT_THAT(happened(), ElementsAre(each.date.isEmpty() ? "a 1004" : "a committed"));
      EXPECT_EQ(a_.text("date"), each.date.isEmpty() ? "05/05/2025" : each.date);
    }
  }
  // A slip is mended as in any box.
  a_.focus("date").press(Qt::Key_A, Qt::ControlModifier).keys("29/13").press(Qt::Key_Backspace);
  // Backspace leaves 29/1, and the keys complete 29/12/2026. Two steps left put the cursor before
  // 26, where 3 replaces the 2: 2036.
  a_.keys("2/2026").press(Qt::Key_Left).press(Qt::Key_Left).keys("3").press(Qt::Key_Return);
  EXPECT_THAT(happened(), ElementsAre("a committed"));
  EXPECT_EQ(a_.text("date"), "29/12/2036");
}

TEST_F(WindowTest, LongCallShowsItIsBusyAndRunsNoTimerHandler) {
  db::Connection connection(addressOf(database()));
  bool busyPointer = false;
  first_->action = [&] {
    QTimer& ticks = first_->timer("ticks", [this] { log_ << "tick"; });
    ticks.start(10);
    // A plain timer, not one of the window's, so it does run during the query and can look at the
    // pointer.
    QTimer::singleShot(10, [&] { busyPointer = QApplication::overrideCursor(); });
    db::Command::statement(connection, "SELECT pg_sleep(1)").run();
    // Stopped before the handler returns, or a tick could be logged once the call is over.
    ticks.stop();
  };
  a_.click("go");
  EXPECT_TRUE(busyPointer);
  EXPECT_FALSE(QApplication::overrideCursor());
  EXPECT_THAT(happened(), IsEmpty());
}

}  // namespace
}  // namespace quimbara::test
