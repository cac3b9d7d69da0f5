#include <libpq-fe.h>

#include <QMap>
#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <thread>

#include "bench.h"
#include "platform/system/files.h"
#include "support/script.h"

namespace quimbara::test {
namespace {

using Clock = std::chrono::steady_clock;
using Link = std::unique_ptr<PGconn, void (*)(PGconn*)>;

constexpr int kPoints = 8;
constexpr auto kRush = std::chrono::seconds(20);
const QString kCopy = "grande_rush";  // the large house's copy, sold into and dropped
const QString kLogin = "taquillas_rush";
const QStringList kLotteries{"L01", "L02", "L03", "L04", "L05"};  // open_draws.sql's

Link connect(const db::Address& address) {
  const QByteArrayList values{address.host.toUtf8(), address.port.toUtf8(),
                              address.database.toUtf8(), address.user.toUtf8(),
                              address.password.toUtf8()};
  const std::array<const char*, 6> keys{"host", "port", "dbname", "user", "password", nullptr};
  std::array<const char*, 6> given{};
  std::ranges::transform(values, given.begin(), [](const QByteArray& v) { return v.data(); });
  Link link(PQconnectdbParams(keys.data(), given.data(), 0), PQfinish);
  if (PQstatus(link.get()) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(link.get()));
  return link;
}

// The rows of the statement, their cells between "|"; it throws when the statement fails.
QStringList query(PGconn* link, const QString& statement) {
  const std::unique_ptr<PGresult, void (*)(PGresult*)> result(
      PQexec(link, statement.toUtf8().constData()), PQclear);
  const ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    throw std::runtime_error(PQresultErrorMessage(result.get()));
  }
  QStringList rows;
  for (int row = 0; row < PQntuples(result.get()); ++row) {
    QStringList cells;
    for (int column = 0; column < PQnfields(result.get()); ++column) {
      cells << QString::fromUtf8(PQgetvalue(result.get(), row, column));
    }
    rows << cells.join('|');
  }
  return rows;
}

db::Address superuser(const QString& database) {
  return {"127.0.0.1", qEnvironmentVariable("QUIMBARA_PORT"), database, "postgres",
          sys::readText(serverFolder() + "/postgres.password").trimmed()};
}

// The large house's copy with a sales points' login, the draws of five lotteries open at any hour
// (bench/sql/open_draws.sql), and bare copies of the tables that a sale writes. It goes, with the
// login, as the rush ends.
class Copy {
 public:
  Copy() : password_(QString::number(std::random_device{}(), 36)) {
    drop();
    query(server_.get(), QString("CREATE DATABASE %1 TEMPLATE grande STRATEGY FILE_COPY OWNER %2")
                             .arg(kCopy, addressOf(kCopy).user));
    query(server_.get(), QString("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(kLogin, password_));
    runProgram(inSource("scripts/db"), {"psql", kCopy, "-v", "login=" + kLogin, "-f",
                                        inSource("db/sales_points_rights.sql")});
    const Link house = connect(addressOf(kCopy));
    QStringList bare{"tickets", "tickdeta"};
    for (const QString& lottery : kLotteries) bare << accumulation(lottery);
    query(house.get(), QString("%1; %2; GRANT SELECT, INSERT ON %3 TO %4")
                           .arg(benchSql("open_draws"), bareCopies(bare),
                                bare.join("_bare, ") + "_bare", kLogin));
  }
  Copy(const Copy&) = delete;
  Copy& operator=(const Copy&) = delete;
  ~Copy() {
    try {
      drop();
    } catch (const std::exception& error) {
      ADD_FAILURE() << "The copy was left: " << error.what();
    }
  }

  db::Address point() const {
    db::Address address = addressOf(kCopy);
    address.user = kLogin;
    address.password = password_;
    return address;
  }

  static QString accumulation(const QString& lottery) {
    return "acumu" + lottery.toLower().repeated(3);
  }

 private:
  // The copy and its login, or what an interrupted run left of them.
  void drop() {
    query(server_.get(), QString("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(kCopy));
    query(server_.get(), "DROP ROLE IF EXISTS " + kLogin);
  }

  QString password_;
  Link server_ = [] {
    Link link = connect(superuser("postgres"));
    query(link.get(), "SET client_min_messages = warning");
    return link;
  }();
};

// A ticket of five lines of 10, one in each lottery, stored as docs/sales-points.md writes it: the
// ticket, its lines in one statement, and their amounts in the accumulation tables. `copy` is
// "_bare" for the copies without our triggers.
QStringList saleOf(const QString& seller, const QString& user, const QString& ticket,
                   const QString& copy) {
  QStringList lines;
  QStringList statements{"BEGIN"};
  statements << QString(
                    "INSERT INTO tickets%1 (nroticket, vendedor, usuario, agencia, montoticket, "
                    "serial) VALUES ('%2', '%3', '%4', '%3', 50, 'S%2')")
                    .arg(copy, ticket, seller, user);
  for (int n = 0; n < kLotteries.size(); ++n) {
    const QString number = QString::number((ticket.toLongLong() * 7 + n * 13) % 100);
    lines << QString("('%1', '%2', current_date, '%3', '1', '%4', 10)")
                 .arg(ticket, seller, kLotteries[n], number.rightJustified(2, '0'));
    statements << QString(
                      "INSERT INTO %1%2 (codvendedor, usuario, cod_lot, fecha_acumulas, "
                      "numero_normal, monto_normal) VALUES ('%3', '%4', '%5', "
                      "to_char(current_date, 'DD/MM/YYYY'), '%6', 10)")
                      .arg(Copy::accumulation(kLotteries[n]), copy, seller, user, kLotteries[n],
                           number.rightJustified(2, '0'));
  }
  statements.insert(2, QString("INSERT INTO tickdeta%1 (nroticket, vendedor, fechaticket, "
                               "cod_lot, tipo_jugada, num_normal, monto_normal) VALUES %2")
                           .arg(copy, lines.join(", ")));
  statements << "COMMIT";
  return statements;
}

struct Outcome {
  int sales = 0;
  double seconds = 0;
  double slowest = 0;  // ms
  QString failure;
  double perSecond() const { return sales / seconds; }
};

// What the sales points' sessions are doing, sampled while they sell: a running statement, the
// wait event and lock that it waits for, with the statement's first words; or the sales point
// sending its next statement.
class Sampler {
 public:
  explicit Sampler(const db::Address& address) : link_(connect(address)) {}

  void sample() {
    static const QString sessions = QString(R"(
        SELECT CASE WHEN a.state = 'active'
                    THEN coalesce(a.wait_event_type || ' ' || a.wait_event, 'running') ||
                         coalesce(' on ' || l.locktype ||
                                  coalesce(' ' || l.relation::regclass::text, ''), '') ||
                         ', ' || substring(a.query from '^\w+(?: \w+){0,2}')
                    ELSE 'the sales point, ' || a.state END
        FROM pg_stat_activity a LEFT JOIN pg_locks l ON l.pid = a.pid AND NOT l.granted
        WHERE a.usename = '%1')")
                                        .arg(kLogin);
    for (const QString& row : query(link_.get(), sessions)) {
      ++counts_[row];
      ++total_;
    }
  }

  // The commonest, each with its share of the samples.
  QString shares() const {
    QList<std::pair<int, QString>> ranked;
    for (auto it = counts_.begin(); it != counts_.end(); ++it)
      ranked.append({it.value(), it.key()});
    std::ranges::sort(ranked, std::greater<>{});
    QStringList shown;
    for (const auto& [count, what] : ranked.mid(0, 6)) {
      shown << QString("%1 %2 %").arg(what).arg(100.0 * count / total_, 0, 'f', 1);
    }
    return shown.join("; ");
  }

 private:
  Link link_;
  QMap<QString, int> counts_;
  int total_ = 0;
};

// Eight sales points sell for the rush, each on a connection of its own, sellers[i] the seller of
// the i-th; ticket numbers begin with `series`, so that no two rushes sell the same.
Outcome rush(const db::Address& point, const QStringList& sellers, const QString& copy, int series,
             Sampler* sampler) {
  std::vector<Link> links;
  links.reserve(kPoints);
  for (int i = 0; i < kPoints; ++i) links.push_back(connect(point));
  std::atomic<int> sales = 0;
  std::mutex guard;
  Outcome outcome;
  const Clock::time_point start = Clock::now(), end = start + kRush;
  {
    std::vector<std::jthread> points;
    points.reserve(kPoints);
    for (int i = 0; i < kPoints; ++i) {
      points.emplace_back([&, i] {
        const QString user = QString("CAJA%1").arg(i % 5 + 1);
        double slowest = 0;
        try {
          for (int n = 1; Clock::now() < end; ++n) {
            const QString ticket = QString("%1%2%3").arg(series).arg(i).arg(n, 9, 10, QChar('0'));
            const auto began = Clock::now();
            for (const QString& statement : saleOf(sellers[i], user, ticket, copy)) {
              query(links[i].get(), statement);
            }
            slowest = std::max(
                slowest, std::chrono::duration<double, std::milli>(Clock::now() - began).count());
            ++sales;
          }
        } catch (const std::exception& error) {
          const std::scoped_lock lock(guard);
          outcome.failure = error.what();
        }
        const std::scoped_lock lock(guard);
        outcome.slowest = std::max(outcome.slowest, slowest);
      });
    }
    while (sampler && Clock::now() < end) {
      sampler->sample();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  outcome.sales = sales;
  outcome.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return outcome;
}

// The closing rush: every sales point sells at once in the last minutes before the draws close.
// Judged against the same rush into bare copies, in the same run.
TEST(BenchRush, Rush) {
  const Copy copy;
  QStringList eight, one;
  for (int i = 1; i <= kPoints; ++i) {
    eight << QString::number(i + 1).rightJustified(5, '0');
    one << "00001";
  }
  int series = 1;
  for (const auto& [what, sellers] :
       {std::pair{QString("eight sellers"), eight}, std::pair{QString("one seller"), one}}) {
    Sampler sampler(superuser(kCopy));
    const Outcome ours = rush(copy.point(), sellers, "", series++, &sampler);
    const Outcome bare = rush(copy.point(), sellers, "_bare", series++, nullptr);
    const double ratio = bare.perSecond() / ours.perSecond();
    const auto figures = [](const Outcome& outcome) {
      return QString("%1 sales/s, slowest %2 ms")
          .arg(outcome.perSecond(), 0, 'f', 0)
          .arg(outcome.slowest, 0, 'f', 1);
    };
    printRow({QString("closing rush, %1 sales points, %2, 20 s").arg(kPoints).arg(what),
              figures(ours), QString("%1 x the bare, %2").arg(ratio, 0, 'f', 2).arg(figures(bare)),
              "6 x, goal 3 x",
              ratio < 6 && ours.failure.isEmpty() && bare.failure.isEmpty() ? "ok" : "OVER"});
    printRow({"what its sales points did, sampled", sampler.shares(), "", "", ""});
    for (const QString& failure : {ours.failure, bare.failure}) {
      if (!failure.isEmpty()) printRow({"a sale failed", failure.simplified(), "", "", "OVER"});
    }
  }
}

}  // namespace
}  // namespace quimbara::test
