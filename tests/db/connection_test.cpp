/*
 * Runs one set of tests for Connection on both SQLite and PostgreSQL, then one more on SQLite
 * alone. SetUp creates the table FILIAL with two rows, which the tests read and change through c_.
 * A Transaction that goes out of scope without commit rolls back, so the inner blocks in the tests
 * decide when changes vanish. The tests with two writers open a second connection to the same
 * database and hold the first one's transaction open on another thread.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "db/connection.h"
#include "test_database.h"

namespace pp::db {
namespace {

class ConnectionTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    // The macro brings the name target into scope. The value is kept in target_ so that a test can
    // open a second connection to the same database.
    PP_OPEN_TEST_DATABASE(target, GetParam());
    target_ = target;
    c_ = Connection::open(target_);
    c_->execute(
        "CREATE TABLE FILIAL (CDFILIAL VARCHAR(4) NOT NULL PRIMARY KEY, NMFILIAL VARCHAR(30), "
        "CDFILCENTPME VARCHAR(4), VRTAXA DOUBLE PRECISION, QTDIAS INTEGER, DTINICIO TIMESTAMP)");
    // The two rows complement each other: 0001 has a null only in CDFILCENTPME, while 0002 has
    // 0001 there and nulls in the three columns after it.
    c_->execute("INSERT INTO FILIAL VALUES ('0001', 'Cozinha Central', NULL, 1.5, 3, :D)",
                {{"D", DateTime::fromParts(2026, 3, 1, 8, 30, 0)}});
    c_->execute("INSERT INTO FILIAL VALUES ('0002', 'Hospital São Lucas', '0001', NULL, NULL, NULL)");
  }

  // The branch lookup of the screen, in the text for this connection's dialect.
  ResultSet branches(const std::string& code, const std::string& all) {
    // The texts differ only in NVL and COALESCE, since PostgreSQL has no NVL. Passing 'T' as
    // P_TCDFILIAL switches the filter on the code off.
    DialectTexts texts;
    texts.generic =
        "SELECT CDFILIAL, NMFILIAL, NVL(CDFILCENTPME, CDFILIAL) CDFILCENTPME FROM FILIAL\n"
        "WHERE (CDFILIAL = :P_CDFILIAL OR :P_TCDFILIAL = 'T') ORDER BY CDFILIAL";
    texts.postgresql =
        "SELECT CDFILIAL, NMFILIAL, COALESCE(CDFILCENTPME, CDFILIAL) CDFILCENTPME FROM FILIAL\n"
        "WHERE (CDFILIAL = :P_CDFILIAL OR :P_TCDFILIAL = 'T') ORDER BY CDFILIAL";
    return c_->query(texts.textFor(c_->dialect()), {{"P_CDFILIAL", code}, {"P_TCDFILIAL", all}});
  }

  std::string target_;
  std::unique_ptr<Connection> c_;
};

TEST_P(ConnectionTest, ReportsItsDialect) {
  EXPECT_EQ(c_->dialect(), GetParam() == test::kSqlite ? Dialect::SQLite : Dialect::PostgreSQL);
}

TEST_P(ConnectionTest, BindsAParameterNamedTwiceAndReplacesNulls) {
  const ResultSet one = branches("0002", "N");
  ASSERT_EQ(one.rows.size(), 1u);
  EXPECT_EQ(one.columns, (std::vector<std::string>{"CDFILIAL", "NMFILIAL", "CDFILCENTPME"}));
  EXPECT_EQ(one.rows[0][1], Variant("Hospital São Lucas"));
  const ResultSet all = branches("", "T");
  ASSERT_EQ(all.rows.size(), 2u);
  EXPECT_EQ(all.rows[0][2], Variant("0001"));  // a central is its own central
}

TEST_P(ConnectionTest, TreatsSqlInAParameterAsData) {
  // Pasted into the statement, this value would close the quote and match every row. Bound as a
  // parameter, it is compared as one string and matches none.
  EXPECT_TRUE(branches("0001' OR '1'='1", "N").empty());
  EXPECT_EQ(c_->query("SELECT COUNT(*) AS N FROM FILIAL").rows[0][0].toString(), "2");
}

TEST_P(ConnectionTest, ReadsRowsAsVariantsOfTheColumnTypes) {
  const ResultSet rs = c_->query("SELECT VRTAXA, QTDIAS, DTINICIO, CDFILCENTPME FROM FILIAL ORDER BY CDFILIAL");
  ASSERT_EQ(rs.rows.size(), 2u);
  EXPECT_EQ(rs.rows[0][0], Variant(1.5));
  EXPECT_EQ(rs.rows[0][1].asInt(), 3);
  EXPECT_EQ(rs.rows[0][2], Variant(DateTime::fromParts(2026, 3, 1, 8, 30, 0)));
  // Stops before the fourth column, which is not null in row 0002.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(rs.rows[1][i].isNull());
}

// A temporary table hides the table of the same name from statements
// prepared after it; forgetting the kept ones makes a known text see it too.
// (SQLite prepares a kept statement again by itself; PostgreSQL does so when
// the connection's first temporary table appears, but not for later ones.)
TEST_P(ConnectionTest, ForgottenStatementsSeeATemporaryTableOfTheSameName) {
  // Uses up the connection's first temporary table, after which PostgreSQL no longer prepares the
  // kept statement again by itself.
  c_->execute("CREATE TEMPORARY TABLE OUTRA (X INTEGER)");
  const std::string count = "SELECT COUNT(*) AS N FROM FILIAL";
  // Running the text once makes it a kept statement before the temporary table appears.
  EXPECT_EQ(c_->query(count).rows.at(0).at(0).toString(), "2");
  {
    Connection::Transaction tx(*c_);
    c_->execute("CREATE TEMPORARY TABLE FILIAL AS SELECT * FROM FILIAL WHERE CDFILIAL = '0001'");
    c_->forgetPreparedStatements();
    EXPECT_EQ(c_->query(count).rows.at(0).at(0).toString(), "1");
  }
  // The rollback has removed the temporary FILIAL, so the statement prepared against it must be
  // forgotten as well.
  c_->forgetPreparedStatements();
  EXPECT_EQ(c_->query(count).rows.at(0).at(0).toString(), "2");
}

TEST_P(ConnectionTest, RollsBackAnUncommittedTransaction) {
  {
    Connection::Transaction tx(*c_);
    c_->execute("DELETE FROM FILIAL");
  }
  EXPECT_EQ(branches("", "T").rows.size(), 2u);
  Connection::Transaction tx(*c_);
  // execute returns the number of rows it changed.
  EXPECT_EQ(c_->execute("DELETE FROM FILIAL WHERE CDFILIAL = :C", {{"C", "0002"}}), 1);
  tx.commit();
  EXPECT_EQ(branches("", "T").rows.size(), 1u);
}

TEST_P(ConnectionTest, NamesConstraintFailures) {
  try {
    c_->execute("INSERT INTO FILIAL (CDFILIAL, NMFILIAL) VALUES ('0001', 'Outra')");
    FAIL() << "duplicate key accepted";
  } catch (const DbError& e) {
    EXPECT_EQ(e.kind(), DbError::Kind::UniqueViolation);
  }
  // A parameter without a value is an error; it is not taken as null.
  EXPECT_THROW(c_->query("SELECT * FROM FILIAL WHERE CDFILIAL = :MISSING"), DbError);
}

// Runs `second` while `holder` keeps a write transaction open (it ran
// `firstSql` and commits a moment later), then waits for both.
void whileAnotherWriterHolds(Connection& holder, const std::string& firstSql, const std::function<void()>& second) {
  std::promise<void> holding;
  std::thread first([&] {
    Connection::Transaction tx(holder);
    holder.execute(firstSql);
    // Signals only after the write has run, so the lock is already held when `second` starts. The
    // pause that follows gives `second` time to run into it.
    holding.set_value();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    tx.commit();
  });
  holding.get_future().wait();
  // An exception must not skip the join below: destroying a thread that is still joinable ends the
  // program.
  try {
    second();
  } catch (const DbError& e) {
    ADD_FAILURE() << e.what();
  }
  first.join();
}

TEST_P(ConnectionTest, SecondWriterWaitsForTheFirst) {
  auto other = Connection::open(target_);
  whileAnotherWriterHolds(*c_, "UPDATE FILIAL SET QTDIAS = 10 WHERE CDFILIAL = '0001'", [&] {
    Connection::Transaction tx(*other);
    other->execute("UPDATE FILIAL SET QTDIAS = QTDIAS + 1 WHERE CDFILIAL = '0001'");
    tx.commit();
  });
  // Only the right order gives 11: first 10, then plus 1. The other order would leave 10, and
  // adding to the old value 3 would leave 4.
  EXPECT_EQ(c_->query("SELECT QTDIAS FROM FILIAL WHERE CDFILIAL = '0001'").rows[0][0].asInt(), 11);
}

TEST_P(ConnectionTest, EnforcesForeignKeys) {
  c_->execute(
      "CREATE TABLE SERVICO (CDFILIAL VARCHAR(4) NOT NULL REFERENCES FILIAL (CDFILIAL), CDSERVFILI VARCHAR(5))");
  c_->execute("INSERT INTO SERVICO VALUES ('0001', '00001')");
  // The first statement names a branch that does not exist; the second removes one that SERVICO
  // still refers to. Both must report the same kind of error.
  for (const char* refused :
       {"INSERT INTO SERVICO VALUES ('0099', '00001')", "DELETE FROM FILIAL WHERE CDFILIAL = '0001'"}) {
    try {
      c_->execute(refused);
      ADD_FAILURE() << "accepted: " << refused;
    } catch (const DbError& e) {
      EXPECT_EQ(e.kind(), DbError::Kind::ForeignKeyViolation) << refused;
    }
  }
}

// The parameter itself becomes the end of the test name, so each value must be unique and valid in
// a GoogleTest name.
INSTANTIATE_TEST_SUITE_P(Backends, ConnectionTest, ::testing::Values(test::kSqlite, test::kPostgres),
                         [](const auto& p) { return p.param; });

// A SQLite writer takes the write lock when its transaction begins: a second
// one that reads before it writes waits for the first to commit and then
// reads its result, instead of failing on a stale snapshot.
TEST(SqliteConnection, WritesInWalModeAndASecondWriterReadsAfterTheFirst) {
  const std::string target = test::freshDatabase(test::kSqlite);
  auto first = Connection::open(target);
  auto second = Connection::open(target);
  EXPECT_EQ(first->query("PRAGMA journal_mode").rows[0][0], Variant("wal"));
  first->execute("CREATE TABLE CONTADOR (N INTEGER)");
  first->execute("INSERT INTO CONTADOR VALUES (0)");
  whileAnotherWriterHolds(*first, "UPDATE CONTADOR SET N = N + 1", [&] {
    Connection::Transaction tx(*second);
    // In WAL mode a plain read does not wait for a writer. The lock taken when tx begins is what
    // makes this read return 1, so 2 is written; reading 0 would lose one increment.
    const Variant n = second->query("SELECT N FROM CONTADOR").rows[0][0];
    second->execute("UPDATE CONTADOR SET N = :N", {{"N", Variant(n.asInt() + 1)}});
    tx.commit();
  });
  EXPECT_EQ(first->query("SELECT N FROM CONTADOR").rows[0][0].asInt(), 2);
}

}  // namespace
}  // namespace pp::db
