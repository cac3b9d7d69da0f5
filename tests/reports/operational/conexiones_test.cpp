/*
 * Runs the Form49 report first without tickets and then with some, and reads the result in the
 * Form15 viewer.
 */
#include "support/house.h"

namespace quimbara::test {
namespace {

using ConnectionsReportTest = EmptyHouseTest;

TEST_F(ConnectionsReportTest, CountsTodaysUsersOfEachSeller) {
  const Screen report = open("Form49").click("Command1");
  EXPECT_THAT(messages(), ElementsAre(Has("No hay datos Para Procesar")));

  // 00001 has three tickets today but from two users, A and B, hence 2,00. The ticket of 00002 is
  // from yesterday and must not count.
  sql(R"(INSERT INTO vendedor (codvendedor, nombre_vend) VALUES ('00001', '<b>Peña'), ('00002', '');
         INSERT INTO tickets (nroticket, vendedor, usuario, fechaticket) VALUES
           ('1', '00001', 'A', current_date), ('2', '00001', 'A', current_date),
           ('3', '00001', 'B', current_date), ('1', '00002', 'A', current_date - 1))");
  report.press(Qt::Key_Return);
  const Screen viewer("Form15");
  EXPECT_THAT(viewer.text("WebBrowser1"), Has("00001-<b>Peña\n2,00\n\nTOTAL CONEXIONES: 2,00"));
  EXPECT_THAT(page(), Has("<table border=1 width=\"100%\">\r\n"));
  // Closing the viewer also empties page().
  viewer.press(Qt::Key_Escape);
  EXPECT_EQ(page(), "");
}

TEST_F(Gallery, ConnectionsReport) {
  open("Form49").photograph().click("Command1");
  Screen("Form15").photograph("conexiones");
}

}  // namespace
}  // namespace quimbara::test
