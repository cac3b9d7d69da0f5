#include "platform/system/files.h"
#include "support/script.h"

namespace quimbara::test {
namespace {

// A house on a server of the test's own, which keeps no commit times, as a shared server may not.
class WithoutCommitTimesFault : public testing::Test {
 protected:
  void SetUp() override {
    db({"create", "vacia"});
    keepCommitTimes("off");
    db({"stop"});
    db({"start"});
  }

  static QString db(const QStringList& arguments) { return OwnServer::db(arguments); }
  // What scripts/db prints, also when it fails.
  static QString said(const QStringList& arguments) {
    try {
      return db(arguments);
    } catch (const std::runtime_error& failed) {
      return failed.what();
    }
  }

  // Writes the setting into the server's configuration, or with an empty value takes it out.
  static void keepCommitTimes(const QString& value) {
    const QString path = serverFolder() + "/postgres/data/postgresql.conf";
    QStringList lines = sys::readText(path).split('\n');
    lines.removeIf([](const QString& line) { return line.startsWith("track_commit_timestamp"); });
    if (!value.isEmpty()) lines << "track_commit_timestamp = " + value;
    // In place, so that the file stays the server's user's.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join('\n').toUtf8());
  }

  static QString kept() {
    db::Connection house(addressOf("vacia"));
    return run(house, "SHOW track_commit_timestamp").join("");
  }

 private:
  OwnServer own_{"commits"};
};

TEST_F(WithoutCommitTimesFault, ScriptsNameTheSettingAndLinesWinNothing) {
  const QString named = "Set track_commit_timestamp = on";
  EXPECT_THAT(said({"upgrade", "vacia"}), Has(named));
  EXPECT_THAT(said({"check", "vacia"}), Has(named));
  EXPECT_THAT(said({"create", "otra"}), Has(named));

  // A sales point's line, stored before its draw's result, wins nothing, since nobody can tell
  // when it committed, and the checks list it; nothing fails.
  db::Connection house(addressOf("vacia"));
  run(house, R"(
    INSERT INTO loterias (cod_lot, desc_lot, jueganormal, p_ter_1, hora_1, hora_2, hora_3, hora_4,
                          hora_5, hora_6, hora_7)
    VALUES ('NUM', 'Números', 'S', 60, '', '', '', '', '', '', '');
    INSERT INTO vendedor (codvendedor, nombre_vend) VALUES ('VA001', 'Ana');
    INSERT INTO tickets (nroticket, vendedor, montoticket, serial)
    VALUES ('0000000001', 'VA001', 10, 'S1');
    INSERT INTO tickdeta (nroticket, vendedor, fechaticket, cod_lot, num_normal, monto_normal)
    VALUES ('0000000001', 'VA001', current_date, 'NUM', '12', 10);
    UPDATE tickdeta SET de_taquilla = true;
    INSERT INTO premiar (cod_lot, fechapremio, pri_terminal) VALUES ('NUM', current_date, '12'))");
  run(house, "SELECT procesepremios2(to_char(current_date, 'DD/MM/YYYY'))");
  EXPECT_THAT(
      run(house, "SELECT return_value FROM pagaticketnew('S1', 'VA001', 'ADMIN', '1', '1')"),
      ElementsAre("3"));
  EXPECT_THAT(said({"check", "vacia"}), Has("late_commits.sql:\njugada|VA001|0000000001|"));

  // A private server made without the setting gets it at its next start.
  keepCommitTimes("");
  db({"stop"});
  db({"upgrade", "vacia"});
  EXPECT_EQ(kept(), "on");
  EXPECT_THAT(said({"check", "vacia"}), testing::Not(Has(named)));
}

}  // namespace
}  // namespace quimbara::test
