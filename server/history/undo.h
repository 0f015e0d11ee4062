#pragma once
// Undo of one batch, in one transaction: the old value of every column it
// changed put back, the rows it deleted inserted again, the rows it inserted
// deleted; with it the copies its save caused. The undo is a batch of its
// own naming the batch it undid, so that undoing it redoes.
#include <cstdint>
#include <string>

#include "core/packet.h"
#include "db/connection.h"

namespace pp::server::history {

struct UndoResult {
  std::string refused;    // empty when undone
  PacketPtr conflicts;    // the rows a later batch changed: branch, table, key, field, batch
  std::int64_t undo = 0;  // the batch recorded for the undo
};

// `onlyFree`: undoes the rows no later batch changed and answers the others
// in `conflicts`; otherwise any such row refuses the whole undo.
UndoResult undoBatch(db::Connection& c, std::int64_t batch, bool onlyFree);

}  // namespace pp::server::history
