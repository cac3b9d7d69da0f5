#include <QScopeGuard>

#include "support/script.h"

namespace quimbara::test {
namespace {

// The sample house made on a server of the test's own, by a clock that reads a chosen time of day:
// the house keeps the time zone of the session that makes it, and a zone that many minutes east of
// Greenwich reads that time now.
class SampleHouseFault : public testing::Test {
 protected:
  // As PostgreSQL reads a zone written in POSIX form, west of Greenwich above 0.
  static QByteArray zoneReading(QTime wanted) {
    const QTime now = QDateTime::currentDateTimeUtc().time();
    int east =
        (wanted.msecsSinceStartOfDay() / 60'000 - now.msecsSinceStartOfDay() / 60'000 + 36 * 60) %
            (24 * 60) -
        12 * 60;
    const char sign = east > 0 ? '-' : '+';
    east = std::abs(east);
    return QString("<Q>%1%2:%3")
        .arg(sign)
        .arg(east / 60, 2, 10, QChar(u'0'))
        .arg(east % 60, 2, 10, QChar(u'0'))
        .toLatin1();
  }

  // Makes the sample house under that name, by a clock that reads `at`, or now when it is null.
  static void makeSample(const QString& name, QTime at) {
    if (at.isValid()) qputenv("PGTZ", zoneReading(at));
    const auto restore = qScopeGuard([] { qunsetenv("PGTZ"); });
    OwnServer::db({"create", name, "--demo"});
  }

  // What scripts/db check lists: nothing when the books agree.
  static QString checked(const QString& name) {
    try {
      return OwnServer::db({"check", name});
    } catch (const std::runtime_error& listed) {
      return listed.what();
    }
  }

 private:
  OwnServer own_{"sample"};
};

// The README's tour at any hour: its sample's sales of the day were stored before their draws
// closed and before the house was made, and once the tour has recorded a result of the day's draw
// and processed the day, the checks list nothing. Just after midnight the house is made before the
// day's morning sales would have been.
TEST_F(SampleHouseFault, TheSampleAndItsTourSellWithinTheRulesAtAnyHour) {
  for (const auto& [name, at] :
       {std::pair{"ahora", QTime()}, {"de_noche", QTime(23, 58)}, {"de_madrugada", QTime(0, 1)}}) {
    SCOPED_TRACE(name);
    makeSample(name, at);
    db::Connection house(addressOf(name));
    if (at.isValid()) {
      EXPECT_EQ(run(house, "SELECT extract(hour FROM ahora())"),
                QStringList{QString::number(at.hour())});
    }
    EXPECT_EQ(run(house, R"(SELECT count(*) > 0, bool_and(d.grabada_el < ahora())
                            FROM tickdeta d WHERE d.fechaticket = hoy())"),
              QStringList{"t|t"});
    run(house, R"(SELECT grabapremios('0', to_char(hoy(), 'DD/MM/YYYY'), '', '', '', '07', '', '',
                                      '', '', '', '', '', '', '', '07', 'A13', 'ADMIN');
                  SELECT return_value FROM procesepremios2(to_char(hoy(), 'DD/MM/YYYY')))");
    EXPECT_EQ(checked(name), "");
  }
}

}  // namespace
}  // namespace quimbara::test
