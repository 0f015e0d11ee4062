// SetParamPlaneja: stores the branch record, then copies it to the branches
// that take PARAMPLANEJA from it. The two run in transactions of their own:
// a failed copy leaves the record stored and every dependent as it was.
#include <algorithm>

#include "core/errors.h"
#include "default_branch.h"
#include "methods.h"
#include "server/delta_resolver.h"
#include "server/param_pla.h"

namespace pp::server::rules {
namespace {

// The branches whose record the delta stored (deleted records copy nothing).
std::vector<std::string> storedBranches(const DataPacket& delta) {
  std::vector<std::string> out;
  const int key = delta.fieldIndex("CDFILIAL");
  if (key < 0) return out;
  for (const Change& ch : delta.changes) {
    if (ch.kind == ChangeKind::Deleted || static_cast<std::size_t>(key) >= ch.current.size()) continue;
    const std::string b = ch.current[static_cast<std::size_t>(key)].toString();
    if (!b.empty() && std::find(out.begin(), out.end(), b) == out.end()) out.push_back(b);
  }
  return out;
}

}  // namespace

void addSetParamPlaneja(Registry& r) {
  // Answers {save error, copy failure}: both empty when all went well.
  addOnce(r, kParamPla, "SetParamPlaneja", {arg(ArgType::Packet)}, [](CallContext& c, V& a) {
    const DataPacket& delta = *a[0].asPacket();
    const std::string saved = saveDelta(c.db, delta, {kParamPlaneja, {}, paramPlanejaScope()});
    if (!saved.empty()) return Variant(V{saved, std::string()});
    const std::vector<std::string> branches = storedBranches(delta);
    try {
      db::Connection::Transaction tx(c.db);
      for (const std::string& b : branches) copyToDependents(c.db, b, kParamPlaneja);
      tx.commit();
    } catch (const std::exception& e) {
      logFailure("SetParamPlaneja: cópia para as filiais dependentes de " + joinCodes(branches) + ": " + e.what());
      return Variant(V{std::string(), std::string("Não foi possível copiar a parametrização para as filiais dependentes.")});
    }
    return Variant(V{std::string(), std::string()});
  });
}

}  // namespace pp::server::rules
