// SQL functions of the suite's generic dialect that SQLite lacks.
#include <soci/sqlite3/soci-sqlite3.h>

#include "db/connection.h"

namespace pp::db {
namespace {

using namespace sqlite_api;

// NVL(a, b): a, or b when a is null (Oracle's spelling of COALESCE).
void nvl(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (argc != 2) return sqlite3_result_error(ctx, "NVL takes two arguments", -1);
  sqlite3_result_value(ctx, sqlite3_value_type(argv[0]) == SQLITE_NULL ? argv[1] : argv[0]);
}

}  // namespace

void registerSqliteFunctions(void* sqliteHandle) {
  auto* db = static_cast<sqlite3*>(sqliteHandle);
  sqlite3_create_function(db, "NVL", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nvl, nullptr, nullptr);
}

}  // namespace pp::db
