#include "record_copy.h"

#include <strings.h>

#include "core/errors.h"
#include "destination_set.h"
#include "server/schema.h"

namespace pp::server::rules {
namespace {

bool same(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

const TableDef& table(const std::string& name) {
  const TableDef* t = findTable(name);
  if (!t) throw Error("Tabela desconhecida: " + name + ".");
  return *t;
}

std::string orIfUnset(const std::string& column, const std::string& condition) {
  return "CASE WHEN SRC." + column + " IS NULL OR " + condition + " THEN SRC." + column + " ELSE OLD." + column + " END";
}

std::string dishOwnedBy(const std::string& code, const std::string& owner) {
  return "EXISTS (SELECT 1 FROM PRATO PR WHERE PR.CDPRATO = SRC." + code + " AND PR.CDFILAUXPRAT = " + owner + ")";
}

// The value a destination D takes, read from the source row SRC and the
// destination's own row OLD (null when it has none yet).
std::string expression(const CopiedColumn& c) {
  switch (c.kind) {
    case CopyKind::Plain: return "SRC." + c.name;
    case CopyKind::Service:
      return orIfUnset(c.name, "EXISTS (SELECT 1 FROM SERVICO SV WHERE SV.CDFILIAL = D.CDFILIAL AND SV.CDSERVFILI = SRC." +
                                   c.name + ")");
    case CopyKind::MenuType:
      return orIfUnset(c.name, "EXISTS (SELECT 1 FROM TIPOCARD TC WHERE TC.CDFILCENTPME = D.CDFILIAL AND TC.CDTIPOCARD = SRC." +
                                   c.name + ")");
    case CopyKind::DishCode:
      // A standard dish serves every branch; a branch's own dish is taken
      // when the destination owns a dish of that code, or else a standard
      // one of that code.
      return orIfUnset(c.name, "SRC." + c.pair + " = 'P' OR " + dishOwnedBy(c.name, "D.CDFILIAL") + " OR " +
                                   dishOwnedBy(c.name, "'P'"));
    case CopyKind::DishOwner:
      return "CASE WHEN SRC." + c.pair + " IS NULL OR SRC." + c.name + " = 'P' THEN SRC." + c.name + " WHEN " +
             dishOwnedBy(c.pair, "D.CDFILIAL") + " THEN D.CDFILIAL WHEN " + dishOwnedBy(c.pair, "'P'") +
             " THEN 'P' ELSE OLD." + c.name + " END";
  }
  return "SRC." + c.name;
}

}  // namespace

std::vector<CopiedColumn> copiedColumns(const std::vector<std::string>& names) {
  std::vector<CopiedColumn> out;
  for (const std::string& n : names) {
    CopiedColumn c{n, CopyKind::Plain, {}};
    if (same(n, "CDSERVRETPME")) c.kind = CopyKind::Service;
    if (same(n, "CDTCACONSFIX") || same(n, "CDTCACONSPER")) c.kind = CopyKind::MenuType;
    if (same(n, "CDPRACONSFIX")) c = {n, CopyKind::DishCode, "CDFILCONSFIX"};
    if (same(n, "CDPRACONSPER")) c = {n, CopyKind::DishCode, "CDFILCONSPER"};
    if (same(n, "CDFILCONSFIX")) c = {n, CopyKind::DishOwner, "CDPRACONSFIX"};
    if (same(n, "CDFILCONSPER")) c = {n, CopyKind::DishOwner, "CDPRACONSPER"};
    out.push_back(c);
  }
  return out;
}

std::vector<std::string> nonKeyColumns(const std::string& name) {
  std::vector<std::string> out;
  for (const ColumnDef& c : table(name).columns)
    if (!same(c.name, "CDFILIAL")) out.push_back(c.name);
  return out;
}

Statement copyRecordColumns(const std::string& name, const std::vector<CopiedColumn>& columns, const std::string& source,
                            const db::Params& defaults, WithoutSourceRow without) {
  const TableDef& t = table(name);
  std::string cols = "CDFILIAL", values = "D.CDFILIAL", set;
  for (const CopiedColumn& c : columns) {
    if (!t.column(c.name)) throw Error("Tabela " + t.name + " não tem o campo " + c.name + ".");
    cols += ", " + c.name;
    values += ", " + expression(c);
    set += (set.empty() ? "" : ", ") + c.name + " = excluded." + c.name;
  }
  Statement s{{}, {{"S", source}}};
  for (const auto& [column, value] : defaults) {
    cols += ", " + column;
    values += ", :DEF_" + column;
    s.params.emplace_back("DEF_" + column, value);
  }
  // The WHERE clause also keeps SQLite from reading ON CONFLICT as a join's ON.
  const bool empties = without == WithoutSourceRow::Empties;
  s.sql = "INSERT INTO " + t.name + " (" + cols + ") SELECT " + values + " FROM " + kDestinations + " D " +
          (empties ? "LEFT JOIN " : "JOIN ") + t.name + " SRC ON SRC.CDFILIAL = :S LEFT JOIN " + t.name +
          " OLD ON OLD.CDFILIAL = D.CDFILIAL WHERE D.CDFILIAL <> :S" +
          (empties ? " AND (SRC.CDFILIAL IS NOT NULL OR OLD.CDFILIAL IS NOT NULL)" : "") + " ON CONFLICT (CDFILIAL) DO " +
          (set.empty() ? "NOTHING" : "UPDATE SET " + set);
  return s;
}

Statement copyServiceFlags(const std::vector<std::string>& columns, const std::string& source) {
  const std::string same = " FROM SERVICO S WHERE S.CDFILIAL = :S AND S.CDSERVFILI = SERVICO.CDSERVFILI";
  std::string set;
  for (const std::string& c : columns) set += (set.empty() ? "" : ", ") + c + " = (SELECT S." + c + same + ")";
  return {"UPDATE SERVICO SET " + set + " WHERE CDFILIAL IN (SELECT CDFILIAL FROM " + kDestinations +
              " WHERE CDFILIAL <> :S) AND EXISTS (SELECT 1" + same + ")",
          {{"S", source}}};
}

std::vector<Statement> replaceBranchRows(const std::string& name, const std::string& source) {
  const TableDef& t = table(name);
  std::string cols, values;
  for (const std::string& c : nonKeyColumns(t.name)) {
    cols += ", " + c;
    values += ", S." + c;
  }
  return {{"DELETE FROM " + t.name + " WHERE CDFILIAL IN (SELECT CDFILIAL FROM " + kDestinations + " WHERE CDFILIAL <> :S)",
           {{"S", source}}},
          {"INSERT INTO " + t.name + " (CDFILIAL" + cols + ") SELECT D.CDFILIAL" + values + " FROM " + kDestinations +
               " D CROSS JOIN " + t.name + " S WHERE S.CDFILIAL = :S AND D.CDFILIAL <> :S",
           {{"S", source}}}};
}

}  // namespace pp::server::rules
