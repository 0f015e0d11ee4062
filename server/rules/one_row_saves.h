#pragma once
// Saves of lists whose rows the screen may show before the table holds them:
// the dish-type groups (every group is listed, checked or not) and the
// one-row-per-branch data sets (weights, increase percentage). A changed row
// that the table does not hold yet is inserted instead of refused, and a
// deleted row it does not hold is already gone.
#include <string>

#include "core/packet.h"
#include "db/connection.h"
#include "server/delta_resolver.h"

namespace pp::server::rules {

// Applies the delta inside the caller's transaction. A new row without a
// branch takes `branch` (when not empty). Throws pp::Error on refusal.
void applyListDelta(db::Connection& c, const DataPacket& delta, const SaveTarget& target, const std::string& branch);

// The one branch the rows of these deltas belong to; empty when they name
// none or more than one.
std::string branchOfDeltas(const std::vector<const DataPacket*>& deltas);

}  // namespace pp::server::rules
