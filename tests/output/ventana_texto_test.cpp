/*
 * Fills the text window with lines and checks how tabs are laid out, what reaches the printer,
 * which menu entries are refused and how a line leads to its ticket. VentanaTexto::mostrar
 * replaces the lines of the one window that kText names. The static ver_ticket has to be set
 * before mostrar, because it decides whether the ticket button is offered.
 */
#include "output/ventana_texto.h"

#include <QAction>
#include <QMenu>

#include "core/permisos.h"
#include "output/tabulacion.h"
#include "support/house.h"
#include "support/printed.h"

namespace quimbara::test {
namespace {

using TextWindowTest = EmptyHouseTest;
// Built before any test runs, so it can hold no more than the form's name; the window is looked up
// when a test uses it.
const Screen kText("Form24");

// Text after a tab ends at a stop: bb ends at column 10, and the 15 characters of the next cell,
// too long to end at 20, end at 30. The figures end at 70, 80 and 100 whether four tabs or one
// come before them.
TEST(Tabs, EndTheTextAtAStopAndLineUpFigures) {
  EXPECT_EQ(tabular("a\tbb\tlonger than one"), "a       bb     longer than one");
  const QString figures = "         1        22                 333";
  EXPECT_EQ(tabular("Tot:\t\t\t\t1\t22\t\t333"), QString("Tot:").leftJustified(60) + figures);
  EXPECT_EQ(tabular(QString(45, 'x') + "\t1\t22\t\t333").mid(60), figures);
}

TEST_F(TextWindowTest, PrintsItsLinesButTheIndentedOnes) {
  const QString wide = QString(150, 'x') + "fin";
  VentanaTexto::mostrar(sesion(), {"anterior"});
  // Four leading blanks keep a line off the paper, while three do not. The rule of 100 signs is
  // printed as 79, but the 153 letters stay whole; simplified() takes the column padding out of
  // the comparison.
  VentanaTexto::mostrar(sesion(), {"    oculta", "   año\t12", QString(100, '='), wide});
  EXPECT_EQ(kText.items("List1").size(), 4);
  EXPECT_FALSE(kText.shows("Command3"));
  kText.click("Command1");
  EXPECT_EQ(printedText(file("reporte.pdf")).simplified(),
            "año 12 " + QString(79, '=') + ' ' + wide + " 1");
  EXPECT_FALSE(kText.press(Qt::Key_Escape).isOpen());
}

// Each entry asks for the right of the main window's option that opens the same, as the rights
// editor lists it, whatever its caption numbers it: with each right taken away in turn, an entry is
// refused for its own right alone.
TEST_F(TextWindowTest, EachEntryIsRefusedOnlyWithoutItsOwnRight) {
  const QMap<QString, QStringList> own{
      {"mnubloqueos", {"13"}}, {"menupremiacion", {"14"}}, {"menuline", {"16"}},
      {"msnuprocesa", {"17"}}, {"mnumonitor", {"18"}},     {"mnuptovta", {"20"}},
      {"menuseniat", {"21"}},  {"mnuresultav", {"23"}},    {"mnulistas", {"24"}},
      {"menulup", {"25"}},     {"mnumovadm", {"26"}}};
  QStringList codes;
  for (const QString& right : rotulosDePermisos()) codes << right.left(2);
  open("Form24");
  QList<QAction*> entries = kText.window().findChildren<QAction*>();
  entries.removeIf(
      [](const QAction* each) { return each->objectName().isEmpty() || each->menu(); });
  QMap<QString, QStringList> refused;
  // Reading the key with operator[] creates an empty list, so an entry that no missing right
  // blocks still appears in refused and makes the comparison fail.
  for (const QAction* entry : entries) refused[entry->objectName()];
  for (const QString& code : codes) {
    QStringList held = codes;
    held.removeAll(code);
    // The session gets each right but one, every code followed by a dash, and messages() is
    // emptied after each trigger so that a refusal is charged to the right entry.
    sesion().permisos_operador = held.join('-') + '-';
    for (QAction* entry : entries) {
      entry->trigger();
      if (messages() == QStringList{"Permiso de acceso denegado"}) {
        refused[entry->objectName()] << code;
      }
    }
  }
  EXPECT_EQ(refused, own);
}

TEST_F(TextWindowTest, ShowsTheTicketThatTheSelectedLineBeginsWith) {
  sql(R"(INSERT INTO vendedor (codvendedor, nombre_vend) VALUES ('00001', 'Uno');
         INSERT INTO loterias (cod_lot, desc_lot) VALUES ('AAA', 'LOTERIA UNO');
         INSERT INTO jugadas VALUES ('ZO'); INSERT INTO jugadeta VALUES ('ZO', '01', 'TRIPLETA'))");
  sell("00001", {"AAA 123 1000.5", "AAA 12 3 ZO 01"});
  sql("UPDATE tickets SET estadoticket = 'ELI'");
  logIn();
  // Set before the window is filled. Without a selected line the button opens nothing; closing
  // with Command2 must reset the flag, since a static outlives the window and would affect the
  // next text shown.
  VentanaTexto::ver_ticket = true;
  VentanaTexto::mostrar(sesion(), {"  0000000001 ABC"});
  const Screen ticket("Form39");
  kText.click("Command3");
  EXPECT_FALSE(ticket.isOpen());

  kText.pick("List1", "  0").click("Command3");
  EXPECT_THAT(ticket.items("List1").mid(6),
              ElementsAre("           Sorteo:LOTERIA UNO", "123 x 1000.5 - ", "*12  TRI x     3   ",
                          QString(40, '='), "Total Bs.: 1003,5", "REVISE SU TICKET", "",
                          "EL TICKET ESTA ANULADO"));
  ticket.close();
  kText.click("Command2");
  EXPECT_FALSE(VentanaTexto::ver_ticket);
}

TEST_F(Gallery, TextWindow) {
  VentanaTexto::mostrar(sesion(), {"\t\t\t<< Quimbara 2007 >>", QString(100, '='),
                                   "TIPO\t\tVENTAS\t\tComisión\t\tPremios\t\tTotal",
                                   "La Herradura\t12.500\t\t1.875\t\t6.000\t\t4.625",
                                   "Punto Fortuna\t900\t\t135\t\t\t\t765"});
  kText.photograph();
}

}  // namespace
}  // namespace quimbara::test
