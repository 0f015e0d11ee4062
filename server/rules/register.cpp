#include "default_branch.h"
#include "methods.h"
#include "rules.h"

namespace pp::server::rules {

void addRuleMethods(Registry& r) {
  addDefaultBranchMethods(r);
  addSetParamPlaneja(r);
  addExpParam(r);
  addExportPreview(r);
  addSavePreview(r);
  addExportProfiles(r);
  addChecks(r);
  addGroupedSaves(r);
  addMaintainedSaves(r);
  addNameUpdates(r);
}

namespace {
[[maybe_unused]] const bool registered = registerExtension(&addRuleMethods);
// Copies of default branches that a crash left owed.
[[maybe_unused]] const bool completes = registerRepairTask(&completePendingCopies);
}  // namespace

}  // namespace pp::server::rules
