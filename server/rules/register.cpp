#include "default_branch.h"
#include "methods.h"
#include "rules.h"

namespace pp::server::rules {

void addRuleMethods(Registry& r) {
  addDefaultBranchMethods(r);
  addSetParamPlaneja(r);
  addExpParam(r);
  addChecks(r);
  addGroupedSaves(r);
  addMaintainedSaves(r);
  addNameUpdates(r);
}

void install() {
  registerExtension(&addRuleMethods);
  // Copies of default branches that a crash left owed.
  registerStartupTask(&completePendingCopies);
}

}  // namespace pp::server::rules
