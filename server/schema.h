#pragma once
// The tables of the suite that the planning server reads and writes: one
// description serves the migrations (DDL per dialect), the delta resolver
// (keys, widths, types) and the demo-data generator.
#include <string>
#include <vector>

namespace pp::server {

enum class ColType { Text, Float, Integer, Timestamp };

struct ColumnDef {
  std::string name;
  ColType type = ColType::Text;
  int size = 0;  // characters, for text columns
  bool notNull = false;
};

struct ForeignKey {
  std::vector<std::string> columns;
  std::string table;
  std::vector<std::string> refColumns;
};

struct TableDef {
  std::string name;
  std::vector<ColumnDef> columns;
  std::vector<std::string> key;
  std::vector<ForeignKey> foreignKeys;
  std::vector<std::vector<std::string>> indexes;  // besides the primary key
  std::vector<std::vector<std::string>> uniques;

  const ColumnDef* column(const std::string& name) const;  // case-insensitive
};

// Every table, parents before children.
const std::vector<TableDef>& schemaTables();
const TableDef* findTable(const std::string& name);  // case-insensitive

std::vector<std::string> createTableSql(const TableDef& t);
// A temporary table of this connection with the table's name, columns and
// key (no foreign keys, no other indexes).
std::string createTemporaryTableSql(const TableDef& t);
// The column of the table, added to a table created without it.
std::string addColumnSql(const TableDef& t, const std::string& column);

}  // namespace pp::server
