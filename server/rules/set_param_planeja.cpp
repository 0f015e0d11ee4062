// SetParamPlaneja: stores the branch record, then copies it to the branches
// that take PARAMPLANEJA from it. The two run in transactions of their own:
// a failed copy leaves the record stored and every dependent as it was. The
// save records the copy it owes in its own transaction, so a crash before
// the copy is made good when a server starts again.
#include <algorithm>

#include "core/errors.h"
#include "default_branch.h"
#include "methods.h"
#include "server/delta_resolver.h"
#include "server/history/batch.h"
#include "server/param_pla.h"

namespace pp::server::rules {
namespace {

void addBranch(std::vector<std::string>& to, const Row& row, int key) {
  if (key < 0 || static_cast<std::size_t>(key) >= row.size()) return;
  const std::string b = branchCode(row[static_cast<std::size_t>(key)].toString());
  if (!b.empty() && std::find(to.begin(), to.end(), b) == to.end()) to.push_back(b);
}

// The branches whose record the delta stores (deleted records copy nothing).
std::vector<std::string> storedBranches(const DataPacket& delta) {
  std::vector<std::string> out;
  for (const Change& ch : delta.changes)
    if (ch.kind != ChangeKind::Deleted) addBranch(out, ch.current, delta.fieldIndex("CDFILIAL"));
  return out;
}

// Every branch whose record the delta touches, deletions included.
std::vector<std::string> touchedBranches(const DataPacket& delta) {
  std::vector<std::string> out;
  for (const Change& ch : delta.changes) {
    addBranch(out, ch.original, delta.fieldIndex("CDFILIAL"));
    addBranch(out, ch.current, delta.fieldIndex("CDFILIAL"));
  }
  return out;
}

// True when every change the delta makes to the branch's record is to a
// column the branch keeps as its own (its transport data).
bool onlyBranchLocal(const DataPacket& delta, const std::string& branch) {
  const int key = delta.fieldIndex("CDFILIAL");
  for (const Change& ch : delta.changes) {
    std::vector<std::string> of;
    addBranch(of, ch.original, key);
    addBranch(of, ch.current, key);
    if (std::find(of.begin(), of.end(), branch) == of.end()) continue;
    if (ch.kind != ChangeKind::Modified) return false;
    for (std::size_t i = 0; i < delta.fields.size(); ++i) {
      const Variant was = i < ch.original.size() ? ch.original[i] : Variant();
      const Variant now = i < ch.current.size() ? ch.current[i] : Variant();
      if (!(was == now) && !isBranchLocalColumn(kParamPlaneja, delta.fields[i].name)) return false;
    }
  }
  return true;
}

// Stores the delta and the copies it owes, in one transaction; answers the
// reason when nothing was stored. A branch whose record its default branch
// maintains is refused here as the screen refuses it, unless the save
// changes only the columns it keeps as its own.
std::string store(db::Connection& c, const DataPacket& delta, const std::vector<std::string>& branches,
                  std::int64_t& batchId) {
  try {
    db::Connection::Transaction tx(c);
    history::Batch batch(c, history::branchOfDelta(delta));
    for (const std::string& b : touchedBranches(delta)) {
      const std::string refused = maintainedRefusal(c, b, {kParamPlaneja});
      if (!refused.empty() && !onlyBranchLocal(delta, b)) return refused;
    }
    applyDelta(c, delta, {kParamPlaneja, {}, paramPlanejaScope()});
    for (const std::string& b : branches) recordPendingCopy(c, b, kParamPlaneja);
    if (batch.finish()) batchId = batch.id();
    tx.commit();
    return {};
  } catch (const Error& e) {
    return e.what();
  } catch (const db::DbError& e) {
    return describeDbError(e, kParamPlaneja);
  }
}

}  // namespace

void addSetParamPlaneja(Registry& r) {
  // Answers {save error, copy failure}: both empty when all went well.
  addOnce(r, kParamPla, "SetParamPlaneja", {arg(ArgType::Packet)}, [](CallContext& c, V& a) {
    const DataPacket& delta = *a[0].asPacket();
    const std::vector<std::string> branches = storedBranches(delta);
    std::int64_t saveBatch = 0;
    const std::string saved = store(c.db, delta, branches, saveBatch);
    if (!saved.empty()) return Variant(V{saved, std::string()});
    try {
      db::Connection::Transaction tx(c.db);
      history::Batch batch(c.db, history::BatchOrigin(branches.size() == 1 ? branches[0] : std::string(), saveBatch));
      for (const std::string& b : branches) {
        copyToDependents(c.db, b, kParamPlaneja);
        clearPendingCopy(c.db, b, kParamPlaneja);
      }
      batch.finish();
      tx.commit();
    } catch (const std::exception& e) {
      logFailure("SetParamPlaneja: cópia para as filiais dependentes de " + joinCodes(branches) + ": " + e.what());
      return Variant(V{std::string(), std::string("Não foi possível copiar a parametrização para as filiais dependentes.")});
    }
    return Variant(V{std::string(), std::string()});
  });
}

}  // namespace pp::server::rules
