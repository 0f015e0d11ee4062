/*
 * Adapts deltas to what the table holds at the moment of the save. The branch shared by a call's
 * deltas is found first and then handed to the list save as the default for inserted rows without
 * one. The list save checks each changed or deleted row by key, rewrites the delta, and only then
 * passes it to applyDelta, so no check sees this delta's own writes.
 */
#include "one_row_saves.h"

#include <strings.h>

#include "core/errors.h"
#include "server/schema.h"

namespace pp::server::rules {
namespace {

const Variant& at(const Row& row, int i) {
  static const Variant null;
  return i >= 0 && static_cast<std::size_t>(i) < row.size() ? row[static_cast<std::size_t>(i)] : null;
}

// Whether the table holds the row the original values stand for (by key).
bool stored(db::Connection& c, const TableDef& t, const DataPacket& delta, const SaveTarget& target,
            const Row& original) {
  std::string where;
  db::Params p;
  for (const std::string& k : t.key) {
    Variant v;
    bool fixed = false;
    // A fixed value wins over the delta's: for GRTIPOPRMETA, IDTIPOMETA would come from the target
    // as "R" or "S".
    for (const auto& [name, value] : target.fixed)
      if (strcasecmp(name.c_str(), k.c_str()) == 0) {
        v = value;
        fixed = true;
      }
    if (!fixed) v = at(original, delta.fieldIndex(k));
    // A key with a null part counts as not stored, so a modified row becomes an insert and a
    // deleted one is dropped.
    if (v.isNull()) return false;
    const std::string ph = "K" + std::to_string(p.size());
    where += (where.empty() ? "" : " AND ") + k + " = :" + ph;
    p.emplace_back(ph, v);
  }
  return !c.query("SELECT 1 AS X FROM " + t.name + " WHERE " + where, p).empty();
}

}  // namespace

void applyListDelta(db::Connection& c, const DataPacket& delta, const SaveTarget& target, const std::string& branch) {
  const TableDef* t = findTable(target.table);
  if (!t) throw Error("Tabela desconhecida: " + target.table + ".");
  DataPacket rows = delta;
  rows.changes.clear();
  const int key = delta.fieldIndex("CDFILIAL");
  for (Change ch : delta.changes) {
    if (ch.kind != ChangeKind::Inserted && !stored(c, *t, delta, target, ch.original)) {
      if (ch.kind == ChangeKind::Deleted) continue;
      ch.kind = ChangeKind::Inserted;
      ch.original.clear();
    }
    // Converted rows get the branch too; a code already present is kept.
    if (ch.kind == ChangeKind::Inserted && key >= 0 && !branch.empty() &&
        static_cast<std::size_t>(key) < ch.current.size() &&
        ch.current[static_cast<std::size_t>(key)].toString().empty())
      ch.current[static_cast<std::size_t>(key)] = Variant(branch);
    rows.changes.push_back(std::move(ch));
  }
  applyDelta(c, rows, target);
}

// Originals count as well as current values: "0001" and "0002" anywhere among them give empty, as
// does no code.
std::string branchOfDeltas(const std::vector<const DataPacket*>& deltas) {
  std::string found;
  for (const DataPacket* d : deltas) {
    if (!d) continue;
    const int key = d->fieldIndex("CDFILIAL");
    for (const Change& ch : d->changes)
      for (const Row* r : {&ch.original, &ch.current}) {
        const std::string b = at(*r, key).toString();
        if (b.empty()) continue;
        if (!found.empty() && found != b) return {};
        found = b;
      }
  }
  return found;
}

}  // namespace pp::server::rules
