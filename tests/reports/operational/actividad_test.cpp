/*
 * Checks the usage log, the agencies' activity and the attendance report, from the rows they show
 * to the messages they give. Each test seeds its own records on top of the fixture's three
 * sellers. The printed reports are read back from the page, while the activity window is read from
 * its lists and labels and reloads when its date changes.
 */
#include "casa.h"

namespace quimbara::test {
namespace {

TEST_F(OperationalReportTest, UsageLogFiltersByDateAndOperator) {
  sql(R"(INSERT INTO bitacora (operador, fecha, hora, accion, descripcion) VALUES
           ('ADMIN', current_date - 1, '07:00', 'AGREGAR', ''),
           ('OTRO', current_date, '09:00', 'ELIMINAR', '<i>'),
           ('ADMIN', current_date, '08:00', 'MODIFICAR', 'Lotería'))");
  const Screen report = open("bitacora");
  EXPECT_EQ(report.text("Combo3"), "");
  // Only today's entries appear at first, the latest hour on top. The <i> comes through only if
  // the page escapes it, since pageRows() strips real tags.
  const auto everybody =
      ElementsAre(Has("|OTRO|" + day() + "|09:00:00|ELIMINAR|<i>"), Has("Lotería"));
  report.click("Command1");
  EXPECT_THAT(pageRows(), everybody);
  report.pick("Combo3", "ADMIN").click("Command1");
  EXPECT_THAT(pageRows(), ElementsAre(Has("MODIFICAR")));
  // The entry @@@@@ stands for all operators, just like the empty box.
  report.pick("Combo3", "@@@@@").click("Command1");
  EXPECT_THAT(pageRows(), everybody);

  report.setDate("Desdes", today().addDays(1)).click("Command1");
  EXPECT_THAT(boxes(),
              ElementsAre(testing::Field(&ui::Message::title, "Quimbara 2015 - BACK OFFICE")));
}

TEST_F(OperationalReportTest, ActivitySplitsTheAgenciesByWhetherTheySold) {
  sell("00001", {"AAA 11 1"});
  sell("00001", {"AAA 11 1"});
  // A voided ticket does not count as a sale, so 00002 lands among those that sold nothing.
  sql("SELECT muestra.anular('00002', '" + sell("00002", {"AAA 11 1"}) + "')");
  const Screen activity = open("Form57");
  EXPECT_THAT(activity.rows("ListView1"), ElementsAre("00001|Jefe|2"));
  EXPECT_THAT(activity.rows("ListView2"), ElementsAre("00002|<b>Peña|0", "00003|Socio|0"));
  activity.setDate("feCha", today().addDays(-1));
  EXPECT_EQ(activity.text("Label5") + activity.text("Label6"), " 0 3");

  sql("DELETE FROM tickets; DELETE FROM vendedor");
  // The window still stands on yesterday, so going back to today makes it read the emptied tables.
  activity.setDate("feCha", today());
  EXPECT_THAT(messages(), ElementsAre("No hay Datos para Revisar en esta Fecha."));
  EXPECT_EQ(activity.text("Label5") + activity.text("Label6"), "00");
}

TEST_F(OperationalReportTest, ActivityWordsItsOwnErrors) {
  sql("DROP FUNCTION revisar_actividades");
  // Opening fails first and names Form_Load; the date change then fails without that name. The
  // server stops only afterwards, because its absence has a message of its own. Each step uses a
  // new date to force another read.
  const Screen activity = open("Form57").setDate("feCha", today().addDays(-1));
  stopServing();
  activity.setDate("feCha", QDate(2020, 1, 1));
  EXPECT_THAT(messages(), ElementsAre(Has("Form_Load\r\nError #1001: "),
                                      AllOf(Has("Error #1001: "), Not(Has("Form_Load"))),
                                      kNoServerMessages.first()));
}

TEST_F(OperationalReportTest, AttendanceGivesEachAgencyOneRow) {
  const Screen report = open("Form56").click("Command1");
  EXPECT_THAT(messages(), ElementsAre(kNoRowsMessage));

  // Tickets 2 and 3 of 00001 tie at 08:00 and the lower number counts as the first, with its user
  // B; ticket 1 at 12:00 is the last. A single ticket, as for 00002, is both. 00003 sold nothing
  // and is listed apart, once, with U1 although U2 was inserted earlier.
  sql(R"(INSERT INTO tickets (vendedor, nroticket, usuario, horaticket) VALUES
           ('00001', '1', 'A', '12:00'), ('00001', '2', 'B', '08:00'), ('00001', '3', 'B', '08:00'),
           ('00002', '7', 'C', '09:00');
         INSERT INTO usuarios (codvendedor, usuario, nombre_usua) VALUES
           ('00003', 'U2', 'Luis'), ('00003', 'U1', 'Ana'))");
  report.click("Command1");
  EXPECT_THAT(pageRows(), ElementsAre("00001-Jefe|B|2|08:00:00|1|12:00:00",
                                      "00002-<b>Peña|C|7|09:00:00|7|09:00:00", "Vendedor|Usuario",
                                      "00003-Socio|U1-Ana"));
  EXPECT_THAT(pageParts("b"), testing::IsSupersetOf({"2,00", "1,00"}));
}

TEST_F(Gallery, OperationalActivityReports) {
  open("bitacora").setDate("Desdes", today().addDays(-7)).photograph().click("Command1");
  // Both printed reports appear in Form15, so each picture is given a name of its own.
  Screen("Form15").photograph("bitacora");
  open("Form57").photograph();
  open("Form56").photograph().click("Command1");
  Screen("Form15").photograph("asistencias");
}

}  // namespace
}  // namespace quimbara::test
