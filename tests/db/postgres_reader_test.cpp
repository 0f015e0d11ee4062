// The reads of PostgreSQL through libpq beside SOCI's reading of the same
// statements: a table of every column type the server may meet, and values
// bound of every kind, answer the same columns, types and cells.
#include <gtest/gtest.h>
#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>

#include <ctime>

#include "db/connection.h"
#include "test_database.h"

namespace pp::db {
namespace {

// (Types SOCI refuses to read, such as INTERVAL, the reader answers as text.)
//
// SOCI's dynamic row as the server read it before: each type as SOCI
// describes it, each cell as SOCI converts it.
ColumnType sociType(soci::data_type t) {
  // Three SOCI integer widths fold into one Integer and dt_date becomes DateTime, so a DATE column
  // and a TIMESTAMP column are expected to answer the same type.
  switch (t) {
    case soci::dt_string:
      return ColumnType::Text;
    case soci::dt_integer:
    case soci::dt_long_long:
    case soci::dt_unsigned_long_long:
      return ColumnType::Integer;
    case soci::dt_double:
      return ColumnType::Float;
    case soci::dt_date:
      return ColumnType::DateTime;
    default:
      return ColumnType::Other;
  }
}

// The null indicator is read before the type, because SOCI's get<T>(i) throws on a null cell. The
// switch then converts by the column's type, not by the value.
Variant sociCell(const soci::row& r, std::size_t i) {
  if (r.get_indicator(i) == soci::i_null) return Variant();
  switch (r.get_properties(i).get_data_type()) {
    case soci::dt_string:
      return Variant(r.get<std::string>(i));
    case soci::dt_integer:
      return Variant(r.get<int>(i));
    case soci::dt_long_long:
      return Variant(static_cast<std::int64_t>(r.get<long long>(i)));
    case soci::dt_unsigned_long_long:
      return Variant(static_cast<std::int64_t>(r.get<unsigned long long>(i)));
    case soci::dt_double:
      return Variant(r.get<double>(i));
    case soci::dt_date: {
      const std::tm t = r.get<std::tm>(i);
      // std::tm counts years from 1900 and months from 0: 2026-02-28 arrives as tm_year 126 and
      // tm_mon 1, and becomes 2026, 2, 28.
      return Variant(DateTime::fromParts(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec));
    }
    default:
      return Variant(r.get<std::string>(i));
  }
}

struct SociRead {
  std::vector<std::string> columns;
  std::vector<ColumnType> types;
  std::vector<Row> rows;
};

// Fills a SociRead from one dynamic row that SOCI overwrites at each fetch, so every cell is
// copied out before the next one. When no row comes back it returns before describing the columns,
// and expectSame then wants empty column and type lists from the reader too.
SociRead readThroughSoci(soci::session& s, const std::string& sql) {
  SociRead out;
  soci::row r;
  soci::statement st = (s.prepare << sql, soci::into(r));
  if (!st.execute(true)) return out;
  for (std::size_t i = 0; i < r.size(); ++i) {
    std::string name = r.get_properties(i).get_name();
    // PostgreSQL folds unquoted names to lower case, while the reader's names are compared in
    // upper case: "vc" becomes "VC" here. The cast to unsigned char matters because toupper is
    // undefined for negative char values.
    for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    out.columns.push_back(name);
    out.types.push_back(sociType(r.get_properties(i).get_data_type()));
  }
  // execute(true) has already fetched the first row, so the loop stores before it fetches; a plain
  // while over fetch() would lose that row.
  do {
    Row row;
    for (std::size_t i = 0; i < r.size(); ++i) row.push_back(sociCell(r, i));
    out.rows.push_back(std::move(row));
  } while (st.fetch());
  return out;
}

void expectSame(const ResultSet& ours, const SociRead& soci, const std::string& what) {
  EXPECT_EQ(ours.columns, soci.columns) << what;
  EXPECT_EQ(ours.types, soci.types) << what;
  // A differing row count ends this function before the loop indexes both sides by the same r. The
  // test that called it goes on with its next statement.
  ASSERT_EQ(ours.rows.size(), soci.rows.size()) << what;
  for (std::size_t r = 0; r < ours.rows.size(); ++r)
    for (std::size_t c = 0; c < ours.rows[r].size(); ++c) {
      const Variant& a = ours.rows[r][c];
      const Variant& b = soci.rows[r][c];
      // The kind is compared along with the value, so an integer 1 cannot pass for a float 1,
      // whatever == makes of the two.
      EXPECT_TRUE(a.kind() == b.kind() && a == b)
          << what << " row " << r << " " << ours.columns[c] << ": " << a.toString() << " / " << b.toString();
    }
}

TEST(PostgresReader, ReadsEveryColumnTypeAsSociDoes) {
  const std::string target = pp::test::freshDatabase(pp::test::kPostgres);
  if (target.empty()) PP_WITHOUT_POSTGRES();
  auto c = Connection::open(target);
  c->execute(
      "CREATE TABLE TIPOS (N INTEGER PRIMARY KEY, VC VARCHAR(20), TX TEXT, CH CHAR(3), I2 SMALLINT, I4 INTEGER, "
      "I8 BIGINT, F4 REAL, F8 DOUBLE PRECISION, NU NUMERIC(14,4), BO BOOLEAN, DT DATE, TS TIMESTAMP, "
      "TZ TIMESTAMPTZ, TM TIME, BY BYTEA, UU UUID, JS JSON)");
  // Row 1 holds values that a careless conversion would change: 9007199254740993 is 2^53 + 1,
  // which a double cannot hold, -32768 and 2147483647 are the limits of their types, and 'ab' is
  // padded to three characters by CHAR(3).
  c->execute(
      "INSERT INTO TIPOS VALUES (1, 'Ação', 'texto longo', 'ab', -32768, 2147483647, 9007199254740993, 1.5, "
      "0.1, 12345.6789, TRUE, '2026-02-28', '2026-03-01 08:30:15.25', '2026-03-01 08:30:15+00', '23:59:58', "
      "'\\x00ff', 'a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a11', '{\"a\": 1}')");
  // Row 2 sets empty strings, zeros, a year below 1000 and a timestamp with an offset against the
  // nulls of row 3, so empty and null cannot be confused.
  c->execute(
      "INSERT INTO TIPOS VALUES (2, '', '', '', 0, 0, -1, -0.0, 1e30, -0.0001, FALSE, '0999-12-31', "
      "'1900-01-01 00:00:00', '2000-06-30 23:00:00-03', '00:00:00', '', '00000000-0000-0000-0000-000000000000', "
      "'[]')");
  c->execute("INSERT INTO TIPOS (N) VALUES (3)");
  // SOCI opens the same target, whose search_path option leads both connections to the same new
  // schema.
  soci::session s(soci::postgresql, target);
  // The statements cover stored columns, aggregates, computed columns with an untyped NULL, and a
  // read without rows. Each text is also the message that tells which one differed.
  for (const std::string sql : {
           "SELECT * FROM TIPOS ORDER BY N",
           "SELECT COUNT(*) AS QT, MAX(NU) AS MX, SUM(I4) AS SM, AVG(F8) AS AV FROM TIPOS",
           "SELECT N, VC || '!' AS EXPR, CASE WHEN BO THEN 'SIM' END AS CS, EXISTS (SELECT 1) AS EX, "
           "CAST(N AS VARCHAR(4)) AS CV, NULL AS NADA FROM TIPOS ORDER BY N",
           "SELECT N FROM TIPOS WHERE N > 10",
       })
    expectSame(c->query(sql), readThroughSoci(s, sql), sql);
}

// Values of every kind, bound by the reader and by SOCI, come back alike.
TEST(PostgresReader, BindsEveryKindOfValueAsSociDoes) {
  const std::string target = pp::test::freshDatabase(pp::test::kPostgres);
  if (target.empty()) PP_WITHOUT_POSTGRES();
  auto c = Connection::open(target);
  c->execute("CREATE TABLE VALORES (N INTEGER PRIMARY KEY, TX VARCHAR(20), F8 DOUBLE PRECISION, TS TIMESTAMP)");
  // 0.1 + 0.2 is 0.30000000000000004 as a double and needs 17 significant digits to survive as
  // text; the year 987 needs its leading zero in a date.
  const Params p{{"N", 7},         {"T", std::string("São Paulo")},
                 {"F", 0.1 + 0.2}, {"D", DateTime::fromParts(987, 1, 2, 3, 4, 5)},
                 {"B", true},      {"Z", Variant()}};
  // The whole set is passed although this statement names only four of its values; :B and :Z wait
  // for the read below.
  c->execute("INSERT INTO VALORES VALUES (:N, :T, :F, :D)", p);
  // The WHERE compares the stored values with the same ones bound again, so a single value altered
  // on the way leaves no row. :N stands twice, so one parameter must serve both places.
  const std::string sql =
      "SELECT N, TX, F8, TS, CAST(:B AS INTEGER) AS B, CAST(:Z AS VARCHAR(1)) AS Z FROM VALORES "
      "WHERE N = :N AND TX = :T AND F8 = :F AND TS = :D AND :N > 0";
  const ResultSet ours = c->query(sql, p);
  ASSERT_EQ(ours.rows.size(), 1u) << "every value found its row";
  EXPECT_EQ(ours.rows[0][2], Variant(0.1 + 0.2));
  EXPECT_EQ(ours.rows[0][3], Variant(DateTime::fromParts(987, 1, 2, 3, 4, 5)));
  EXPECT_EQ(ours.rows[0][4], Variant(1));
  EXPECT_TRUE(ours.rows[0][5].isNull());
  soci::session s(soci::postgresql, target);
  expectSame(c->query("SELECT * FROM VALORES"), readThroughSoci(s, "SELECT * FROM VALORES"), "the row written");
}

// Another server's migration adds a column to a table a kept read names
// with "*": the next read answers the new column instead of failing.
TEST(PostgresReader, ReadsATableWhoseColumnsAnotherConnectionChanged) {
  const std::string target = pp::test::freshDatabase(pp::test::kPostgres);
  if (target.empty()) PP_WITHOUT_POSTGRES();
  auto c = Connection::open(target);
  c->execute("CREATE TABLE FILIAL (CDFILIAL VARCHAR(4) PRIMARY KEY)");
  c->execute("INSERT INTO FILIAL VALUES ('0001')");
  // This first read leaves the statement prepared on c with one column, which the change below
  // then outdates.
  ASSERT_EQ(c->query("SELECT * FROM FILIAL").columns, std::vector<std::string>{"CDFILIAL"});
  // The temporary connection alters the table behind c's back, so c gets no sign of it before its
  // next read.
  Connection::open(target)->execute("ALTER TABLE FILIAL ADD COLUMN NMFILIAL VARCHAR(30)");
  EXPECT_EQ(c->query("SELECT * FROM FILIAL").columns, (std::vector<std::string>{"CDFILIAL", "NMFILIAL"}));
  // Inside a transaction the read fails once (the transaction is lost), and
  // the next one is prepared afresh.
  Connection::open(target)->execute("ALTER TABLE FILIAL ADD COLUMN IDCNTRRESC VARCHAR(1)");
  {
    // The failed read spoils the whole transaction in PostgreSQL, so it cannot be repeated inside.
    // The block ends the transaction before the last read, which must see all three columns.
    Connection::Transaction tx(*c);
    EXPECT_THROW(c->query("SELECT * FROM FILIAL"), DbError);
  }
  EXPECT_EQ(c->query("SELECT * FROM FILIAL").columns.size(), 3u);
}

}  // namespace
}  // namespace pp::db
