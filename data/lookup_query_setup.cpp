#include "data/lookup_queries.h"
#include "host/adoibquery.h"

namespace pp::data {

void configureLookupQuery(TADOIBQuery& query, const QuerySpec& spec) {
  query.setSql(spec.sql.generic);
  const std::pair<db::Dialect, const std::string*> own[] = {
      {db::Dialect::Oracle, &spec.sql.oracle},       {db::Dialect::MSSQL, &spec.sql.mssql},
      {db::Dialect::InterBase, &spec.sql.interbase}, {db::Dialect::SQLite, &spec.sql.sqlite},
      {db::Dialect::PostgreSQL, &spec.sql.postgresql}};
  for (const auto& [dialect, text] : own)
    if (!text->empty()) query.setSqlFor(dialect, *text);
  declareFields(query, spec.fields);
}

}  // namespace pp::data
