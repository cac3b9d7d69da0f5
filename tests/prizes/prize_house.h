#pragma once

#include <future>

#include "support/house.h"

namespace quimbara::test {

// A small house whose factors all differ, so that a prize tells which of them were used.
// VA001 sells on the lotteries' terms, VB002 on his own, and VC003 has zeros for his.
class PrizeHouseTest : public EmptyHouseTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    sql(R"(
      INSERT INTO loterias (cod_lot, desc_lot, jueganormal, juegadigito, juegaespecial, juegapar,
                            lim_numb, p_tri_1, p_tri_2, p_tri_3, p_ter_1, p_ter_2, p_ter_3,
                            premio_digito, premiopar, sencillo_par, comi_ter)
      VALUES ('NUM', 'Números', 'S', 'S', 'N', 'N', NULL, 600, 100, 50, 60, 7, 3, 6, 0, 0, 10),
             ('ESP', 'Astral', 'N', 'N', 'S', 'N', 0, 500, 0, 0, 55, 0, 0, 0, 0, 0, 10),
             ('ANI', 'Animales', 'N', 'N', 'N', 'S', 0, 400, 0, 0, 25, 0, 0, 0, 0, 26, 0),
             ('PAR', 'Pareja', 'N', 'N', 'N', 'S', 9, 0, 0, 0, 13, 0, 0, 0, 700, 12, 0);
      INSERT INTO jugadas VALUES ('CO', 'Colores'), ('ZO', 'Signos');
      INSERT INTO jugadeta VALUES ('CO', '01', 'Azul'), ('CO', '02', 'Rojo'),
                                  ('ZO', '02', 'Aries'), ('ZO', '05', 'Leo');
      INSERT INTO lotespec (cod_lot, especial, p_tri_1, p_ter_1)
      VALUES ('ESP', 'CO', 2000, 200), ('ESP', 'ZO', 6000, 610);
      INSERT INTO vendedor (codvendedor, nombre_vend, diascaduca)
      VALUES ('VA001', 'Ana', NULL), ('VB002', 'Beto', 2), ('VC003', 'Ceci', 5);
      INSERT INTO ven_lot (codvendedor, cod_lot, p_tri_1, p_tri_2, p_ter_1, p_ter_2, premio_digito,
                           premiopar, sencillo_par)
      VALUES ('VB002', 'NUM', 650, 110, 65, 0, 8, 0, 0), ('VB002', 'ANI', 0, 0, 30, 0, 0, 0, 31),
             ('VB002', 'PAR', 0, 0, 0, 0, 0, 800, 14), ('VC003', 'NUM', 0, 999, 0, 99, 0, 0, 0),
             ('VC003', 'PAR', 0, 0, 0, 0, 0, 0, 0);
      INSERT INTO vendespec (codvendedor, cod_lot, especial, p_tri_1, p_ter_1)
      VALUES ('VB002', 'ESP', 'ZO', 6500, 0))");
    ASSERT_TRUE(logIn().isOpen());
  }

  // Stores today's result of a lottery, given as the columns and the values of an INSERT.
  void draw(const QString& lottery, const QString& columns, const QString& values) {
    sql(QString("DELETE FROM premiar WHERE cod_lot = '%1';"
                "INSERT INTO premiar (cod_lot, fechapremio, %2) VALUES ('%1', current_date, %3)")
            .arg(lottery, columns, values));
  }

  // The call that processes today's prizes.
  static QString processing(const QString& lotteries = "NULL") {
    return "SELECT procesepremios2(to_char(current_date, 'DD/MM/YYYY'), " + lotteries + ")";
  }

  // Work on a connection and a thread of its own, as another desk or a sales point.
  template <std::invocable<db::Connection&> Work>
  auto elsewhere(Work work) {
    return std::async(std::launch::async, [address = addressOf(database()), work] {
      db::Connection connection(address);
      return work(connection);
    });
  }
  std::future<QString> elsewhere(const QString& statements) {
    return elsewhere([statements](db::Connection& own) { return run(own, statements).join('\n'); });
  }

  // Runs `meanwhile` while another connection has run `statements` and not yet committed them.
  void whileUncommitted(const QString& statements,
                        const std::function<void(db::Connection&)>& meanwhile) {
    db::Connection holder(addressOf(database()));
    holder.transaction([&] {
      run(holder, statements);
      meanwhile(holder);
    });
  }

  // False when `work` ended without ever having to wait for a lock.
  bool waitsForALock(const std::future<QString>& work) {
    while (work.wait_for(std::chrono::milliseconds(5)) == std::future_status::timeout) {
      // pg_locks, since the waiting of another login's session is not shown to this one.
      if (value("SELECT count(*) FROM pg_locks l JOIN pg_stat_activity a ON a.pid = l.pid "
                "WHERE NOT l.granted AND a.datname = current_database()") != "0") {
        return true;
      }
    }
    return false;
  }
};

}  // namespace quimbara::test
