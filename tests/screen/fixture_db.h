#pragma once
// A small suite database for the code lookups: the tables NUTRIENTE,
// GRUPOPER, FILIAL, PRODUTO, TIPOPRAT, PRATO and TIPOCARD with a few rows,
// in a SQLite file removed again when the fixture goes.
#include <memory>
#include <string>

#include "db/connection.h"

namespace pp::test {

class LookupFixture {
 public:
  LookupFixture();
  ~LookupFixture();
  LookupFixture(const LookupFixture&) = delete;
  LookupFixture& operator=(const LookupFixture&) = delete;

  // A connection to the database, created with its rows on the first call.
  std::shared_ptr<db::Connection> open();

 private:
  std::string path_;
  std::shared_ptr<db::Connection> connection_;
};

}  // namespace pp::test
