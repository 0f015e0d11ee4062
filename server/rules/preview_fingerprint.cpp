// The fingerprint of a preview: the rows, as stored, that the change reads
// and writes. A change confirmed with it checks it by reading those rows
// again, without running itself for show first.
#include <algorithm>

#include "core/errors.h"
#include "destination_set.h"
#include "previews.h"
#include "server/schema.h"

namespace pp::server::rules {

std::string scopeFingerprint(db::Connection& c, const std::vector<std::string>& tables,
                             std::vector<std::string> branches) {
  std::sort(branches.begin(), branches.end());
  branches.erase(std::unique(branches.begin(), branches.end()), branches.end());
  resetDestinations(c);
  addListedBranches(c, branches);
  destinationsChosen(c);
  std::uint64_t h = kHashStart;
  for (const std::string& b : branches) feedHash(h, b);
  for (const std::string& name : tables) {
    const TableDef* t = findTable(name);
    if (!t) throw Error("Tabela desconhecida: " + name + ".");
    std::string cols, key;
    for (const ColumnDef& col : t->columns) cols += (cols.empty() ? "" : ", ") + col.name;
    for (const std::string& k : t->key) key += (key.empty() ? "" : ", ") + k;
    feedHash(h, t->name);
    for (const Row& r : c.query("SELECT " + cols + " FROM " + t->name + " WHERE CDFILIAL IN (SELECT CDFILIAL FROM " +
                                kDestinations + ") ORDER BY " + key)
                            .rows) {
      for (const Variant& v : r) feedValue(h, v);
      feedHash(h, "\x1e");  // ends the row
    }
  }
  return hexHash(h);
}

}  // namespace pp::server::rules
