#pragma once

#include <libpq-fe.h>

#include <future>

#include "platform/text.h"
#include "support/house.h"

namespace quimbara::test {

inline const QString kMovementSaved = "Movimiento Grabado Correctamente";

// Two sellers, a lottery that pays 10% commission, and a bank account.
class LineupHouse : public EmptyHouseTest {
 protected:
  void SetUp() override {
    EmptyHouseTest::SetUp();
    sql("INSERT INTO loterias (cod_lot, desc_lot, comi_tri) VALUES ('ZUL', 'Zulia', 10);"
        "INSERT INTO vendedor (codvendedor, nombre_vend) VALUES ('A', 'Ana'), ('B', 'Beto');"
        "INSERT INTO cuentas VALUES ('CAJA1', 'Caja chica', '')");
  }

  QString day(int offset = 0) { return dateText(today().addDays(offset)); }

  // A movement put straight into the table, numbered "M" and its place among them.
  void book(const QString& seller, const QString& type, const QString& amount, int daysAgo = 0) {
    sql(QString("INSERT INTO movimientos (nromov, descri_mov, monto_mov, cod_vendedor, fecha_mov) "
                "SELECT 'M' || count(*) + 1, '%1', %2, '%3', current_date - (%4) FROM movimientos")
            .arg(type, amount, seller, QString::number(daysAgo)));
  }

  // Through the open movements window and its editor.
  void addMovement(const QString& number, const QString& type, const QString& amount) {
    movements_.click("Grabar");
    editor_.type("txtnomov", number).pick("txtdescri_mov", type).type("txtmonto_mov", amount);
    editor_.click("Grabar");
  }

  // A grid's rows without the name and the date, and with whole amounts written short.
  static QStringList figures(const Screen& screen) {
    QStringList rows;
    for (QString row : screen.rows()) {
      rows << row.section('|', 0, 0) + '|' + row.remove(",00").section('|', 3);
    }
    return rows;
  }

  // Runs `theirs` at another desk, which commits only once `ours` is waiting for it.
  void race(const QString& theirs, const ui::Handler& ours) {
    std::promise<void> begun;
    auto desk = std::async(std::launch::async, [&] {
      const db::Address at = addressOf(database());
      const std::unique_ptr<PGconn, void (*)(PGconn*)> connection(
          PQsetdbLogin(at.host.toUtf8(), at.port.toUtf8(), nullptr, nullptr, at.database.toUtf8(),
                       at.user.toUtf8(), at.password.toUtf8()),
          PQfinish);
      PQclear(PQexec(connection.get(), "BEGIN;" + theirs.toUtf8()));
      begun.set_value();
      PQclear(PQexec(connection.get(), R"(DO $$ BEGIN FOR i IN 1..1000 LOOP
          EXIT WHEN EXISTS (SELECT FROM pg_locks WHERE NOT granted
                            AND pg_backend_pid() = ANY (pg_blocking_pids(pid)));
          PERFORM pg_sleep(0.01);
        END LOOP; END $$; COMMIT)"));
      return QString(PQerrorMessage(connection.get()));
    });
    begun.get_future().wait();
    ours();
    EXPECT_EQ(desk.get(), "");
  }

  const Screen lineup_{"Form51"};
  const Screen history_{"Form47"};
  const Screen movements_{"Form50"};
  const Screen editor_{"Form52"};
};

}  // namespace quimbara::test
