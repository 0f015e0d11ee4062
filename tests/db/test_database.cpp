/*
 * Hands each test a database of its own, so that tests and parallel runs never see each other's
 * tables: a file in a temporary folder for SQLite, a new schema for PostgreSQL.
 */
#include "test_database.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "db/connection.h"

namespace pp::test {
namespace {

std::string uniqueName() {
  // The process id and a random number part concurrent programs; the atomic counter parts calls
  // within one.
  static std::atomic<int> n{0};
  std::random_device rd;
  return "t" + std::to_string(getpid()) + "_" + std::to_string(rd() % 100000) + "_" + std::to_string(++n);
}

// Removes the temporary folder when the test program ends.
struct TempFolder {
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("plaparam-test-" + uniqueName());
  TempFolder() { std::filesystem::create_directories(path); }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

std::string freshDatabase(const std::string& backend) {
  if (backend == kSqlite) {
    // Created on the first SQLite request and removed at program exit, with removal errors
    // ignored.
    static TempFolder folder;
    return (folder.path / (uniqueName() + ".db")).string();
  }
  const char* pg = std::getenv("PLAPARAM_TEST_PG");
  if (!pg || !*pg) return {};
  const std::string schema = uniqueName();
  db::Connection::open(pg)->execute("CREATE SCHEMA " + schema);
  // The option makes unqualified table names resolve to the new schema.
  return std::string(pg) + " options='-csearch_path=" + schema + "'";
}

bool postgresRequired() {
  const char* ci = std::getenv("CI");
  return ci && std::string(ci) == "true";
}

}  // namespace pp::test
