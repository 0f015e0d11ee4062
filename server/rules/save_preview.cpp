// PreviewSetParamPlaneja: what a save of branch records would change, the
// copies to the dependents of default branches included, from the save's
// and the copy's own code run in a dry run.
#include <algorithm>

#include "core/errors.h"
#include "default_branch.h"
#include "methods.h"
#include "previews.h"
#include "server/delta_resolver.h"
#include "server/param_pla.h"
#include "set_param_planeja.h"

namespace pp::server::rules {

Preview savePreview(db::Connection& c, const DataPacket& delta) {
  Preview p;
  DryRun dry(c, {kParamPlaneja});
  storeParamPlaneja(c, delta);
  for (const std::string& b : storedBranches(delta)) {
    p.updated.push_back(b);
    for (const std::string& d : copyToDependents(c, b, kParamPlaneja)) p.updated.push_back(d);
  }
  std::sort(p.updated.begin(), p.updated.end());
  p.updated.erase(std::unique(p.updated.begin(), p.updated.end()), p.updated.end());
  p.result = dry.differences();
  std::uint64_t h = p.result.fingerprint;
  for (const std::string& b : p.updated) feedHash(h, b);
  p.fingerprint = hexHash(h);
  return p;
}

void addSavePreview(Registry& r) {
  // Arguments: SetParamPlaneja's delta, then the first change of the page
  // and how many: answers previewAnswer's array.
  addOnce(r, kParamPla, "PreviewSetParamPlaneja", {arg(ArgType::Packet), arg(ArgType::Integer), arg(ArgType::Integer)},
          [](CallContext& c, V& a) {
            try {
              db::Connection::Transaction tx(c.db);
              return previewAnswer(savePreview(c.db, *a[0].asPacket()), a[1], a[2]);
            } catch (const Error& e) {
              return previewRefusal(e.what());
            } catch (const db::DbError& e) {
              return previewRefusal(describeDbError(e, kParamPlaneja));
            }
          });
}

}  // namespace pp::server::rules
