#pragma once

#include <QRegularExpression>

#include "platform/text.h"
#include "support/house.h"

namespace quimbara::test {

using testing::AllOf;
using testing::Not;

inline const QString kNoRowsMessage =
    "No hay datos Para Procesar con los parametros establecidos... Por favor verifique ";

// A head (00001), a seller of no group (00002), a member of the head's group (00003) and two
// lotteries that pay a commission of 10%.
class OperationalReportTest : public EmptyHouseTest {
 protected:
  void SetUp() override {
    EmptyHouseTest::SetUp();
    sql(R"(INSERT INTO vendedor (codvendedor, nombre_vend, perteneceal) VALUES
             ('00001', 'Jefe', NULL), ('00002', '<b>Peña', ' '), ('00003', 'Socio', '00001');
           INSERT INTO loterias (cod_lot, desc_lot, comi_tri, comi_ter, comi_digito) VALUES
             ('AAA', 'Día', 10, 10, 10), ('BBB', 'Noche', 10, 10, 10);
           INSERT INTO jugadas VALUES ('CO', 'Colores'), ('ZO', 'Zodiacal');
           INSERT INTO jugadeta VALUES ('CO', '01', 'Azul'), ('ZO', '01', 'Aries'),
                                       ('ZO', '02', 'Tauro'))");
    logIn();
  }

  // The text of each such element of the page, with "|" between its cells.
  QStringList pageParts(const QString& tag) const {
    static const QRegularExpression tags("<[^>]*>|\r\n");
    const QRegularExpression element("<(" + tag + ")\\b[^>]*>(.*?)</\\1>",
                                     QRegularExpression::DotMatchesEverythingOption);
    QStringList parts;
    for (const QRegularExpressionMatch& match : element.globalMatch(page())) {
      QString text = match.captured(2).replace("</td>\r\n<td", "|<td").remove(tags);
      parts << text.replace("&lt;", "<").replace("&gt;", ">").replace("| ", "|");
    }
    return parts;
  }
  QStringList pageRows() const { return pageParts("tr").mid(1); }
  QStringList pageHeader() const { return pageParts("address").mid(1); }
  QString day(int daysAgo = 0) { return dateText(today().addDays(-daysAgo)); }
};

}  // namespace quimbara::test
