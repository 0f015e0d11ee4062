// PreviewSetParamPlaneja: what a save of branch records would change, the
// copies to the dependents of default branches included, from the save's
// and the copy's own code run in a dry run.
#include <algorithm>

#include "core/errors.h"
#include "default_branch.h"
#include "destination_set.h"
#include "methods.h"
#include "previews.h"
#include "server/delta_resolver.h"
#include "server/param_pla.h"
#include "set_param_planeja.h"

namespace pp::server::rules {

std::string saveFingerprint(db::Connection& c, const DataPacket& delta) {
  std::vector<std::string> scope = touchedBranches(delta);
  for (const std::string& b : storedBranches(delta)) {
    const Statement dependents = dependentBranchesQuery(b, kParamPlaneja);
    for (const Row& r : c.query(dependents.sql, dependents.params).rows) scope.push_back(r[0].toString());
  }
  return scopeFingerprint(c, {kParamPlaneja}, std::move(scope));
}

Preview savePreview(db::Connection& c, const DataPacket& delta) {
  Preview p;
  p.fingerprint = saveFingerprint(c, delta);
  DryRun dry(c, {kParamPlaneja});
  storeParamPlaneja(c, delta);
  for (const std::string& b : storedBranches(delta)) {
    p.updated.push_back(b);
    for (const std::string& d : copyToDependents(c, b, kParamPlaneja)) p.updated.push_back(d);
  }
  std::sort(p.updated.begin(), p.updated.end());
  p.updated.erase(std::unique(p.updated.begin(), p.updated.end()), p.updated.end());
  p.result = dry.differences();
  return p;
}

void addSavePreview(Registry& r) {
  // Arguments: SetParamPlaneja's delta, then the first change of the page
  // and how many, and optionally the one branch whose changes are paged:
  // answers previewAnswer's array.
  addOnce(r, kParamPla, "PreviewSetParamPlaneja",
          {arg(ArgType::Packet), arg(ArgType::Integer), arg(ArgType::Integer), optionalArg(ArgType::Text)},
          [](CallContext& c, V& a) {
            try {
              checkPreviewFilter(a[3]);
              db::Connection::Transaction tx(c.db);
              return previewAnswer(savePreview(c.db, *a[0].asPacket()), a[1], a[2], a[3]);
            } catch (const Error& e) {
              return previewRefusal(e.what());
            } catch (const db::DbError& e) {
              return previewRefusal(describeDbError(e, kParamPlaneja));
            }
          });
}

}  // namespace pp::server::rules
