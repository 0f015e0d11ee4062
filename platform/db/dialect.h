#pragma once
// The SQL dialects the suite's queries are written for. A query carries one
// text per dialect; a dialect without its own text runs the generic one.
#include <string>

namespace pp::db {

enum class Dialect { Generic, Oracle, MSSQL, InterBase, SQLite, PostgreSQL };

const char* dialectName(Dialect d);

// One SQL text per dialect; empty members fall back on `generic`.
struct DialectTexts {
  std::string generic;
  std::string oracle;
  std::string mssql;
  std::string interbase;
  std::string sqlite;
  std::string postgresql;

  const std::string& textFor(Dialect d) const;
};

}  // namespace pp::db
