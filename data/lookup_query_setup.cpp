#include "data/lookup_queries.h"
#include "host/adoibquery.h"

namespace pp::data {

void configureLookupQuery(TADOIBQuery& query, const QueryDecl& decl) {
  query.setSql(decl.sql.generic);
  const std::pair<db::Dialect, const std::string*> own[] = {
      {db::Dialect::Oracle, &decl.sql.oracle},       {db::Dialect::MSSQL, &decl.sql.mssql},
      {db::Dialect::InterBase, &decl.sql.interbase}, {db::Dialect::SQLite, &decl.sql.sqlite},
      {db::Dialect::PostgreSQL, &decl.sql.postgresql}};
  for (const auto& [dialect, text] : own)
    if (!text->empty()) query.setSqlFor(dialect, *text);
  declareFields(query, decl.fields);
}

}  // namespace pp::data
