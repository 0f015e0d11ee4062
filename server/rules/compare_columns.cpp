/*
 * Flattens export groups into the list of columns a comparison answers. Each key passes through
 * one lambda, which takes the caption and format from shownField and, for table columns, the type
 * and size from the schema.
 */
#include "compare_columns.h"

#include <set>
#include <stdexcept>

#include "compare_captions.h"
#include "server/schema.h"

namespace pp::server::rules {
namespace {

FieldType typeOf(const ColumnDef& c) {
  switch (c.type) {
    case ColType::Float:
      return FieldType::Float;
    case ColType::Integer:
      return FieldType::Integer;
    case ColType::Timestamp:
      return FieldType::DateTime;
    case ColType::Text:
      break;
  }
  return FieldType::Text;
}

// Throws when the schema lacks the table or the column, so a mistyped record or branchColumns key
// stops the whole list from being built.
const ColumnDef& columnOf(const std::string& table, const std::string& column) {
  const TableDef* t = findTable(table);
  const ColumnDef* c = t ? t->column(column) : nullptr;
  if (!c) throw std::logic_error("no column " + table + "." + column);
  return *c;
}

}  // namespace

std::vector<CompareColumn> compareColumns(const std::vector<const ExportGroup*>& groups) {
  std::vector<CompareColumn> out;
  std::set<std::string> seen;
  const auto add = [&](const ExportGroup& g, const std::string& key, ColumnSource source, const char* table) {
    // Keys are unique across all the groups, not within one: a key met in the first group's record
    // and again in the second's branchColumns keeps the first tab and source.
    if (!seen.insert(key).second) return;
    ShownField shown = shownField(key);
    CompareColumn c{key, std::move(shown.caption), g.tab, FieldType::Integer, 0, std::move(shown.format), source};
    // A set is answered as the number of its items.
    if (table) {
      const ColumnDef& def = columnOf(table, key);
      c.type = typeOf(def);
      c.size = def.size;
    }
    out.push_back(std::move(c));
  };
  // The order of these loops is the order of the answer, and decides which source wins a repeated
  // key.
  for (const ExportGroup* g : groups) {
    for (const std::string& c : g->record) add(*g, c, ColumnSource::Record, "PARAMPLANEJA");
    for (const std::string& c : g->branchColumns) add(*g, c, ColumnSource::BranchTable, "PARAMFILIAL");
    for (const std::string& c : g->serviceFlags) add(*g, c, ColumnSource::ServiceFlag, nullptr);
    for (const std::string& t : g->lists) add(*g, t, ColumnSource::List, nullptr);
  }
  return out;
}

}  // namespace pp::server::rules
