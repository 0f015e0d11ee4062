#pragma once
// Default branches. A branch may name a default branch (FILIAL.CDFILIPADR)
// and list in FILIPARAMPADR the parameter tables it takes from it; those
// tables of the branch are then maintained by the default branch, whose
// saves are copied to it.
#include <string>
#include <vector>

#include "destination_set.h"
#include "rule_support.h"
#include "server/history/batch.h"

namespace pp::server::rules {

// The parameter tables whose rows a default branch copies to its dependents.
inline constexpr const char* kParamPlaneja = "PARAMPLANEJA";
inline constexpr const char* kParamFilial = "PARAMFILIAL";

// Columns of PARAMPLANEJA that stay the branch's own even when its default
// branch maintains the record: the screen lets a dependent edit its
// transport data, so the copy leaves them alone and the save accepts them.
inline constexpr const char* kBranchLocalColumns[] = {"VRPEMINCONT"};
bool isBranchLocalColumn(const std::string& table, const std::string& column);

// Copies the source's row of `table` (PARAMPLANEJA or PARAMFILIAL) to every
// branch that takes the table from it, inside the caller's transaction.
// The dependents are locked first, in code order, so that copies of
// different sources to shared dependents wait for each other instead of
// deadlocking. Answers the branches written, in code order.
std::vector<std::string> copyToDependents(db::Connection& c, const std::string& source, const std::string& table);

// The branches of the destination set that are the default branch of others
// for `table`, in code order.
std::vector<std::string> defaultBranchesAmongDestinations(db::Connection& c, const std::string& table);

// The statements of that copy, to a destination set already filled or to
// the branches named.
std::vector<Statement> dependentCopy(const std::string& source, const std::string& table, const Destinations& to = {});

// Empty when the branch may change these tables itself; otherwise the
// refusal naming the default branch that maintains them.
std::string maintainedRefusal(db::Connection& c, const std::string& branch, const std::vector<std::string>& tables);

// A save of a default branch promises its dependents a copy: the promise is
// recorded inside the save's transaction, numbered by save, and kept until a
// copy that covers the latest save completes it, so that a crash between the
// two transactions is repaired by the server (in the background, or at its
// next start) or by the next save of the branch.
void recordPendingCopy(db::Connection& c, const std::string& branch, const std::string& table);

// When a copy in a transaction of its own runs: only while a save still owes
// one (a later save's copy may have covered it already), or always.
enum class CopyWhen { Owed, Always };

// The copy of the branch's table to its dependents, in a transaction of its
// own that waits for every other copy of that branch and table: it reads the
// source as it stands once it holds the lock, and clears the promise only
// when no save came after the one it read. The copy is recorded in the
// history as a batch of the given origin.
void copyInOwnTransaction(db::Connection& c, const std::string& branch, const std::string& table, CopyWhen when,
                          const history::BatchOrigin& origin);

// Completes every recorded copy, each in a transaction of its own; a copy
// that fails is logged and stays recorded. True when none failed.
bool completePendingCopies(db::Connection& c);

}  // namespace pp::server::rules
