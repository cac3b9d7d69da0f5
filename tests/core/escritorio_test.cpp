/*
 * Covers the tools reached from the main window's keys: messages, calendar, guide and calculator,
 * and at the end the shared text functions. The tests work through the windows as an operator
 * would and then read the labels, the page or the database. Where a result depends on the clock or
 * on a file, the test first supplies its own.
 */
#include <QCalendarWidget>
#include <QTextBrowser>

#include "core/textos.h"
#include "platform/system/files.h"
#include "support/house.h"
#include "support/script.h"

namespace quimbara::test {
namespace {

using DeskTest = SampleHouseTest;

TEST_F(DeskTest, MessageIsStoredOnlyForAKnownAddressee) {
  Screen("Form1").press(Qt::Key_F10);
  const Screen window = Screen("Form18").click("Command1");
  EXPECT_THAT(messages(), ElementsAre("Debe llenar todos los campos"));

  window.type("Text1", "A todos").click("Command1");
  // Of the 310 letters 300 are stored, as the row checked at the end shows. The length is counted
  // in characters, not in bytes, of which ñ takes two in UTF-8.
  window.pick("Combo1", "00002").type("Text1", QString(310, u'ñ')).click("Command1");
  window.type("Combo1", "99999 - Nadie").type("Text1", "Hola").click("Command1");
  window.type("Combo1", " ").click("Command1");
  window.pick("Combo1", "00002").paste("Text1", " \n\t ").click("Command1");
  EXPECT_THAT(messages(),
              ElementsAre("Mensaje enviado con exito!", "Mensaje enviado con exito!",
                          "El vendedor \"99999\" no existe", "Debe llenar todos los campos",
                          "Debe llenar todos los campos"));
  // A refused message stays in the box as it was.
  EXPECT_EQ(window.text("Text1"), " \n\t ");

  // Whatever puts in a text that no box takes is refused, and not as a lost connection.
  window.get<ui::TextArea>("Text1").setText(QString("a") + QChar(0));
  window.click("Command1");
  EXPECT_THAT(messages(), ElementsAre(Has("un texto lleva un carácter nulo")));
  // A message sent without choosing an addressee is stored under @@@@@.
  EXPECT_THAT(sql("SELECT codigo_vend, length(mensaje), vend_envia FROM mensajes ORDER BY id"),
              ElementsAre("@@@@@|7|*****", "00002|300|*****"));
}

TEST_F(DeskTest, MessagesWindowEndsTheProgramWithoutAServer) {
  stopServing();
  EXPECT_FALSE(open("Form18").isOpen());
  EXPECT_EQ(messages(), kNoServerMessages);
  EXPECT_TRUE(ended());
}

TEST_F(DeskTest, CalendarShowsTheServersClock) {
  // A fixed time from the server makes the date and the label predictable, and shows that the
  // machine's own clock is not used.
  sql(R"(CREATE OR REPLACE FUNCTION retornafecha() RETURNS TABLE (fecha timestamp)
         LANGUAGE sql AS $$ SELECT timestamp '2007-03-31 19:05:09' $$)");
  Screen("Form1").press(Qt::Key_F8);
  const Screen calendar("calendario");
  EXPECT_EQ(calendar.get<QCalendarWidget>("MonthView1").selectedDate(), QDate(2007, 3, 31));
  EXPECT_EQ(calendar.text("Label1"), "HORA: 19:05:09 ");
  EXPECT_FALSE(calendar.press(Qt::Key_Escape).isOpen());
}

// The guide was handed to the desktop, which on a machine without a web browser showed nothing and
// said nothing.
TEST_F(DeskTest, F1ShowsTheGuideWithItsPicturesOrSaysThatItIsMissing) {
  Screen("Form1").press(Qt::Key_F1);
  EXPECT_FALSE(Screen("Guia").isOpen());
  EXPECT_THAT(messages(), ElementsAre("No se encontró la guía del operador: falta el archivo "
                                      "quimba.html en la carpeta del programa"));

  // The picture has a relative address, so it must be found from the program's folder.
  ASSERT_TRUE(QDir(file({})).mkdir("imagenes"));
  ASSERT_TRUE(QImage(4, 3, QImage::Format_RGB32).save(file("imagenes/marca.png")));
  sys::writeFile(file("quimba.html"),
                 R"(<h1>Guía</h1><p><a href="#fin">Al final</a></p>)"
                 R"(<p><img src="imagenes/marca.png"></p><h2 id="fin">Fin</h2>)");
  Screen("Form1").press(Qt::Key_F1);
  const Screen guide("Guia");
  const QTextDocument& page = *guide.get<QTextBrowser>("Pagina").document();
  // In plain text a picture appears as the object replacement character. That stands there even if
  // loading fails, hence the check of the picture's size below.
  EXPECT_EQ(page.toPlainText().split('\n', Qt::SkipEmptyParts),
            QStringList({"Guía", "Al final", QString(QChar::ObjectReplacementCharacter), "Fin"}));
  const QVariant picture = page.resource(QTextDocument::ImageResource, QUrl("imagenes/marca.png"));
  EXPECT_EQ(picture.value<QPixmap>().size(), QSize(4, 3));
  EXPECT_EQ(guide.offScreen(), QString());
  EXPECT_FALSE(guide.press(Qt::Key_Escape).isOpen());
  EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(DeskTest, CalculatorFollowsItsTable) {
  // The keys, and the four registers afterwards.
  const std::pair<const char*, const char*> cases[] = {
      {"12+3=", "12|3|15|"},
      {"2+3+", "5|||"},
      {"5*=", "5|5|25|"},
      {"3r8=", "3|8|2|"},
      {"2H10=", "2|10|1024|"},
      {"1.5,2", "1,52|||"},
      {"7P-1=", "-7|1|-8|"},
      {"123456789012345", "12345678901234|||"},
      {"1/3=", "1|3|0,333333333333333|"},
      {"1/0=", "1|0|Error 11|"},
      {"1/0=+2=", "Error 11|2|Error 11|"},
      {"8P^,5=", "-8|,5|Error 5|"},
      {"9^999=", "9|999|Error 6|"},
      {"+=", "||0|"},
      {"2+2=M+3+3=M+M=", "10|||10"},
      {"9-4X=", "4|9|-5|"},
  };
  for (const auto& [keys, expected] : cases) {
    // A new calculator for each row, closed at the end of it, so that no register or memory passes
    // to the next.
    Screen("Form1").press(Qt::Key_F5);
    const Screen calculator = Screen("fCalculator").keys(keys);
    QStringList shown;
    for (const QString n : {"(0)", "(1)", "(2)", "(3)"}) {
      shown << calculator.text("lblVZ" + n) + calculator.text("lblReg" + n);
    }
    EXPECT_EQ(shown.join('|'), expected) << keys;
    calculator.press(Qt::Key_Escape);
  }
}

TEST_F(DeskTest, CurrencyButtonsChangeOnlyTheLabels) {
  const Screen calculator = open("fCalculator").keys("1,5").click("btButton(13)").keys("0");
  calculator.press(Qt::Key_Enter).click("Command1").click("Command1").click("Command2");
  // The label shows a thousand times the 1,5 that was typed, but the register still holds 1,5,
  // which the equals key brings back. An error label has no amount to convert and stays as it is.
  EXPECT_EQ(calculator.keys("z").text("lblReg(0)"), "1.500,00");
  EXPECT_EQ(calculator.text("lblReg(2)"), "Error 11");
  EXPECT_EQ(calculator.keys("=").text("lblReg(0)"), "1,5");
}

TEST(SharedTexts, CodesAnimalsAndAlignment) {
  // The word ends at the first blank, so a text that begins with one gives an empty word.
  EXPECT_EQ(primerapalabra("003 - Triple"), "003");
  EXPECT_EQ(primerapalabra(" 003"), "");
  EXPECT_EQ(nombreanimal("05"), "Araña");
  EXPECT_EQ(nombreanimal("1"), "Pajáro");
  EXPECT_EQ(nombreanimal("33"), "");
  EXPECT_EQ(alinearderecha(Decimal::from(u"12,5"), 6), "  12.5");
  // A text longer than the width is kept whole, not cut.
  EXPECT_EQ(alinearderecha(12345, 3), "12345");
  // The codes 98, 100 and 102 less their positions 1, 2 and 3 are 97, 98 and 99, which spell abc.
  // The 104, with no slash after it, adds no letter.
  EXPECT_EQ(restarposicion(codigosacadena("98/100/102/104")), "abc");
}

TEST_F(Gallery, DeskTools) {
  open("Form18").photograph();
  open("calendario").photograph();
  open("fCalculator").keys("1250*12=").photograph();
  // The guide does not open without its file, so this copy must come first.
  QFile::copy(inSource("docs/quimba.html"), file("quimba.html"));
  open("Guia").photograph();
}

}  // namespace
}  // namespace quimbara::test
