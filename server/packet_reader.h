#pragma once
// Builds the data packets the server answers: the rows of a query under the
// field list the calling screen declares, matched by column name.
#include <string>
#include <vector>

#include "core/packet.h"
#include "db/connection.h"

namespace pp::server {

// Each field takes the column of the same name (a field without a column is
// null); values are converted to the field's type.
PacketPtr readPacket(db::Connection& c, const std::string& sql, const db::Params& params, std::vector<FieldDef> fields);

// The rows of `sql` ordered by `field` (a text field), as `orderBy` (its
// column in the query) orders them. SQLite's sorter copies every row into a
// record of its own and compares decoded records, which for a few thousand
// joined rows is a third of the read; there the rows are read as they come
// and put in the same order in memory: by their bytes, nulls first, as its
// BINARY collation orders them. Other backends sort with `orderBy`.
PacketPtr readPacketOrderedBy(db::Connection& c, const std::string& sql, const std::string& orderBy,
                              const std::string& field, std::vector<FieldDef> fields);

// The one-row packet of fixed values (for instance a list of flags).
PacketPtr constantPacket(std::vector<FieldDef> fields, Row row);

}  // namespace pp::server
