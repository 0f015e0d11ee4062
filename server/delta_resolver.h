#pragma once
// Applies the change delta of a data set to its table. The target table and
// columns come from the fields' declared origins (a field declared for
// another table is not written; a field without an origin is the target
// table's column of the same name, when it has one); the keys are the
// table's primary key, never the client's word. A row changed or deleted by
// someone else since it was read is refused, never overwritten.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/packet.h"
#include "db/connection.h"

namespace pp::server {

// What a save method may change: the columns its read packet declares and of
// those the ones it lets a modification change, the kinds of change it
// takes, and the rows of one read (every row sharing one branch). Anything
// else in a delta is refused before a row is written.
struct SaveScope {
  // The fields the read answered; null: every field the delta names, under
  // the origins it declares (no scope).
  const std::vector<FieldDef>* declared = nullptr;
  std::vector<std::string> writable;  // columns a modification may change
  bool inserts = true;                // an insert writes every declared column
  bool deletes = true;
  std::string sharedColumn;  // a column every row of one delta holds alike ("CDFILIAL")
};

struct SaveTarget {
  SaveTarget(std::string t, std::vector<std::pair<std::string, Variant>> f = {}, SaveScope s = {})
      : table(std::move(t)), fixed(std::move(f)), scope(std::move(s)) {}

  std::string table;
  // Columns every row of this save takes, whatever the delta says (the kind
  // code of an authorisation list, the days of the blocked-menu message).
  std::vector<std::pair<std::string, Variant>> fixed;
  SaveScope scope;
};

// Applies every change inside the caller's transaction; throws pp::Error
// with a text for the user on the first row that cannot be stored.
void applyDelta(db::Connection& c, const DataPacket& delta, const SaveTarget& target);

// A reason to refuse a save, asked inside its transaction once the delta
// passed its own checks (a refusal rolls the save back); empty when the
// save may go on.
using SaveGuard = std::function<std::string(db::Connection&)>;

// The plain save: one transaction for the whole delta. Answers an empty text
// when stored, otherwise the reason, and then nothing was written.
std::string saveDelta(db::Connection& c, const DataPacket& delta, const SaveTarget& target,
                      const SaveGuard& guard = {});

// A value as table.column stores it (a number sent as text becomes the
// number); throws pp::Error with the text for the user when it does not
// convert.
Variant storedValue(const std::string& table, const std::string& column, const Variant& v);

// The text shown for a database failure during a save of `table`.
std::string describeDbError(const db::DbError& e, const std::string& table);

}  // namespace pp::server
