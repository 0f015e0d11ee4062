#pragma once
// A connection to the suite's database: SQLite (a file; the embedded
// default) or PostgreSQL (a libpq connection string). Statements take named
// parameters and answer rows of variants; nothing is ever spliced into the
// SQL text.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/packet.h"
#include "core/variant.h"
#include "db/dialect.h"

namespace pp::db {

// A failure of the database itself (connection, constraint, syntax). The
// text is the backend's and is meant for logs, not for end users.
class DbError : public std::runtime_error {
 public:
  enum class Kind { Other, UniqueViolation, ForeignKeyViolation, Busy };
  DbError(const std::string& text, Kind kind) : std::runtime_error(text), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// Parameter values by name (without the colon, any case).
using Params = std::vector<std::pair<std::string, Variant>>;

// The native type of a result column, as the backend describes it.
enum class ColumnType { Text, Integer, Float, DateTime, Other };

struct ResultSet {
  std::vector<std::string> columns;  // upper case, as the suite names its columns
  std::vector<ColumnType> types;
  std::vector<Row> rows;

  int columnIndex(const std::string& name) const;  // -1 when absent; case-insensitive
  bool empty() const { return rows.empty(); }
};

class Connection {
 public:
  // `target` is a SQLite file path (optionally prefixed "sqlite:"), or a
  // PostgreSQL connection string ("postgresql://..." or libpq "key=value").
  static std::unique_ptr<Connection> open(const std::string& target);
  static bool isPostgresTarget(const std::string& target);
  // The file a SQLite target names (without its "sqlite:" prefix).
  static std::string sqlitePath(const std::string& target);

  virtual ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  Dialect dialect() const { return dialect_; }

  ResultSet query(const std::string& sql, const Params& params = {});
  // Runs a statement that returns no rows; answers the number of rows touched.
  long long execute(const std::string& sql, const Params& params = {});

  // Told the text and parameters of every statement before it runs, so that
  // tests and benchmarks can see what a screen asks of the database; empty:
  // none.
  using StatementObserver = std::function<void(const std::string& sql, const Params& params)>;
  void setStatementObserver(StatementObserver observer) { observer_ = std::move(observer); }

  // Refreshes the planner's statistics (row counts, key spread) of every
  // table (on PostgreSQL, of the schema in use), so that reads take index
  // plans instead of scans; for after a bulk load or a change of the schema.
  void gatherStatistics();

  // Lets go of every statement kept prepared, so that the next use of a
  // text resolves its table names afresh (after a temporary table that
  // hides a table of the same name is created or dropped).
  void forgetPreparedStatements();

  // A transaction on this connection; rolled back unless committed. SQLite
  // writers take the write lock at once (BEGIN IMMEDIATE), so two writers
  // wait for each other instead of failing half-way.
  class Transaction {
   public:
    explicit Transaction(Connection& c);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

   private:
    Connection& c_;
    bool open_ = true;
  };
  bool inTransaction() const { return inTransaction_; }
  // False once the server has dropped the connection (PostgreSQL restarted):
  // asks the database, a round trip.
  bool isAlive() const;
  // False once a statement found the connection lost; asks nothing.
  bool isOpen() const;

  struct Impl;

 private:
  class Run;
  Connection(std::unique_ptr<Impl> impl, Dialect d);
  std::unique_ptr<Impl> impl_;
  Dialect dialect_;
  bool inTransaction_ = false;
  StatementObserver observer_;
};

// Registers NVL(a, b) on a SQLite connection so that texts written for the
// suite's generic dialect run unchanged.
void registerSqliteFunctions(void* sqliteHandle);

}  // namespace pp::db
