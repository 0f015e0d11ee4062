/*
 * Hooks the rules into the server. install() only registers functions to be called later: the
 * methods for a registry, the repair of owed copies and a gauge that counts them.
 */
#include "default_branch.h"
#include "methods.h"
#include "rules.h"
#include "server/history/methods.h"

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
  addCompareBranches(r);
  addCopyReach(r);
}

void install() {
  registerExtension(&addRuleMethods);
  registerExtension(&history::addHistoryMethods);
  // Copies of default branches that a crash or a database failure left owed.
  registerRepairTask(&completePendingCopies);
  registerGauge({"plaparam_owed_copies_pending",
                 "Cópias de filiais padrão devidas aos seus dependentes, à espera de serem feitas.",
                 [](db::Connection& c) {
                   // COUNT(*) gives one row even for an empty table, so at(0) finds a value to
                   // parse.
                   return std::stoll(c.query("SELECT COUNT(*) FROM FILIPADRPEND").rows.at(0).at(0).toString());
                 }});
}

}  // namespace pp::server::rules
