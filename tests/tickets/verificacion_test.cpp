/*
 * Drives the ticket check window against a small database and reads back its lists, its messages
 * and the red runs in the ticket's text. The usual path is a number in Text1, XPButton2 to list
 * that day's tickets with the number, a row of L_ticket, and XPButton3 to show the ticket with its
 * winners marked. Messages pile up until messages() takes them, so a test that does not judge them
 * still calls it before going on.
 */
#include <QDirIterator>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextBrowser>

#include "platform/system/files.h"
#include "support/house.h"

namespace quimbara::test {
namespace {

using testing::Each;
using testing::Not;

class TicketCheckTest : public EmptyHouseTest {
 protected:
  void SetUp() override {
    EmptyHouseTest::SetUp();
    // AAA plays both the normal and the special draw, BBB the normal one, and ANI neither, so
    // ANI's 007 is a recorded draw that yields no winner. BBB has no terminal or digit, which
    // leaves 777 as its one winning number.
    sql(R"(INSERT INTO vendedor (codvendedor, nombre_vend) VALUES ('00001', 'Uno'), ('00002', 'Dos');
           INSERT INTO loterias (cod_lot, desc_lot, jueganormal, juegaespecial) VALUES
             ('AAA', 'Alfa', 'S', 'S'), ('ANI', 'Animal', 'N', 'N'), ('BBB', 'Beta', 'S', 'N');
           INSERT INTO jugadas VALUES ('CO', 'Colores'), ('ZO', 'Zodiacal');
           INSERT INTO jugadeta VALUES ('CO', '01', 'Rojo'), ('ZO', '01', 'Aries');
           INSERT INTO premiar (cod_lot, fechapremio, pri_triple, pri_terminal, prem_digito,
                                triple_especial, terminal_especial, especial, jugada) VALUES
             ('AAA', current_date, '876', '76', '6', '654', '54', 'ZO', '01'),
             ('ANI', current_date, '007', '07', '', '', '', '', ''),
             ('BBB', current_date, '777', '', '', '', '', '', ''))");
    logIn();
    option("XPButton32");
  }

  // The marked texts, or with `whereAt` where they stand: "line:column:text".
  QStringList marked(bool whereAt = false) const {
    QStringList texts;
    // Works on the document's character formats, not on its plain text, since colour is the one
    // sign of a winner. Blocks and columns both count from 0.
    const QTextDocument* text = check.get<QTextBrowser>("RichTextBox1").document();
    for (QTextBlock line = text->begin(); line.isValid(); line = line.next()) {
      for (const QTextLayout::FormatRange& run : line.textFormats()) {
        if (run.format.foreground() != Qt::red) continue;
        const QString where = QString("%1:%2:").arg(line.blockNumber()).arg(run.start);
        texts << (whereAt ? where : QString()) + line.text().mid(run.start, run.length);
      }
    }
    return texts;
  }

  // Built before SetUp runs, so it names a window that is not open yet.
  const Screen check{"Form55"};
};

TEST_F(TicketCheckTest, ListsTheDrawsAndWinnersOfTheDate) {
  EXPECT_THAT(check.rows(), ElementsAre("AAA|Alfa|876|||76|||654|Aries|Zodiacal|6",
                                        "ANI|Animal|007|||07||||||", "BBB|Beta|777|||||||||"));
  // Winners come out in the form that tickets print: stars for missing digits, and for a special
  // draw the first three letters of the sign, so 54 with Aries is "*54  Ari".
  EXPECT_THAT(check.items("List2"),
              ElementsAre("876", "*76", "**6", "777", "654  Ari", "*54  Ari"));

  const QDate yesterday = today().addDays(-1);
  // The column is picked by weekday, 1 for Monday to 7 for Sunday, so that yesterday only BBB
  // plays.
  sql(QString("UPDATE loterias SET dia_%1 = 'N' WHERE cod_lot <> 'BBB'")
          .arg(yesterday.dayOfWeek()));
  check.setDate("eslafeCha", yesterday);
  EXPECT_THAT(check.rows(), ElementsAre("BBB|Beta||||||||||"));
  EXPECT_THAT(check.items("List2"), IsEmpty());

  sql("INSERT INTO premiar (cod_lot, fechapremio, seg_triple) VALUES ('AAA', current_date - 1, "
      "'111')");
  // Choosing the option again rereads the draws and keeps the date: today would give six winners,
  // not the single 111. AAA's result counts even though AAA is switched off for that weekday.
  option("XPButton32");
  EXPECT_THAT(check.items("List2"), ElementsAre("111"));
  EXPECT_TRUE(check.focus("Text1").press(Qt::Key_Escape).isOpen());

  // A date that could not be read leaves no winners of another to be marked.
  const QDate unread = today();
  stopServing();
  // Today has draws and yesterday's 111 is still listed, so both lists must be emptied when the
  // reading fails.
  check.setDate("eslafeCha", unread);
  resumeServing();
  EXPECT_EQ(messages(), kNoServerMessages);
  EXPECT_THAT(check.rows(), IsEmpty());
  EXPECT_THAT(check.items("List2"), IsEmpty());
}

TEST_F(TicketCheckTest, FindsEachSellersTicketAndMarksItsWinners) {
  sell("00001", {"BBB 111 5"});
  // The stakes add up to 1022. Both 54s match AAA's special terminal, but only ZO 01 is the Aries
  // that was drawn; CO 01 is Rojo and stays unmarked.
  sell("00002", {"AAA 76 10", "AAA 75 10", "AAA 54 1000 ZO 01", "AAA 54 2 CO 01"});
  sell("00001", {"BBB 222 5"}, 1);
  sql("UPDATE tickets SET montopremio = 600 WHERE vendedor = '00002'");
  // The second click searches with the number already padded to ten digits, and must not list the
  // tickets twice.
  check.type("Text1", "1").click("XPButton2").click("XPButton2");
  EXPECT_EQ(check.text("Text1"), "0000000001");
  EXPECT_THAT(check.rows("L_ticket"),
              ElementsAre("00001|10:00:00|5,00|0,00", "00002|10:00:00|1.022,00|600,00"));

  check.select(1, "L_ticket").click("XPButton3");
  EXPECT_THAT(check.text("RichTextBox1"), Has("<< Quimbara 2007 >>\n00002 - Dos\nCAJA1\n"));
  EXPECT_THAT(marked(), ElementsAre("*76", "*54  Ari"));
  EXPECT_FALSE(check.shows("Label1"));
  check.select(0, "L_ticket").click("XPButton3");
  EXPECT_THAT(marked(), IsEmpty());
  EXPECT_THAT(messages(), ElementsAre("00002", "00001"));

  // Seller 00001's second ticket was sold yesterday, so today's date does not find it, and the
  // ticket shown before stays in place.
  check.type("Text1", "2").click("XPButton3");
  EXPECT_THAT(messages(), ElementsAre("00001", Has("El Ticket que Ingreso No Existe")));
  EXPECT_THAT(check.text("RichTextBox1"), Has("111 x 5,00"));
  // The failed search empties L_ticket, and with no row left XPButton3 adds no message of its own.
  check.click("XPButton2").click("XPButton3");
  EXPECT_THAT(messages(), ElementsAre(Has("No  Existe la Información Solicitada")));
  EXPECT_THAT(check.rows("L_ticket"), IsEmpty());
}

// BBB drew 777 alone; AAA drew the digit 6 and 777 is no number of AAA's.
TEST_F(TicketCheckTest, MarksOnlyTheNumbersThatTheirOwnLotterysDrawGave) {
  check.type("Text1", sell("00001", {"AAA 777 5", "BBB 6 5", "BBB 777 777"})).click("XPButton2");
  check.click("XPButton3");
  messages();
  EXPECT_THAT(check.text("RichTextBox1"), Has("Sorteo:Beta\n**6 x 5,00 - 777 x 777,00 - \n"));
  // Column 13 is where the number starts, after "**6 x 5,00 - "; the stake of 777,00 further along
  // the same line must stay plain.
  EXPECT_THAT(marked(/*whereAt=*/true), ElementsAre("8:13:777"));
}

// As the back office finds what a sales point wrote before the database refused it: a line break
// before a terminal that AAA drew, a right-to-left override in a user and in a play's letters, and
// characters that show as nothing or as a font likes: a filler, a variation selector, a private
// use.
TEST_F(TicketCheckTest, ShowsNoCharacterThatTurnsOrBreaksALineAndMarksNoNumberThatIsNone) {
  const QString ticket = sell("00001", {"AAA 76 10", "AAA 45 12 ZO 01"});
  // The backslashes are doubled so that PostgreSQL, not the C++ compiler, turns the escapes into
  // characters.
  sql("UPDATE tickets SET usuario = E'\\u202EC\\u3164J\\uFE0F';"
      "UPDATE tickdeta SET num_normal = E'\\n76' WHERE num_normal = '76';"
      "UPDATE tickdeta SET jugada = '09', letras = E'\\u202EA\\uE000' WHERE num_especial = '45'");
  check.type("Text1", ticket).click("XPButton2").click("XPButton3");
  messages();
  const QString shown = check.text("RichTextBox1");
  // Each such character becomes one question mark and the letters between them survive.
  EXPECT_THAT(shown, Has(QString("\n?C?J?\n")));
  EXPECT_THAT(shown, Has(QString("Sorteo:Alfa\n?76 x 10,00 - \n*45  ?A? x 12,00   \n")));
  EXPECT_THAT(shown.split(u'\n'), Each(Not(Steers())));
  EXPECT_THAT(marked(), IsEmpty());
}

// A line that the back office's own login stored with a byte-order mark before 76, which AAA drew,
// as an older house may hold: it shows as "?76", and only the line of a true 76 is marked.
TEST_F(TicketCheckTest, ALeadingByteOrderMarkIsShownAndMarksNothing) {
  // With the mark in front the number is three characters long, so it shows without the star that
  // a plain 76 gets.
  const QString ticket = sell("00001", {"AAA " + QString(QChar(0xFEFF)) + "76 10", "AAA 76 20"});
  check.type("Text1", ticket).click("XPButton2").click("XPButton3");
  messages();
  EXPECT_THAT(check.text("RichTextBox1"), Has(QString("Sorteo:Alfa\n?76 x 10,00 - ")));
  EXPECT_THAT(marked(), ElementsAre("*76"));
}

TEST_F(TicketCheckTest, TheTicketsFileLastsAsLongAsTheWindow) {
  // The old value is captured here, before the next line replaces it, and is put back however the
  // test ends.
  const auto restore = qScopeGuard([before = qgetenv("TMPDIR")] { qputenv("TMPDIR", before); });
  qputenv("TMPDIR", file("").toUtf8());
  // Gives an empty string when there is no such file, which is what the last check relies on once
  // the window is closed.
  const auto saved = [&] {
    QDirIterator found(file(""), {"temtics.drv"}, QDir::Files, QDirIterator::Subdirectories);
    return found.hasNext() ? sys::readText(found.next()) : QString();
  };
  check.type("Text1", sell("00001", {"BBB 111 5"})).click("XPButton2").click("XPButton3");
  messages();
  EXPECT_EQ(saved(), check.items("List1").join("\r\n") + "\r\n");
  check.click("XPButton1");
  EXPECT_EQ(saved(), "");
}

TEST_F(Gallery, TicketCheck) {
  const QStringList winner =
      value(
          "SELECT nroticket, current_date - fechaticket, vendedor FROM tickdeta "
          "WHERE montopremio > 0 AND cod_lot = 'LLA' ORDER BY 2, 1 LIMIT 1")
          .split('|');
  // The date goes first because the search looks only at that day's tickets. Sellers can share a
  // ticket number, so the row is then picked by seller.
  const Screen check = open("Form55").setDate("eslafeCha", today().addDays(-winner[1].toInt()));
  check.type("Text1", winner[0]).click("XPButton2");
  check.pick("L_ticket", winner[2]).click("XPButton3").photograph();
  messages();
}

}  // namespace
}  // namespace quimbara::test
