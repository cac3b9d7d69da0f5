#include <barrier>

#include "prizes/prize_house.h"

namespace quimbara::test {
namespace {

constexpr int kPoints = 8;
constexpr int kOperators = 2;
constexpr int kRounds = 15;
const QString kToday = "to_char(current_date, 'DD/MM/YYYY')";

class CrowdFault : public PrizeHouseTest {
 protected:
  // Everybody starts each round together, so that they meet however the machine schedules them.
  // Any error, a deadlock included, comes out of the future.
  std::future<void> everyRound(const std::function<void(db::Connection&)>& work) {
    return std::async(std::launch::async, [this, address = addressOf(database()), work] {
      const auto leave = qScopeGuard([this] { together_.arrive_and_drop(); });
      db::Connection connection(address);
      for (int round = 0; round < kRounds; ++round) {
        together_.arrive_and_wait();
        work(connection);
      }
    });
  }

  // Sells a ticket of 2 that stays and one of 3, which it voids a round later, once it has a prize.
  std::future<void> salesPoint(const QString& seller) {
    return everyRound([seller, last = QString()](db::Connection& point) mutable {
      const QString sale = "SELECT muestra.vender('" + seller + "', '{NUM 12 1, ANI 13 %1}')";
      run(point, sale.arg(1));
      run(point, "SELECT muestra.anular('" + seller + "', '" + last + "')");
      last = run(point, sale.arg(2)).first();
    });
  }

  void operate(db::Connection& desk) {
    run(desk, processing());
    run(desk, "SELECT * FROM dsplup22(" + kToday + ")");
    for (const QString& ticket :
         run(desk, R"(SELECT format('%L, %L, ''ADMIN'', ''1'', %L', serial, vendedor, nroticket)
                      FROM tickets WHERE premiado = 'S' AND pagado = 'N' AND montoticket = 2
                      ORDER BY vendedor, nroticket)")) {
      const QString answer = run(desk, "SELECT return_value FROM pagaticketnew(" + ticket + ")")[0];
      EXPECT_THAT(answer, testing::AnyOf("0", "6"));  // paid now, or by the other desk
      if (answer == "0") ++payments_;
    }
  }

  std::atomic<int> payments_ = 0;

 private:
  std::barrier<> together_{kPoints + kOperators};
};

TEST_F(CrowdFault, EightSalesPointsAndTwoOperatorsNeverDeadlockNorPayTwice) {
  sql(R"(INSERT INTO vendedor (codvendedor, nombre_vend) VALUES ('VD004', 'Dani');
         INSERT INTO movimientos (nromov, descri_mov, monto_mov, cod_vendedor)
         SELECT codvendedor || monto, tipo, monto, codvendedor
         FROM vendedor, (VALUES ('2.- Prestamo', 100), ('4.- Cuota', 7)) m (tipo, monto))");
  draw("NUM", "pri_terminal", "'12'");
  draw("ANI", "pri_terminal", "'99'");  // a ticket is paid once each of its draws has its result
  const QStringList sellers = sql("SELECT codvendedor FROM vendedor");

  std::vector<std::future<void>> everybody;
  for (int point = 0; point < kPoints; ++point) everybody.push_back(salesPoint(sellers[point / 2]));
  for (int desk = 0; desk < kOperators; ++desk) {
    everybody.push_back(everyRound([this](db::Connection& own) { operate(own); }));
  }
  for (auto& each : everybody) EXPECT_NO_THROW(each.get());
  operate(sesion().conexion);  // what was sold in the last round

  EXPECT_EQ(payments_, kPoints * kRounds);
  EXPECT_EQ(value("SELECT count(*) FROM bitacora WHERE accion = 'PAGAR'"), "120");
  // Each seller keeps 30 tickets of 2 and the last two of 3, all winners.
  EXPECT_THAT(sql("SELECT ventas, premios FROM resumen_diario ORDER BY vendedor"),
              ElementsAre("66|1920", "66|2080", "66|1920", "66|1920"));
  EXPECT_EQ(value("SELECT count(*), sum(monto_mov) FROM movimientos WHERE tipo = '5'"), "4|28");
  // They sold on both draws once they had their results, as only the back office's login may: each
  // of those 480 lines is listed, and nothing else is.
  const QStringList found = discrepancies();
  EXPECT_EQ(found.filter(QRegularExpression("^lines_after_closing: .*\\|NUM\\|12\\|")).size(), 240);
  EXPECT_EQ(found.filter(QRegularExpression("^lines_after_closing: .*\\|ANI\\|13\\|")).size(), 240);
  EXPECT_EQ(found.size(), 480);
}

}  // namespace
}  // namespace quimbara::test
