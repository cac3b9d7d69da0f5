/*
 * Passes hand-made rows straight to the page writers and checks the text they return, without a
 * window or a query.
 */
#include "output/paginas_operativas.h"
#include "support/house.h"

// What the writers do with rows that our own procedures never give.
namespace quimbara::test {
namespace {

// The columns share one name, so these rows suit only writers that read by position. The width is
// that of the first row, so the list must not be empty.
db::Recordset resultOf(const QList<QList<db::Value>>& rows) {
  return db::Recordset(QStringList(rows.first().size(), "column"), rows);
}

QString textOf(const html::Pagina& page) { return QString::fromLatin1(page.bytes()); }

TEST(OperationalPages, AnUnknownTicketStateKeepsItsCellAndCountsInNoTotal) {
  const QString page =
      textOf(html::reportepuntoventa(resultOf({{"1", 5, "", "", "XXX", "N", 9, "S", {}, {}},
                                               {"2", {}, "", "", "ACT", "N", {}, "S", {}, {}}}),
                                     {}, false));
  EXPECT_EQ(page.count("<td"), 3 * 8);
  // The first ticket has an amount of 5 and a prize of 9, but with the state XXX both totals stay
  // at zero.
  EXPECT_EQ(page.count("BS: 0,00"), 2);
}

TEST(OperationalPages, ListsNameTheAnimalsOfAComboAndHaveNoTableForAnUnknownType) {
  const db::Recordset rows =
      resultOf({{"0512", "", "", 0, 3, 0, ""}, {{}, {}, {}, {}, {}, {}, {}}});
  // The row of nulls adds nothing to the 3 of the first.
  EXPECT_THAT(textOf(html::htmlrptlistas(rows, {}, {.titulo4 = "2"})),
              testing::AllOf(Has(">Araña/Mariposa<"), Has("BS: 3,00")));
  EXPECT_THAT(textOf(html::htmlrptlistas(rows, {}, {.titulo4 = "9"})), testing::Not(Has("<table")));
}

TEST(OperationalPages, AnOpeningWithoutItsClosingStillEndsItsRow) {
  // The word fills all eleven columns, so the writer finds it in whichever one it reads.
  const auto record = [](const char* kind) { return QList<db::Value>(11, kind); };
  const QString page =
      textOf(html::htmlrptasistencias(resultOf({record("Apertura"), record("cierre")}), {}, {}));
  EXPECT_EQ(page.count("<tr>"), page.count("</tr>"));
  EXPECT_THAT(page, testing::AllOf(Has("<b>1,00<"), Has("<b>0,00<"), testing::Not(Has("cierre"))));
}

}  // namespace
}  // namespace quimbara::test
