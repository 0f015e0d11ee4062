#pragma once
// Reads of PostgreSQL straight from libpq: each text prepared once per
// connection, the rows taken from the one result the server sends, and each
// cell converted as SOCI's PostgreSQL backend converts it (the types, the
// texts of numbers and dates), without its copies of every row. The writes
// and the session itself stay with SOCI, on the same connection.
#include <libpq-fe.h>

#include <string>
#include <unordered_map>

#include "db/connection.h"
#include "db/named_params.h"

namespace pp::db {

class PostgresReader {
 public:
  explicit PostgresReader(PGconn* conn) : conn_(conn) {}
  PostgresReader(const PostgresReader&) = delete;
  PostgresReader& operator=(const PostgresReader&) = delete;

  // Columns only with rows, as SOCI's reads answer them. A kept statement
  // whose columns changed since it was prepared (another server migrated
  // the table) is prepared afresh, and run again when no transaction
  // was open.
  ResultSet query(const std::string& sql, const Params& params, bool keep);
  // Lets go of every statement kept (on the server as well).
  void forget();

 private:
  struct Kept {
    std::string name;  // of the prepared statement, unique on this connection
    ParsedSql sql;
  };
  const Kept& kept(const std::string& sql);
  ResultSet run(const std::string& sql, const Params& params, bool keep);

  PGconn* conn_;
  std::unordered_map<std::string, Kept> kept_;
  unsigned long named_ = 0;
};

}  // namespace pp::db
