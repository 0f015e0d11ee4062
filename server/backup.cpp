#include "backup.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "core/errors.h"
#include "db/connection.h"

namespace pp::server {
namespace {

using Handle = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

// Files created meanwhile are readable by their owner only: a copy holds
// all the data.
struct PrivateFiles {
  mode_t before = umask(077);
  ~PrivateFiles() { umask(before); }
};

Handle open(const std::string& path, int flags) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  Handle h(db, &sqlite3_close);
  if (rc != SQLITE_OK) throw Error(path + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
  // A server's write holds the lock for a moment only: wait for it.
  sqlite3_busy_timeout(db, 30000);
  return h;
}

std::string sqliteTarget(const std::string& target) {
  if (db::Connection::isPostgresTarget(target))
    throw Error("cópia e restauração valem para bancos SQLite; para PostgreSQL use pg_dump e pg_restore");
  return db::Connection::sqlitePath(target);
}

// Copies every page of `from` into `to` in one step: the source is read in
// one transaction, so the copy is a single snapshot. With a write-ahead log
// the server's saves go on meanwhile; the copy holds what was committed
// when the step began.
void copyPages(sqlite3* from, sqlite3* to, const std::string& what) {
  sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
  if (!b) throw Error(what + ": " + sqlite3_errmsg(to));
  int rc = sqlite3_backup_step(b, -1);
  while (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
    sqlite3_sleep(50);
    rc = sqlite3_backup_step(b, -1);
  }
  sqlite3_backup_finish(b);
  if (rc != SQLITE_DONE) throw Error(what + ": " + sqlite3_errstr(rc));
}

std::string firstText(sqlite3* db, const char* sql) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return sqlite3_errmsg(db);
  std::string text = sqlite3_step(st) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) : "";
  sqlite3_finalize(st);
  return text;
}

void checkIntact(sqlite3* db, const std::string& what) {
  const std::string verdict = firstText(db, "PRAGMA integrity_check");
  if (verdict != "ok") throw Error(what + " não passou na verificação de integridade: " + verdict);
}

// Renaming a copy over the database a server has open would leave the
// server writing to a file no longer there.
void refuseSameFile(const std::string& database, const std::string& file) {
  std::error_code ec;
  if (std::filesystem::equivalent(database, file, ec))
    throw Error("a cópia não pode ser o próprio banco de dados: " + file);
}

}  // namespace

void backupDatabase(const std::string& database, const std::string& file) {
  const std::string path = sqliteTarget(database);
  refuseSameFile(path, file);
  const Handle from = open(path, SQLITE_OPEN_READWRITE);
  const std::string partial = file + ".parcial";
  std::remove(partial.c_str());
  {
    const Handle to = [&] {
      PrivateFiles only;
      return open(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    }();
    try {
      copyPages(from.get(), to.get(), "cópia de " + database);
      // One self-contained file, whatever journal the source keeps.
      firstText(to.get(), "PRAGMA journal_mode=DELETE");
      checkIntact(to.get(), "a cópia");
    } catch (...) {
      std::remove(partial.c_str());
      throw;
    }
  }
  if (std::rename(partial.c_str(), file.c_str()) != 0) {
    std::remove(partial.c_str());
    throw Error("não foi possível gravar " + file);
  }
}

void restoreDatabase(const std::string& file, const std::string& database) {
  if (access(file.c_str(), R_OK) != 0) throw Error("não foi possível ler " + file);
  const std::string path = sqliteTarget(database);
  refuseSameFile(path, file);
  const Handle from = open(file, SQLITE_OPEN_READONLY);
  checkIntact(from.get(), file);
  const Handle to = [&] {
    PrivateFiles only;
    return open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  }();
  copyPages(from.get(), to.get(), "restauração de " + file);
}

}  // namespace pp::server
