#pragma once
// The method groups of the rules, each registered by its own file.
#include "rule_support.h"
#include "server/registry.h"

namespace pp::server::rules {

void addDefaultBranchMethods(Registry& r);
void addSetParamPlaneja(Registry& r);
void addExpParam(Registry& r);
void addChecks(Registry& r);
void addGroupedSaves(Registry& r);
void addMaintainedSaves(Registry& r);
void addNameUpdates(Registry& r);

}  // namespace pp::server::rules
