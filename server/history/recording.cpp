/*
 * Builds single PostgreSQL statements that both write a table and record the changes in HISTALTER;
 * for another dialect the answer is empty. Each statement collects the affected rows in X, and
 * changes() turns their columns into arrays and unnests them into one history row per value. An
 * insert or update records in a second CTE beside the write; a delete does the write in X and
 * records in the main statement. The caller binds :HLOTE, the batch, and TriggersHeld can keep the
 * triggers from recording meanwhile.
 */
#include "recording.h"

#include "batch.h"
#include "core/errors.h"
#include "tables.h"

namespace pp::server::history {
namespace {

bool pg(db::Dialect d) { return d == db::Dialect::PostgreSQL; }

std::string quoted(const std::string& name) { return "'" + name + "'"; }

const ColumnDef& column(const TableDef& t, const std::string& name) {
  const ColumnDef* c = t.column(name);
  if (!c) throw Error("Tabela " + t.name + " não tem o campo " + name + ".");
  return *c;
}

// A value as HISTALTER holds it (text).
std::string asText(const ColumnDef& c, const std::string& value) {
  return c.type == ColType::Text ? value : "CAST(" + value + " AS TEXT)";
}

std::string list(const std::vector<std::string>& columns, const std::string& prefix) {
  std::string s;
  for (const std::string& c : columns) s += (s.empty() ? "" : ", ") + prefix + c;
  return s;
}

// The changes of the rows of X: each row's arrays (`arrays`, each with its
// name) unnested side by side, one change per element where `keep` holds.
std::string changes(const TableDef& t, const char* kind, const std::string& values,
                    const std::vector<std::pair<std::string, const char*>>& arrays, const char* keep) {
  // Unnests in one select list advance together, so element i of each array must speak of the same
  // column. Besides the arrays only the key columns reach R, so keyText and branchOf can name no
  // others through it.
  std::string unnested = list(t.key, "X.");
  for (const auto& [array, name] : arrays) unnested += ", unnest(" + array + ") AS " + name;
  return std::string("INSERT INTO HISTALTER (") + kChangeColumns + ") SELECT CAST(:HLOTE AS BIGINT), " +
         quoted(t.name) + ", " + keyText(t, "R") + ", " + branchOf(t, "R") + ", '" + kind + "', R.C, " + values +
         " FROM (SELECT " + unnested + " FROM X) R WHERE " + keep;
}

// Every value of the rows of X that is not null.
std::string wholeRows(const TableDef& t, const std::vector<std::string>& columns, const char* kind, bool old) {
  std::string names, values;
  for (const std::string& c : columns) {
    names += (names.empty() ? "" : ", ") + quoted(c);
    values += (values.empty() ? "" : ", ") + asText(column(t, c), "X." + c);
  }
  // Nulls are left out: a row with 3 filled columns out of 10 gives 3 changes.
  return changes(t, kind, old ? "R.V, NULL" : "NULL, R.V",
                 {{"ARRAY[" + names + "]::TEXT[]", "C"}, {"ARRAY[" + values + "]::TEXT[]", "V"}}, "R.V IS NOT NULL");
}

// Columns per group in recordedUpdate: 40 columns make groups of 16, 16 and 8.
constexpr std::size_t kGroup = 16;

std::vector<std::string> allColumns(const TableDef& t) {
  std::vector<std::string> out;
  for (const ColumnDef& c : t.columns) out.push_back(c.name);
  return out;
}

}  // namespace

// The query in rows must yield the key columns and, for each column c, the old value as O_c and
// the new one as N_c.
std::vector<std::string> recordedUpdate(db::Dialect d, const TableDef& t, const std::vector<std::string>& columns,
                                        const std::string& rows) {
  if (!pg(d)) return {};
  // The columns in groups: the arrays of a group whose values all stay
  // (most of them, in a copy of a whole record) are never made; the others'
  // values are compared as they are, and made texts only where they differ.
  std::string names, differs, was, now, set, any, sameKey;
  for (std::size_t first = 0; first < columns.size(); first += kGroup) {
    std::string gn, gd, gw, gv, grow, gold;
    for (std::size_t i = first; i < columns.size() && i < first + kGroup; ++i) {
      const std::string& c = columns[i];
      const ColumnDef& col = column(t, c);
      // IS DISTINCT FROM counts null to a value as a change and null to null as none; <> would
      // answer null for both.
      const std::string changed = "X.O_" + c + " IS DISTINCT FROM X.N_" + c;
      gn += (gn.empty() ? "" : ", ") + quoted(c);
      gd += (gd.empty() ? "" : ", ") + changed;
      gw += (gw.empty() ? "" : ", ") + ("CASE WHEN " + changed + " THEN " + asText(col, "X.O_" + c) + " END");
      gv += (gv.empty() ? "" : ", ") + ("CASE WHEN " + changed + " THEN " + asText(col, "X.N_" + c) + " END");
      grow += (grow.empty() ? "" : ", ") + ("X.N_" + c);
      gold += (gold.empty() ? "" : ", ") + ("X.O_" + c);
      set += (set.empty() ? "" : ", ") + c + " = X.N_" + c;
      any += (any.empty() ? "" : " OR ") + changed;
    }
    // An unchanged group gives null instead of an array, and || with null leaves the other side as
    // it is. The test is the same for all four arrays, so they lose the same groups and stay
    // aligned.
    const std::string when = "CASE WHEN ROW(" + gold + ") IS DISTINCT FROM ROW(" + grow + ") THEN ARRAY[";
    const auto add = [&](std::string& to, const std::string& items, const char* type) {
      to += (to.empty() ? "" : " || ") + when + items + "]::" + type + " END";
    };
    add(names, gn, "TEXT[]");
    add(differs, gd, "BOOLEAN[]");
    add(was, gw, "TEXT[]");
    add(now, gv, "TEXT[]");
  }
  for (const std::string& k : t.key) sameKey += " AND " + t.name + "." + k + " = X." + k;
  const std::string record = changes(t, "A", "R.O, R.N", {{names, "C"}, {differs, "M"}, {was, "O"}, {now, "N"}}, "R.M");
  // PostgreSQL runs H to its end though nothing reads it. The last condition spares unchanged rows
  // a write; substr(5) cuts the leading " AND ".
  return {"WITH X AS MATERIALIZED (" + rows + "), H AS (" + record + ") UPDATE " + t.name + " SET " + set +
          " FROM X WHERE " + sameKey.substr(5) + " AND (" + any + ")"};
}

std::vector<std::string> recordedInsert(db::Dialect d, const TableDef& t, const std::vector<std::string>& columns,
                                        const std::string& select) {
  if (!pg(d)) return {};
  std::string values;
  for (const std::string& c : columns) values += (values.empty() ? "" : ", ") + storedAs(column(t, c), d, "X." + c);
  // Materialized, so that select runs once and the history and the table get the same rows.
  return {"WITH X (" + list(columns, "") + ") AS MATERIALIZED (" + select + "), H AS (" +
          wholeRows(t, columns, "I", false) + ") INSERT INTO " + t.name + " (" + list(columns, "") + ") SELECT " +
          values + " FROM X"};
}

std::vector<std::string> recordedDelete(db::Dialect d, const TableDef& t, const std::string& where) {
  if (!pg(d)) return {};
  // All columns, because once the row is deleted its history is what asOf() has to rebuild it
  // from.
  const std::vector<std::string> columns = allColumns(t);
  return {"WITH X AS (DELETE FROM " + t.name + " WHERE " + where + " RETURNING " + list(columns, "") + ") " +
          wholeRows(t, columns, "E", true)};
}

// The batch is passed in because the destructor has to name it to the triggers again when the
// scope ends.
TriggersHeld::TriggersHeld(db::Connection& c, std::int64_t batch) : c_(c), batch_(batch) { setTriggerBatch(c, 0); }

TriggersHeld::~TriggersHeld() {
  try {
    setTriggerBatch(c_, batch_);
  } catch (...) {
    // The transaction failed already; it takes the batch with it.
  }
}

}  // namespace pp::server::history
