#pragma once
// A small suite database in a fresh SQLite file, installed as the host's
// database: branches, operators with their branches, nutrients.
#include <filesystem>
#include <memory>
#include <string>

#include "db/connection.h"
#include "host/context.h"

namespace pp::test {

class SuiteDb {
 public:
  SuiteDb();
  ~SuiteDb();
  SuiteDb(const SuiteDb&) = delete;
  SuiteDb& operator=(const SuiteDb&) = delete;

  db::Connection& db() { return *db_; }
  std::shared_ptr<db::Connection> shared() { return db_; }

 private:
  std::filesystem::path path_;
  std::shared_ptr<db::Connection> db_;
};

}  // namespace pp::test
