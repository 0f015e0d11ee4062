/*
 * Maps a dialect to its display name and picks the SQL text to run for it, with the generic text
 * standing in wherever a dialect has none.
 */
#include "db/dialect.h"

namespace pp::db {

const char* dialectName(Dialect d) {
  switch (d) {
    case Dialect::Generic:
      return "generic";
    case Dialect::Oracle:
      return "Oracle";
    case Dialect::MSSQL:
      return "MSSQL";
    case Dialect::InterBase:
      return "InterBase";
    case Dialect::SQLite:
      return "SQLite";
    case Dialect::PostgreSQL:
      return "PostgreSQL";
  }
  return "?";
}

const std::string& DialectTexts::textFor(Dialect d) const {
  const std::string* own = nullptr;
  switch (d) {
    case Dialect::Generic:
      break;
    case Dialect::Oracle:
      own = &oracle;
      break;
    case Dialect::MSSQL:
      own = &mssql;
      break;
    case Dialect::InterBase:
      own = &interbase;
      break;
    case Dialect::SQLite:
      own = &sqlite;
      break;
    case Dialect::PostgreSQL:
      own = &postgresql;
      break;
  }
  // An empty text counts as absent, and Generic leaves `own` null, so both end at `generic`. The
  // reference points into this object and lives as long as it does.
  return own && !own->empty() ? *own : generic;
}

}  // namespace pp::db
