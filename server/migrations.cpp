#include "migrations.h"

#include <functional>
#include <vector>

#include "history/tables.h"
#include "schema.h"

namespace pp::server {
namespace {

struct Migration {
  int version;
  const char* description;
  std::function<void(db::Connection&)> apply;
};

void createAllTables(db::Connection& c) {
  for (const TableDef& t : schemaTables())
    for (const std::string& sql : createTableSql(t)) c.execute(sql);
}

// A table or an index added after version 1: a database created since then
// has it from version 1 already.
void createTableIfMissing(db::Connection& c, const char* name) {
  for (std::string sql : createTableSql(*findTable(name))) {
    for (const char* what : {"CREATE TABLE ", "CREATE INDEX "})
      if (sql.rfind(what, 0) == 0) sql.insert(std::string(what).size(), "IF NOT EXISTS ");
    c.execute(sql);
  }
}

// A column added after version 1: a database created since then has it.
void addColumnIfMissing(db::Connection& c, const char* table, const char* column) {
  const db::Params p{{"T", std::string(table)}, {"C", std::string(column)}};
  const bool has = c.dialect() == db::Dialect::PostgreSQL
                       ? !c.query(
                               "SELECT 1 AS X FROM information_schema.columns WHERE table_schema = current_schema() "
                               "AND UPPER(table_name) = :T AND UPPER(column_name) = :C",
                               p)
                              .empty()
                       : !c.query("SELECT 1 AS X FROM pragma_table_info(:T) WHERE UPPER(name) = :C", p).empty();
  if (!has) c.execute(addColumnSql(*findTable(table), column));
}

const std::vector<Migration>& migrations() {
  static const std::vector<Migration> list = {
      {1, "planning parameters and the suite tables they refer to", createAllTables},
      {2, "pending copies of default branches", [](db::Connection& c) { createTableIfMissing(c, "FILIPADRPEND"); }},
      {3, "products read by code from an index", [](db::Connection& c) { createTableIfMissing(c, "PRODUTO"); }},
      {4, "pending copies numbered by the save that owes them",
       [](db::Connection& c) { addColumnIfMissing(c, "FILIPADRPEND", "NRSEQPEND"); }},
      {5, "export profiles of operator groups", [](db::Connection& c) { createTableIfMissing(c, "EXPPERFIL"); }},
      {6, "change history: batches, changes and the triggers that record them", history::createHistoryTables},
      {7, "operator groups that confirm a default branch's copy",
       [](db::Connection& c) { addColumnIfMissing(c, "GRUPOPER", "IDCONFCOPIPADR"); }},
      {8, "change history: the changes indexed by batch, then branch", history::indexChangesByBatch},
  };
  return list;
}

}  // namespace

int currentVersion(db::Connection& c) {
  const db::ResultSet rs = c.query("SELECT MAX(VERSION) AS VERSION FROM SCHEMA_VERSION");
  if (rs.empty() || rs.rows[0][0].isNull()) return 0;
  const Variant& v = rs.rows[0][0];
  return static_cast<int>(v.isText() ? std::stoi(v.asText()) : v.asInt());
}

int latestSchemaVersion() { return migrations().back().version; }

int schemaMigrationCount() { return static_cast<int>(migrations().size()); }

int migrate(db::Connection& c) {
  // One transaction under one lock: any number of servers may start at once
  // on a new database; the first applies what is missing, the others wait
  // and find it done. SQLite's BEGIN IMMEDIATE takes its write lock, waiting
  // as long as the busy timeout; PostgreSQL waits on an advisory lock (the
  // version table may not exist yet, so there is no table to lock).
  db::Connection::Transaction tx(c);
  if (c.dialect() == db::Dialect::PostgreSQL)
    c.query("SELECT 1 AS X FROM (SELECT pg_advisory_xact_lock(hashtextextended('plaparam migrations', 0))) L");
  c.execute(
      "CREATE TABLE IF NOT EXISTS SCHEMA_VERSION (VERSION INTEGER NOT NULL PRIMARY KEY, "
      "DESCRIPTION VARCHAR(200) NOT NULL)");
  const int before = currentVersion(c);
  for (const Migration& m : migrations()) {
    if (before >= m.version) continue;
    m.apply(c);
    c.execute("INSERT INTO SCHEMA_VERSION (VERSION, DESCRIPTION) VALUES (:V, :D)",
              {{"V", m.version}, {"D", std::string(m.description)}});
  }
  // The planner needs row counts to pick index plans over scans; gathered
  // under the lock too, since PostgreSQL refuses two analyses of one table
  // at once.
  if (before < latestSchemaVersion()) c.gatherStatistics();
  tx.commit();
  return before;
}

}  // namespace pp::server
