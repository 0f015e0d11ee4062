// SetParamPlaneja: stores the branch record, then copies it to the branches
// that take PARAMPLANEJA from it. The two run in transactions of their own:
// a failed copy leaves the record stored and every dependent as it was. The
// save records the copy it owes in its own transaction, so a crash before
// the copy is made good by the running server, or when a server starts again.
#include <algorithm>

#include "core/errors.h"
#include "default_branch.h"
#include "methods.h"
#include "previews.h"
#include "server/delta_resolver.h"
#include "server/history/batch.h"
#include "server/param_pla.h"
#include "set_param_planeja.h"

namespace pp::server::rules {
namespace {

void addBranch(std::vector<std::string>& to, const Row& row, int key) {
  if (key < 0 || static_cast<std::size_t>(key) >= row.size()) return;
  const std::string b = branchCode(row[static_cast<std::size_t>(key)].toString());
  if (!b.empty() && std::find(to.begin(), to.end(), b) == to.end()) to.push_back(b);
}

}  // namespace

std::vector<std::string> touchedBranches(const DataPacket& delta) {
  std::vector<std::string> out;
  for (const Change& ch : delta.changes) {
    addBranch(out, ch.original, delta.fieldIndex("CDFILIAL"));
    addBranch(out, ch.current, delta.fieldIndex("CDFILIAL"));
  }
  return out;
}

namespace {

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

}  // namespace

std::vector<std::string> storedBranches(const DataPacket& delta) {
  std::vector<std::string> out;
  for (const Change& ch : delta.changes)
    if (ch.kind != ChangeKind::Deleted) addBranch(out, ch.current, delta.fieldIndex("CDFILIAL"));
  return out;
}

// A branch whose record its default branch maintains is refused here as the
// screen refuses it, unless the save changes only the columns it keeps as
// its own.
void storeParamPlaneja(db::Connection& c, const DataPacket& delta) {
  for (const std::string& b : touchedBranches(delta)) {
    const std::string refused = maintainedRefusal(c, b, {kParamPlaneja});
    if (!refused.empty() && !onlyBranchLocal(delta, b)) throw Error(refused);
  }
  applyDelta(c, delta, {kParamPlaneja, {}, paramPlanejaScope()});
}

namespace {

// Stores the delta and the copies it owes, in one transaction; answers the
// reason when nothing was stored. With the fingerprint of a preview, only
// while the save and its copies would still change what it showed.
std::string store(db::Connection& c, const DataPacket& delta, const std::vector<std::string>& branches,
                  const std::string& shown, std::int64_t& batchId) {
  try {
    db::Connection::Transaction tx(c);
    if (!shown.empty() && saveFingerprint(c, delta) != shown) return kStalePreview;
    history::Batch batch(c, history::branchOfDelta(delta));
    storeParamPlaneja(c, delta);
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
  // Answers {save error, copy failure}: both empty when all went well. The
  // optional second argument is the fingerprint of the preview confirmed.
  addOnce(
      r, kParamPla, "SetParamPlaneja", {arg(ArgType::Packet), optionalArg(ArgType::Text)}, [](CallContext& c, V& a) {
        const DataPacket& delta = *a[0].asPacket();
        const std::vector<std::string> branches = storedBranches(delta);
        std::int64_t saveBatch = 0;
        const std::string saved = store(c.db, delta, branches, a[1].asText(), saveBatch);
        if (!saved.empty()) return Variant(V{saved, std::string()});
        // Each branch's copy in a transaction of its own: a transaction holds
        // the lock of one source only, so copies never wait for each other in
        // a circle. Each copy's batch names the save that caused it.
        bool copied = true;
        for (const std::string& b : branches) {
          try {
            copyInOwnTransaction(c.db, b, kParamPlaneja, CopyWhen::Owed, history::BatchOrigin(b, saveBatch));
          } catch (const std::exception& e) {
            logFailure("SetParamPlaneja: cópia para as filiais dependentes de " + b + ": " + e.what());
            copied = false;
          }
        }
        if (!copied)
          return Variant(
              V{std::string(), std::string("Não foi possível copiar a parametrização para as filiais dependentes.")});
        return Variant(V{std::string(), std::string()});
      });
}

}  // namespace pp::server::rules
