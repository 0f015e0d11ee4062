#pragma once
// Default branches. A branch may name a default branch (FILIAL.CDFILIPADR)
// and list in FILIPARAMPADR the parameter tables it takes from it; those
// tables of the branch are then maintained by the default branch, whose
// saves are copied to it.
#include <string>
#include <vector>

#include "rule_support.h"

namespace pp::server::rules {

// The parameter tables whose rows a default branch copies to its dependents.
inline constexpr const char* kParamPlaneja = "PARAMPLANEJA";
inline constexpr const char* kParamFilial = "PARAMFILIAL";

// Copies the source's row of `table` (PARAMPLANEJA or PARAMFILIAL) to every
// branch that takes the table from it, inside the caller's transaction.
// Answers the branches written, in code order.
std::vector<std::string> copyToDependents(db::Connection& c, const std::string& source, const std::string& table);

// The branches of the destination set that are the default branch of others
// for `table`, in code order.
std::vector<std::string> defaultBranchesAmongDestinations(db::Connection& c, const std::string& table);

// The statements of that copy, for a destination set already filled.
Statement dependentCopy(const std::string& source, const std::string& table);

}  // namespace pp::server::rules
