#pragma once
// The parts of SetParamPlaneja that its preview runs too.
#include <string>
#include <vector>

#include "rule_support.h"

namespace pp::server::rules {

// Every branch whose record the delta touches, deletions included.
std::vector<std::string> touchedBranches(const DataPacket& delta);
// The branches whose record the delta stores (deleted records copy nothing).
std::vector<std::string> storedBranches(const DataPacket& delta);

// Stores the delta inside the caller's transaction; throws pp::Error with
// the refusal of a branch whose record its default branch maintains.
void storeParamPlaneja(db::Connection& c, const DataPacket& delta);

}  // namespace pp::server::rules
