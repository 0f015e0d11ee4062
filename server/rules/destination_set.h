#pragma once
// The branches one copy writes to. They are held in a temporary table of
// the connection (PPDEST), filled at the start of the copy's transaction,
// so that every statement of the copy reaches all of them at once.
#include <string>
#include <vector>

#include "rule_support.h"

namespace pp::server::rules {

inline constexpr const char* kDestinations = "PPDEST";

// Creates the table on this connection when needed and empties it. Runs
// inside the caller's transaction.
void resetDestinations(db::Connection& c);

// Every other branch whose contract is not rescinded.
Statement allOtherBranches(const std::string& source);

// The branches that take `table` from `source` as their default branch,
// directly or through a chain of default branches; rescinded branches and
// the source itself are left out, and a cycle ends the chain.
Statement dependentBranches(const std::string& source, const std::string& table);
// The same branches, read (one column, CDFILIAL) instead of put in the set.
Statement dependentBranchesQuery(const std::string& source, const std::string& table);
// One step of that chain, without the set: at most `limit` branches that
// take `table` from one of `parents` (in no particular order).
Statement directDependents(const std::vector<std::string>& parents, const std::string& source, const std::string& table,
                           std::size_t limit);

// Where a copy's statements find their destinations: the set, or a few
// codes named in the statements themselves.
struct Destinations {
  std::string relation = kDestinations;
  db::Params params;
};
Destinations namedDestinations(const std::vector<std::string>& codes);
// PostgreSQL: any number of codes as one bound array; the statements keep
// the same text, and a plan of key lookups serves one branch and thousands.
Destinations listedDestinations(const std::vector<std::string>& codes);

// Locks the destinations' branches (their FILIAL rows) in code order, inside
// the caller's transaction, so that two writers of overlapping destinations
// wait for each other instead of deadlocking. The lock leaves the branch's
// key alone: rows that refer to the branch are still inserted freely.
// PostgreSQL only: SQLite's write lock serialises every writer already.
void lockDestinations(db::Connection& c, const Destinations& to = {});

// The listed codes, as given (checked afterwards with refusedDestination).
void addListedBranches(db::Connection& c, const std::vector<std::string>& codes);

// The first reason to refuse the listed destinations: a code that is not a
// branch or a branch whose contract is rescinded. Empty when all may receive.
std::string refusedDestination(db::Connection& c);

// Once the set is filled: lets the planner know how many branches it holds
// (PostgreSQL would otherwise plan for thousands and scan whole tables to
// write to one branch).
void destinationsChosen(db::Connection& c);

// The destinations, in code order.
std::vector<std::string> destinationCodes(db::Connection& c);

}  // namespace pp::server::rules
