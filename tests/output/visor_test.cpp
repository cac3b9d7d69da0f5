/*
 * Publishes generated HTML pages and checks what the viewer shows, loads, prints and keeps, and
 * how it opens a ticket. numberedPage makes a page of predictable rows, and show() passes publicar
 * a function that builds it, so a failure while writing can be tested too. Long pages arrive in
 * parts through the event loop: a test either waits for the rest or acts while it is still
 * loading. The ticket tests add sales and then log in before they use the number field.
 */
#include "output/visor.h"

#include <QTest>

#include "output/lector_pagina.h"
#include "support/house.h"
#include "support/printed.h"

namespace quimbara::test {
namespace {

using testing::Not;

html::Pagina numberedPage(int count) {
  db::Recordset rows({"n", "nombre", "monto"});
  for (int n = 1; n <= count; ++n) rows.append({QString("F%1").arg(n), "Peña & “Hijos”", n * 1000});
  const html::Tabla table{
      html::porciento(8),
      {{"Número", html::texto(0)}, {"Nombre", html::texto(1)}, {"Monto", html::monto(2)}}};
  return html::Pagina("Título")
      .encabezado("Quimbara  < PRUEBA >", "Banca")
      .linea("Desde: 01/01/2020")
      .tabla(table, rows, "1")
      .total("TOTAL BS: ", html::suma(rows, 2))
      .pie();
}

class ViewerTest : public EmptyHouseTest {
 protected:
  void show(int rows, AreaTicket area = AreaTicket::SinCambio) {
    Visor::publicar(
        sesion(), [=] { return numberedPage(rows); }, area);
  }
  QString shown() { return viewer.text("WebBrowser1"); }

  const Screen viewer{"Form15"};
};

// The argument 2 limits a block to two rows, so the three-row table arrives as two blocks.
// &amp;lt; is decoded once, to &lt; and not to <. Unclosed cells and rows still count, cells
// outside a table become plain text, and the paragraph that is cut short is delivered.
TEST(PageReader, ForgivesWhatABrowserDoes) {
  html::LectorDePagina reader(
      "<html><head><title>No</title></head><body>"
      "<address align='center'><b>A < B >&amp;lt;</b></address><p></p>"
      "<table border=0 width='100%'><tr><td><b>1</b></td><td></td></tr>"
      "<td>no row<td><font size = '1'>open</font>\r\n<font>cell</font><tr><td>===></td></table>"
      "<td><b>LOOSE :</b></td>\r\n<td><b>2,00</b></td><p align=\"center\">cut short");
  QStringList blocks;
  while (const auto block = reader.siguiente(2)) {
    QString text = block->texto.texto + (block->texto.centrado ? "^" : "");
    for (const html::Fila& row : block->filas) {
      for (const html::Texto& cell : row) text += '[' + cell.texto + ']';
      text += '/';
    }
    EXPECT_FALSE(block->bordes);
    blocks << text;
  }
  EXPECT_THAT(blocks, ElementsAre("A < B >&lt;^", "[1][]/[no row][open cell]/", "[===>]/",
                                  "LOOSE : 2,00", "cut short^"));
}

TEST_F(ViewerTest, ALongPageArrivesWholeAndGivesWayToTheNext) {
  show(700);
  EXPECT_THAT(shown(), Has("F1\nPeña & “Hijos”\n1.000,00\n"));
  EXPECT_THAT(shown(), Not(Has("F700")));
  // qWaitFor runs the event loop, which lets the remaining parts load; the count that follows
  // shows that none was lost or added twice.
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown().endsWith("TOTAL BS: 245.350.000,00"); }, 60000));
  EXPECT_EQ(shown().count("Peña"), 700);

  // The second page replaces the first while that is still loading. The short wait gives leftover
  // parts a chance to arrive, and they would raise the count above 2.
  show(700);
  show(2);
  QTest::qWait(20);
  EXPECT_EQ(shown().count("Peña"), 2);
}

TEST_F(ViewerTest, PrintsAllOfAPageThatIsStillLoading) {
  show(2000);
  // Nothing waits between publishing and printing, so the print must fetch the rows the screen
  // does not have yet.
  viewer.click("Command1");
  const QString printed = printedText(file("reporte.pdf"));
  EXPECT_EQ(printed.count("Peña & “Hijos”"), 2000);
  EXPECT_EQ(printed.count("Nombre"), printed.count('\f')) << "the headings, on every sheet";
  EXPECT_THAT(printed, Has(" 2.001.000.000,00"));
}

TEST_F(ViewerTest, AFailedWriterLeavesThePageAndAMissingFileIsNoError) {
  show(1);
  const QString before = page();
  // The return type is written out because a body that just throws would be deduced as void. The
  // writer fails before there is a page, so the old file must stay and the busy cursor must be
  // taken back.
  EXPECT_THROW(Visor::publicar(sesion(), []() -> html::Pagina { throw Error(Fault::File, ""); }),
               Error);
  EXPECT_EQ(page(), before);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  QFile::remove(file("0001.html"));
  EXPECT_FALSE(viewer.click("Command2").isOpen());
}

TEST_F(ViewerTest, TheTicketAreaStaysAsTheLastPageThatSetIt) {
  // The order matters: SinCambio expects whatever the step before it left, hidden at first and
  // visible after Mostrar.
  for (const auto& [area, visible] : {std::pair{AreaTicket::SinCambio, false},
                                      {AreaTicket::Mostrar, true},
                                      {AreaTicket::SinCambio, true},
                                      {AreaTicket::Ocultar, false}}) {
    show(1, area);
    EXPECT_EQ(viewer.shows("VERTICKET1"), visible);
  }
}

TEST_F(ViewerTest, ShowsATicketOfTheSellerAndDateBeingConsulted) {
  sql(R"(INSERT INTO vendedor (codvendedor, nombre_vend) VALUES ('00001', 'Uno'), ('00002', 'Dos');
         INSERT INTO loterias (cod_lot, desc_lot) VALUES ('AAA', 'Alfa'))");
  sell("00001", {"AAA 123 10"});
  sell("00002", {"AAA 45 1000.5"}, 1);
  logIn();
  show(1, AreaTicket::Mostrar);
  const Screen ticket("Form39");

  viewer.type("Text1", " 1").press(Qt::Key_Return);
  EXPECT_THAT(
      ticket.items("List1").mid(1, 4),
      ElementsAre("00001 - Uno", "Ticket: 0000000001", "CAJA1", dateText(today()) + "   10:00:00"));
  ticket.click("Command2");

  QDate date = today();
  // The function reads date by reference, so moving the variable back a day below is enough to
  // change the consultation. Both sellers have a ticket 1, but that of 00002 is a day old and is
  // not found until then.
  sesion().ventaConsultada = [&] { return VentaConsultada{"00002 - Dos", date}; };
  viewer.type("Text1", "1").click("Command3");
  EXPECT_THAT(messages(), ElementsAre("El Ticket que Ingreso No Existe verifique por favor..."));
  EXPECT_EQ(viewer.text("Text1"), "0000000001");
  EXPECT_FALSE(ticket.isOpen());

  date = date.addDays(-1);
  viewer.click("Command3");
  EXPECT_THAT(ticket.items("List1"), Contains("*45 x 1.000,50 - "));
}

// As the back office finds what a sales point wrote before the database refused it.
TEST_F(ViewerTest, ATicketShowsNoCharacterThatTurnsOrBreaksALine) {
  sql(R"(INSERT INTO vendedor (codvendedor, nombre_vend) VALUES ('00001', 'Uno');
         INSERT INTO loterias (cod_lot, desc_lot, jueganormal, juegaespecial)
           VALUES ('AAA', 'Alfa', 'S', 'S');
         INSERT INTO jugadas VALUES ('ZO', 'Zodiacal');
         INSERT INTO jugadeta VALUES ('ZO', '01', 'Aries'))");
  sell("00001", {"AAA 76 10", "AAA 45 12 ZO 01"});
  // A line break goes into the number and a right-to-left override into the letters; each must
  // come out as a question mark. Figure 09 has no name, so the line's own letters are used, and
  // the mark counts among the three kept: ?Ar.
  sql("UPDATE tickdeta SET num_normal = E'\\n76' WHERE num_normal = '76';"
      "UPDATE tickdeta SET jugada = '09', letras = E'\\u202EAri' WHERE num_especial = '45'");
  logIn();
  show(1, AreaTicket::Mostrar);
  const Screen ticket("Form39");
  viewer.type("Text1", "1").press(Qt::Key_Return);
  EXPECT_THAT(ticket.items("List1"), Contains(QString("?76 x 10,00 - ")));
  EXPECT_THAT(ticket.items("List1"), Contains(QString("*45  ?Ar x 12,00   ")));
  EXPECT_THAT(ticket.items("List1"), testing::Each(Not(Steers())));
  ticket.click("Command2");
}

TEST_F(Gallery, Viewer) {
  Visor::publicar(
      sesion(), [] { return numberedPage(200); }, AreaTicket::Mostrar);
  const Screen viewer("Form15");
  viewer.photograph("ticket");
  viewer.type("Text1", value("SELECT max(nroticket) FROM tickets WHERE vendedor = '00001'"));
  viewer.click("Command3");
  Screen("Form39").photograph().click("Command2");
}

}  // namespace
}  // namespace quimbara::test
