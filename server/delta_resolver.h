#pragma once
// Applies the change delta of a data set to its table. The target table and
// columns come from the fields' declared origins (a field declared for
// another table is not written; a field without an origin is the target
// table's column of the same name, when it has one); the keys are the
// table's primary key, never the client's word. A row changed or deleted by
// someone else since it was read is refused, never overwritten.
#include <string>
#include <utility>
#include <vector>

#include "core/packet.h"
#include "db/connection.h"

namespace pp::server {

struct SaveTarget {
  std::string table;
  // Columns every row of this save takes, whatever the delta says (the kind
  // code of an authorisation list, the days of the blocked-menu message).
  std::vector<std::pair<std::string, Variant>> fixed;
};

// Applies every change inside the caller's transaction; throws pp::Error
// with a text for the user on the first row that cannot be stored.
void applyDelta(db::Connection& c, const DataPacket& delta, const SaveTarget& target);

// The plain save: one transaction for the whole delta. Answers an empty text
// when stored, otherwise the reason, and then nothing was written.
std::string saveDelta(db::Connection& c, const DataPacket& delta, const SaveTarget& target);

// The text shown for a database failure during a save of `table`.
std::string describeDbError(const db::DbError& e, const std::string& table);

}  // namespace pp::server
