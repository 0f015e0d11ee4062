/*
 * Runs a named-parameter query and hands its rows to the client data set it extends. Every change
 * of SQL text goes through declareParams, which rebuilds one parameter list from all dialect texts
 * together. Callers then fill the values, and opening picks the text for the connection's dialect,
 * binds the list and returns a packet of field definitions and rows. A pointer or reference to a
 * parameter holds only until the next text change, because that replaces the whole vector.
 */
#include "host/adoibquery.h"

#include <algorithm>

#include "core/errors.h"
#include "db/connection.h"
#include "db/named_params.h"
#include "forms/component.h"
#include "host/context.h"

namespace pp {
namespace {

FieldType fieldTypeOf(db::ColumnType t) {
  switch (t) {
    case db::ColumnType::Integer:
      return FieldType::Integer;
    case db::ColumnType::Float:
      return FieldType::Float;
    case db::ColumnType::DateTime:
      return FieldType::DateTime;
    case db::ColumnType::Text:
    case db::ColumnType::Other:
      break;
  }
  return FieldType::Text;
}

void refuseChange(ClientDataSet& q) { throw Error("A consulta " + q.name() + " é somente leitura."); }

}  // namespace

// Null is tested first so that it stays null instead of turning into a text; a number or date is
// kept as its text.
void QueryParam::setValue(const Variant& v) { value_ = v.isNull() ? Variant() : Variant(v.toString()); }

TADOIBQuery::TADOIBQuery(std::string name) : ClientDataSet(std::move(name)) {
  beforeInsert = refuseChange;
  beforeEdit = refuseChange;
  beforeDelete = refuseChange;
}

TADOIBQuery::~TADOIBQuery() = default;

void TADOIBQuery::setSql(const std::string& generic) {
  sql_.generic = generic;
  declareParams();
}

void TADOIBQuery::setSql(const db::DialectTexts& texts) {
  sql_ = texts;
  declareParams();
}

void TADOIBQuery::setSqlFor(db::Dialect dialect, const std::string& text) {
  switch (dialect) {
    case db::Dialect::Generic:
      sql_.generic = text;
      break;
    case db::Dialect::Oracle:
      sql_.oracle = text;
      break;
    case db::Dialect::MSSQL:
      sql_.mssql = text;
      break;
    case db::Dialect::InterBase:
      sql_.interbase = text;
      break;
    case db::Dialect::SQLite:
      sql_.sqlite = text;
      break;
    case db::Dialect::PostgreSQL:
      sql_.postgresql = text;
      break;
  }
  declareParams();
}

void TADOIBQuery::declareParams() {
  // Built aside because findParam must still search the old params_ for values to carry over; the
  // swap comes last.
  std::vector<QueryParam> declared;
  for (const std::string* text :
       {&sql_.generic, &sql_.oracle, &sql_.mssql, &sql_.interbase, &sql_.sqlite, &sql_.postgresql}) {
    for (const std::string& name : db::parseNamedParams(*text).names) {
      // A name found in several dialect texts is declared once, with the spelling of its first
      // occurrence.
      const bool seen =
          std::any_of(declared.begin(), declared.end(), [&](const QueryParam& p) { return sameName(p.name(), name); });
      if (seen) continue;
      declared.emplace_back(name);
      // A name the old list lacks starts as null.
      if (const QueryParam* old = findParam(name)) declared.back().setValue(old->value());
    }
  }
  params_ = std::move(declared);
}

QueryParam* TADOIBQuery::findParam(const std::string& name) {
  for (QueryParam& p : params_)
    if (sameName(p.name(), name)) return &p;
  return nullptr;
}

QueryParam& TADOIBQuery::paramByName(const std::string& name) {
  if (QueryParam* p = findParam(name)) return *p;
  throw Error("A consulta " + this->name() + " não tem o parâmetro " + name + ".");
}

db::Connection& TADOIBQuery::connection() const {
  // A connection set on the query wins over the host's database.
  if (connection_) return *connection_;
  if (auto& database = host::context().database) return *database;
  throw Error("O banco de dados da suíte não está conectado.");
}

std::optional<DataPacket> TADOIBQuery::fetchOnOpen() {
  db::Connection& db = connection();
  const std::string& text = sql_.textFor(db.dialect());
  if (text.empty()) throw Error("A consulta " + name() + " não tem texto SQL.");
  db::Params bound;
  // Binds the parameters of all dialect texts, so the list may hold names the chosen text does not
  // use.
  for (const QueryParam& p : params_) bound.emplace_back(p.name(), p.value());
  db::ResultSet rs = db.query(text, bound);
  if (rs.columns.empty()) return std::nullopt;  // no rows: the declared fields open empty

  DataPacket packet;
  for (std::size_t c = 0; c < rs.columns.size(); ++c) {
    FieldDef def;
    def.name = rs.columns[c];
    def.type = fieldTypeOf(rs.types[c]);
    if (def.type == FieldType::Text) {
      // Starts at 1 so that a column of empty texts, or a result without rows, still gets a usable
      // width; texts of 2 and 5 characters give 5.
      std::size_t widest = 1;
      for (const Row& row : rs.rows) widest = std::max(widest, utf8Length(row[c].toString()));
      def.size = static_cast<int>(widest);
    }
    packet.fields.push_back(std::move(def));
  }
  // The rows are moved out only here, since the width loop above still reads them.
  packet.rows = std::move(rs.rows);
  return packet;
}

}  // namespace pp
