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

const std::vector<Migration>& migrations() {
  static const std::vector<Migration> list = {
      {1, "planning parameters and the suite tables they refer to", createAllTables},
      {2, "pending copies of default branches",
       [](db::Connection& c) { createTableIfMissing(c, "FILIPADRPEND"); }},
      {3, "products read by code from an index", [](db::Connection& c) { createTableIfMissing(c, "PRODUTO"); }},
      {4, "change history: batches, changes and the triggers that record them", history::createHistoryTables},
  };
  return list;
}

int currentVersion(db::Connection& c) {
  const db::ResultSet rs = c.query("SELECT MAX(VERSION) AS VERSION FROM SCHEMA_VERSION");
  if (rs.empty() || rs.rows[0][0].isNull()) return 0;
  const Variant& v = rs.rows[0][0];
  return static_cast<int>(v.isText() ? std::stoi(v.asText()) : v.asInt());
}

}  // namespace

int latestSchemaVersion() { return migrations().back().version; }

int migrate(db::Connection& c) {
  c.execute(
      "CREATE TABLE IF NOT EXISTS SCHEMA_VERSION (VERSION INTEGER NOT NULL PRIMARY KEY, "
      "DESCRIPTION VARCHAR(200) NOT NULL)");
  const int before = currentVersion(c);
  for (const Migration& m : migrations()) {
    db::Connection::Transaction tx(c);
    // SQLite's BEGIN IMMEDIATE already holds the write lock; PostgreSQL
    // takes the table's. Another server may have migrated meanwhile.
    if (c.dialect() == db::Dialect::PostgreSQL) c.execute("LOCK TABLE SCHEMA_VERSION IN EXCLUSIVE MODE");
    if (currentVersion(c) >= m.version) continue;
    m.apply(c);
    c.execute("INSERT INTO SCHEMA_VERSION (VERSION, DESCRIPTION) VALUES (:V, :D)",
              {{"V", m.version}, {"D", std::string(m.description)}});
    tx.commit();
  }
  // The planner needs row counts to pick index plans over scans.
  if (before < latestSchemaVersion()) c.gatherStatistics();
  return before;
}

}  // namespace pp::server
