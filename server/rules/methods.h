#pragma once
// The method groups of the rules, each registered by its own file.
#include "rule_support.h"
#include "server/registry.h"

namespace pp::server::rules {

void addDefaultBranchMethods(Registry& r);
void addSetParamPlaneja(Registry& r);
void addExpParam(Registry& r);
void addExportPreview(Registry& r);
void addSavePreview(Registry& r);
void addExportProfiles(Registry& r);
void addChecks(Registry& r);
void addGroupedSaves(Registry& r);
void addMaintainedSaves(Registry& r);
void addNameUpdates(Registry& r);
void addCompareBranches(Registry& r);
void addCopyReach(Registry& r);

}  // namespace pp::server::rules
