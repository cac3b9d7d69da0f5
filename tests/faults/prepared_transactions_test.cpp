#include "db/sales_point.h"
#include "support/script.h"

namespace quimbara::test {
namespace {

// The house and its sales points on a server of their own, which lets a session prepare a
// transaction (PREPARE TRANSACTION): its locks outlive the session, until it is finished.
class PreparedTransactionsFault : public OnOwnServer<SoldTicketTest> {
 protected:
  PreparedTransactionsFault() : OnOwnServer("prepared") {}

  void SetUp() override {
    OnOwnServer::SetUp();
    administer("ALTER SYSTEM SET max_prepared_transactions = 5");
    OwnServer::db({"stop"});
    OwnServer::db({"start"});
    sql(kGiveUp);  // on the connection that the restart made anew
  }

  // Whatever is left prepared would keep the database from being dropped.
  void TearDown() override {
    db::Connection(addressOf(database()))
        .rollBackPrepared(sql("SELECT gid FROM pg_prepared_xacts"));
    OnOwnServer::TearDown();
  }

  // Prepares what the sales point's (or `connection`'s) `statements` took, as `name`.
  void prepare(const QString& statements, const QString& name,
               db::Connection* connection = nullptr) {
    // The connection finds no transaction of its own left to commit.
    EXPECT_THROW(
        run(connection ? *connection : point_, statements + "; PREPARE TRANSACTION '" + name + "'"),
        Error);
  }
  QString prepared() {
    return value("SELECT string_agg(gid, ' ' ORDER BY gid) FROM pg_prepared_xacts");
  }
};

// What a sales point's prepared transaction holds keeps neither processing, nor the desk's payment,
// nor a delete waiting past the patience: it is rolled back, and the work goes on. Another login's
// prepared transaction is not the sales point's to lose.
TEST_F(PreparedTransactionsFault, ASalesPointsPreparedTransactionIsRolledBackByThePatience) {
  const QString ticket = "SELECT FROM tickets WHERE nroticket = '0000000001' FOR SHARE";
  prepare(ticket, "ticket");
  prepare(saleWith(special("'02'")), "venta");
  db::Connection desk(addressOf(database()));
  prepare("SELECT FROM tickets WHERE nroticket = '0000000002' FOR SHARE", "oficina", &desk);
  ASSERT_EQ(prepared(), "oficina ticket venta");
  // The open sale holds its seller's summary, which processing writes too.
  EXPECT_EQ(value(processing()), "0");
  EXPECT_EQ(prepared(), "oficina");
  EXPECT_EQ(value("SELECT montopremio FROM tickets WHERE vendedor = 'VA001'"), "60");

  prepare(ticket, "otra vez");
  EXPECT_EQ(value("SELECT return_value FROM pagaticketnew('SVA0011', 'VA001', 'ADMIN', '1', '1')"),
            "0");
  prepare(saleWith(special("'05'")), "jugada");
  EXPECT_EQ(value("SELECT return_value FROM actjug('3', 'ZO', '')"), "0");
  EXPECT_EQ(prepared(), "oficina");
  EXPECT_EQ(value("SELECT count(*) FROM tickets"), "1");
}

}  // namespace
}  // namespace quimbara::test
