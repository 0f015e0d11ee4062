#pragma once
// The rules the screen checks over stored data, kept by the server on every
// save whatever the client sends. Values are checked once converted to the
// column's type; the rules over several columns or rows are checked after a
// save's changes are merged with what is stored, inside the save's
// transaction, so that two operators who each pass their own check cannot
// together store what the screen forbids. The texts are the screen's own.
#include <string>
#include <vector>

#include "core/variant.h"
#include "db/connection.h"

namespace pp::server {

// Why `value`, already of the column's type, cannot be stored in
// table.column; empty when it can.
std::string valueRefusal(const std::string& table, const std::string& column, const Variant& value);

// Taken before a save writes `table`: on PostgreSQL, the lock that makes
// saves whose rules read other rows of the table wait for each other, so
// each sees the rows the other stored (SQLite writers wait for each other
// already).
void lockForRules(db::Connection& c, const std::string& table);

// The key of a row a save wrote, column -> value.
using RowKey = db::Params;

// After a save's changes: the first rule over stored data that the rows
// written break; empty when none does.
std::string storedRefusal(db::Connection& c, const std::string& table, const std::vector<RowKey>& written);

// The screen's text for a key already stored in `table`; empty when the
// screen has none.
std::string duplicateKeyText(const std::string& table);

}  // namespace pp::server
