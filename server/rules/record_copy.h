#pragma once
// The statements that copy a branch's parameters to the destination set
// (destination_set.h): record columns, per-service flags and per-branch
// lists, each one statement (two for a list) for all destinations.
#include <string>
#include <vector>

#include "destination_set.h"
#include "rule_support.h"

namespace pp::server::rules {

// How a column of the branch record reaches a destination. Codes that name
// something of the source branch itself are mapped: the destination takes
// the code when it has the same thing under that code, and otherwise keeps
// its own value.
enum class CopyKind {
  Plain,      // the value as it is
  Service,    // a service code: the destination's service of that code
  DishCode,   // a dish code (with its owner column in `pair`)
  DishOwner,  // the branch owning that dish (with its code column in `pair`)
  MenuType,   // a menu type of the branch as central kitchen
};

struct CopiedColumn {
  std::string name;
  CopyKind kind = CopyKind::Plain;
  std::string pair;
};

// The copy kind of each named column (the codes of PARAMPLANEJA are mapped).
std::vector<CopiedColumn> copiedColumns(const std::vector<std::string>& names);
// Every column of a branch table but the branch key.
std::vector<std::string> nonKeyColumns(const std::string& table);

// What a copy does when the source has no row of the table: writes nothing,
// or empties the columns of the destinations that have a row.
enum class WithoutSourceRow { WritesNothing, Empties };

// Writes `columns` of `table` (one row per branch, keyed by CDFILIAL) from
// the source's row into every destination; a destination without a row gets
// one, with `defaults` for the columns a new row needs besides. Only rows
// that come out different are written: an UPDATE of those, then an INSERT
// of the missing ones.
std::vector<Statement> copyRecordColumns(const std::string& table, const std::vector<CopiedColumn>& columns,
                                         const std::string& source, const db::Params& defaults = {},
                                         WithoutSourceRow without = WithoutSourceRow::WritesNothing,
                                         const Destinations& to = {});

// Sets per-service flag columns of SERVICO on every destination service that
// has the code of a source service; other services keep theirs.
Statement copyServiceFlags(const std::vector<std::string>& columns, const std::string& source);

// Makes each destination's rows of a per-branch list equal to the source's,
// writing only what differs: the rows the source lacks are deleted, those
// whose values differ updated, the missing ones inserted.
std::vector<Statement> replaceBranchRows(const std::string& table, const std::string& source);

}  // namespace pp::server::rules
