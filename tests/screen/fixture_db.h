#pragma once
// A small suite database for the code lookups: the tables NUTRIENTE,
// GRUPOPER, FILIAL, PRODUTO, TIPOPRAT, PRATO and TIPOCARD with a few rows,
// in a fresh SQLite file or PostgreSQL schema.
#include <memory>
#include <string>

#include "db/connection.h"

namespace pp::test {

class LookupFixture {
 public:
  // `backend` is test::kSqlite or test::kPostgres.
  explicit LookupFixture(const std::string& backend = "sqlite");
  ~LookupFixture();
  LookupFixture(const LookupFixture&) = delete;
  LookupFixture& operator=(const LookupFixture&) = delete;

  // False when the backend is not available here (the test then skips).
  bool available() const { return !target_.empty(); }
  // A connection to the database, created with its rows on the first call.
  std::shared_ptr<db::Connection> open();

 private:
  std::string target_;
  std::shared_ptr<db::Connection> connection_;
};

}  // namespace pp::test
