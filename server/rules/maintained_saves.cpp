// Saves of a branch's row of the tables a default branch may maintain,
// besides SetParamPlaneja: the cost limits (PARAMPLANEJA), the per-capita
// cost basis and the inventory-based withdrawal flag (PARAMFILIAL). A
// branch whose default branch maintains the table is refused, as the screen
// refuses the edit: the next copy from the default branch would undo it.
#include "default_branch.h"
#include "methods.h"
#include "one_row_saves.h"
#include "server/delta_resolver.h"
#include "server/param_pla.h"

namespace pp::server::rules {
namespace {

void addSaveOfBranchRow(Registry& r, const char* name, const char* table, SaveScope scope) {
  addOnce(r, kParamPla, name, {arg(ArgType::Packet)}, [table, scope = std::move(scope)](CallContext& c, V& a) {
    const DataPacket& delta = *a[0].asPacket();
    const std::string branch = branchOfDeltas({&delta});
    return Variant(saveDelta(c.db, delta, {table, {}, scope}, [&](db::Connection& db) {
      return branch.empty() ? std::string() : maintainedRefusal(db, branchCode(branch), {table});
    }));
  });
}

}  // namespace

void addMaintainedSaves(Registry& r) {
  addSaveOfBranchRow(r, "SetCustMaxMinCard", kParamPlaneja, costLimitScope());
  addSaveOfBranchRow(r, "setParamFilial", kParamFilial, costBasisScope());
  addSaveOfBranchRow(r, "SetUtilRetiMere", kParamFilial, baseInventoryScope());
}

}  // namespace pp::server::rules
