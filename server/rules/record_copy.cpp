/*
 * Builds the SQL that carries one branch's parameters to others, without touching the database
 * itself. The statements are of the kind rules::run executes in order; they bind the source branch
 * as :S and read the destinations from a relation when they run, so that set must be filled by
 * then. Beside its plain SQL, each statement holds a closure that makes the history's version of
 * the same write, so a change to one must be made in the other too.
 */
#include "record_copy.h"

#include <strings.h>

#include <algorithm>

#include "core/errors.h"
#include "destination_set.h"
#include "server/history/recording.h"
#include "server/schema.h"

namespace pp::server::rules {
namespace {

bool same(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// The statements' closures keep this reference, so the schema's definition must outlive them.
const TableDef& table(const std::string& name) {
  const TableDef* t = findTable(name);
  if (!t) throw Error("Tabela desconhecida: " + name + ".");
  return *t;
}

// A null code is copied as null, so clearing it reaches the destinations too. When the condition
// fails the destination keeps OLD, which is null for one that has no row yet.
std::string orIfUnset(const std::string& column, const std::string& condition) {
  return "CASE WHEN SRC." + column + " IS NULL OR " + condition + " THEN SRC." + column + " ELSE OLD." + column +
         " END";
}

// `owner` is spliced in as SQL, so a literal needs its own quotes, as in "'P'".
std::string dishOwnedBy(const std::string& code, const std::string& owner) {
  return "EXISTS (SELECT 1 FROM PRATO PR WHERE PR.CDPRATO = SRC." + code + " AND PR.CDFILAUXPRAT = " + owner + ")";
}

// The value a destination D takes, read from the source row SRC and the
// destination's own row OLD (null when it has none yet).
std::string expression(const CopiedColumn& c) {
  switch (c.kind) {
    case CopyKind::Plain:
      return "SRC." + c.name;
    case CopyKind::Service:
      return orIfUnset(
          c.name,
          "EXISTS (SELECT 1 FROM SERVICO SV WHERE SV.CDFILIAL = D.CDFILIAL AND SV.CDSERVFILI = SRC." + c.name + ")");
    case CopyKind::MenuType:
      return orIfUnset(c.name,
                       "EXISTS (SELECT 1 FROM TIPOCARD TC WHERE TC.CDFILCENTPME = D.CDFILIAL AND TC.CDTIPOCARD = SRC." +
                           c.name + ")");
    case CopyKind::DishCode:
      // A standard dish serves every branch; a branch's own dish is taken
      // when the destination owns a dish of that code, or else a standard
      // one of that code.
      return orIfUnset(c.name, "SRC." + c.pair + " = 'P' OR " + dishOwnedBy(c.name, "D.CDFILIAL") + " OR " +
                                   dishOwnedBy(c.name, "'P'"));
    case CopyKind::DishOwner:
      // Tests in the same order as DishCode, so that code and owner move together. For dish 77
      // owned by source 0001, a destination 0002 that owns a 77 gets owner 0002; if only 'P' has
      // one it gets 'P'; with neither, both columns keep their old values.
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
    // Each of these columns reads the other through `pair`; copying one without the other could
    // leave a code beside an owner it does not belong to.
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
  // Only CDFILIAL is left out: the other key columns of a list stay in, and replaceBranchRows
  // needs them to insert complete rows.
  for (const ColumnDef& c : table(name).columns)
    if (!same(c.name, "CDFILIAL")) out.push_back(c.name);
  return out;
}

std::vector<Statement> copyRecordColumns(const std::string& name, const std::vector<CopiedColumn>& columns,
                                         const std::string& source, const db::Params& defaults,
                                         WithoutSourceRow without, const Destinations& to) {
  const TableDef& t = table(name);
  std::string cols = "CDFILIAL", values = "D.CDFILIAL", set, differs;
  for (const CopiedColumn& c : columns) {
    if (!t.column(c.name)) throw Error("Tabela " + t.name + " não tem o campo " + c.name + ".");
    cols += ", " + c.name;
    values += ", " + expression(c) + " AS " + c.name;
    set += (set.empty() ? "" : ", ") + c.name + " = N." + c.name;
    // IS DISTINCT FROM compares nulls as values: null against 5 differs, null against null does
    // not. With <> a null on either side would skip the row.
    differs += (differs.empty() ? "" : " OR ") + t.name + "." + c.name + " IS DISTINCT FROM N." + c.name;
  }
  // With LEFT JOIN a destination survives a missing source row and every SRC column reads null, so
  // the UPDATE empties its columns. With JOIN it drops out and nothing is written.
  const bool empties = without == WithoutSourceRow::Empties;
  // The new values of every destination: SRC the source's row, OLD the
  // destination's own (null when it has none yet).
  const std::string from = " FROM " + to.relation + " D " + (empties ? "LEFT JOIN " : "JOIN ") + t.name +
                           " SRC ON SRC.CDFILIAL = :S LEFT JOIN " + t.name +
                           " OLD ON OLD.CDFILIAL = D.CDFILIAL WHERE D.CDFILIAL <> :S";
  db::Params params{{"S", source}};
  params.insert(params.end(), to.params.begin(), to.params.end());
  std::vector<Statement> out;
  // Without columns SET would be empty; the INSERT still gives missing rows their defaults.
  if (!columns.empty()) {
    // What each destination's row holds and will hold, for the history.
    std::string was = "OLD.CDFILIAL AS CDFILIAL";
    std::vector<std::string> names;
    for (const CopiedColumn& c : columns) {
      was += ", OLD." + c.name + " AS O_" + c.name + ", " + expression(c) + " AS N_" + c.name;
      names.push_back(c.name);
    }
    const std::string changed = "SELECT " + was + from + " AND OLD.CDFILIAL IS NOT NULL";
    out.push_back(
        {"UPDATE " + t.name + " SET " + set + " FROM (SELECT " + values + from +
             " AND OLD.CDFILIAL IS NOT NULL) N WHERE " + t.name + ".CDFILIAL = N.CDFILIAL AND (" + differs + ")",
         params, [&t, names, changed](db::Dialect d) { return history::recordedUpdate(d, t, names, changed); }});
  }
  // OLD is null for the rows inserted here, so a code the destination cannot match is stored as
  // null.
  Statement insert{{}, params};
  std::vector<std::string> inserted{"CDFILIAL"};
  for (const CopiedColumn& c : columns) inserted.push_back(c.name);
  for (const auto& [column, value] : defaults) {
    cols += ", " + column;
    values += ", :DEF_" + column;
    // Only the INSERT gets these parameters. A default {X, 5} adds column X, marker :DEF_X and
    // parameter DEF_X = 5; X must not be among the copied columns too, or the INSERT would name it
    // twice.
    insert.params.emplace_back("DEF_" + column, value);
    inserted.push_back(column);
  }
  // A destination without a row gets one only from a source that has one.
  const std::string select = "SELECT " + values + from + " AND OLD.CDFILIAL IS NULL AND SRC.CDFILIAL IS NOT NULL";
  insert.sql = "INSERT INTO " + t.name + " (" + cols + ") " + select;
  insert.recorded = [&t, inserted, select](db::Dialect d) { return history::recordedInsert(d, t, inserted, select); };
  out.push_back(std::move(insert));
  return out;
}

// Joins SERVICO to itself: the plain name is the destination's row, S the source's row with the
// same CDSERVFILI. `columns` must not be empty, or SET would have nothing to assign.
Statement copyServiceFlags(const std::vector<std::string>& columns, const std::string& source) {
  std::string set, differs, was;
  for (const std::string& c : columns) {
    set += (set.empty() ? "" : ", ") + c + " = S." + c;
    differs += std::string(differs.empty() ? "" : " OR ") + "SERVICO." + c + " IS DISTINCT FROM S." + c;
    was += ", SERVICO." + c + " AS O_" + c + ", S." + c + " AS N_" + c;
  }
  const std::string matched = " FROM SERVICO S WHERE S.CDFILIAL = :S AND S.CDSERVFILI = SERVICO.CDSERVFILI " +
                              std::string("AND SERVICO.CDFILIAL IN (SELECT CDFILIAL FROM ") + kDestinations +
                              " WHERE CDFILIAL <> :S)";
  // Repeats the conditions of `matched`, because a SELECT has to name SERVICO in FROM while the
  // UPDATE already has it as its target. Keep the two in step.
  const std::string changed = "SELECT SERVICO.CDFILIAL AS CDFILIAL, SERVICO.CDSERVFILI AS CDSERVFILI" + was +
                              " FROM SERVICO, SERVICO S WHERE S.CDFILIAL = :S AND S.CDSERVFILI = SERVICO.CDSERVFILI " +
                              "AND SERVICO.CDFILIAL IN (SELECT CDFILIAL FROM " + kDestinations +
                              " WHERE CDFILIAL <> :S)";
  return {"UPDATE SERVICO SET " + set + matched + " AND (" + differs + ")",
          {{"S", source}},
          [columns, changed](db::Dialect d) { return history::recordedUpdate(d, table("SERVICO"), columns, changed); }};
}

// With source rows 1 and 2 and destination rows 2 and 3, row 3 is deleted, row 2 updated if a
// value differs, and row 1 inserted.
std::vector<Statement> replaceBranchRows(const std::string& name, const std::string& source) {
  const TableDef& t = table(name);
  // The row's key within its branch, and the values it holds.
  std::vector<std::string> key, values;
  for (const std::string& k : t.key)
    if (!same(k, "CDFILIAL")) key.push_back(k);
  for (const std::string& c : nonKeyColumns(t.name))
    if (std::find(key.begin(), key.end(), c) == key.end()) values.push_back(c);
  const auto sameKey = [&](const std::string& a, const std::string& b) {
    std::string out;
    // For a key column K, sameKey("X", "S") gives " AND X.K = S.K"; the leading AND means it can
    // only follow another condition.
    for (const std::string& k : key) out += " AND " + a + "." + k + " = " + b + "." + k;
    return out;
  };
  const std::string destinations = " IN (SELECT CDFILIAL FROM " + std::string(kDestinations) + " WHERE CDFILIAL <> :S)";
  std::vector<Statement> out;
  // Rows the source does not have.
  const std::string gone = "CDFILIAL" + destinations + " AND NOT EXISTS (SELECT 1 FROM " + t.name +
                           " S WHERE S.CDFILIAL = :S" + sameKey("S", t.name) + ")";
  out.push_back({"DELETE FROM " + t.name + " WHERE " + gone, {{"S", source}}, [&t, gone](db::Dialect d) {
                   return history::recordedDelete(d, t, gone);
                 }});
  // Rows both have, where a value differs.
  if (!values.empty()) {
    // A list made only of key columns skips this step, having nothing that can differ.
    std::string set, differs, was;
    for (const std::string& k : t.key) was += (was.empty() ? "" : ", ") + t.name + "." + k + " AS " + k;
    for (const std::string& c : values) {
      set += (set.empty() ? "" : ", ") + c + " = S." + c;
      differs += (differs.empty() ? "" : " OR ") + t.name + "." + c + " IS DISTINCT FROM S." + c;
      was += ", " + t.name + "." + c + " AS O_" + c + ", S." + c + " AS N_" + c;
    }
    const std::string both =
        " S WHERE S.CDFILIAL = :S" + sameKey("S", t.name) + " AND " + t.name + ".CDFILIAL" + destinations;
    const std::string changed = "SELECT " + was + " FROM " + t.name + ", " + t.name + both;
    out.push_back({"UPDATE " + t.name + " SET " + set + " FROM " + t.name + both + " AND (" + differs + ")",
                   {{"S", source}},
                   [&t, values, changed](db::Dialect d) { return history::recordedUpdate(d, t, values, changed); }});
  }
  // Rows the destination lacks.
  std::string cols, picked;
  std::vector<std::string> inserted{"CDFILIAL"};
  for (const std::string& c : nonKeyColumns(t.name)) {
    cols += ", " + c;
    picked += ", S." + c;
    inserted.push_back(c);
  }
  // Pairs each destination with every source row, then drops the pairs whose key the destination
  // already holds.
  const std::string select = "SELECT D.CDFILIAL" + picked + " FROM " + kDestinations + " D CROSS JOIN " + t.name +
                             " S WHERE S.CDFILIAL = :S AND D.CDFILIAL <> :S AND NOT EXISTS (SELECT 1 FROM " + t.name +
                             " X WHERE X.CDFILIAL = D.CDFILIAL" + sameKey("X", "S") + ")";
  out.push_back({"INSERT INTO " + t.name + " (CDFILIAL" + cols + ") " + select,
                 {{"S", source}},
                 [&t, inserted, select](db::Dialect d) { return history::recordedInsert(d, t, inserted, select); }});
  return out;
}

}  // namespace pp::server::rules
