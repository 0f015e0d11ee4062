#pragma once
// The history's own tables and the triggers that fill them.
//
// HISTLOTE holds one row per batch: a save, a copy, an export, an undo, a
// purge. HISTALTER holds one row per changed column of a changed row: its
// table, its key as text, its branch, the kind ('I' inserted, 'A' changed,
// 'E' deleted) and the old and new values (an inserted or deleted row lists
// every column it holds). The triggers of each recorded table write those
// rows inside the statement that writes the table, so that a set-based copy
// is recorded set-based too, and only while a batch is open (history/batch.h).
#include <string>
#include <vector>

#include "db/connection.h"
#include "server/schema.h"

namespace pp::server::history {

// The parameter tables the server writes, each recorded.
const std::vector<const TableDef*>& recordedTables();
const TableDef* recordedTable(const std::string& name);  // null when not recorded

// The columns of HISTALTER a recording writes, in this order.
inline constexpr const char* kChangeColumns =
    "IDLOTE, NMTABELA, DSCHAVE, CDFILIAL, IDTIPOALTER, NMCAMPO, VLANTIGO, VLNOVO";

// The SQL text a row's key is recorded under, from the columns of `alias`
// ("NEW", "o", or empty for the table itself).
std::string keyText(const TableDef& t, const std::string& alias = {});
// The row's branch (CDFILIAL), or '' for a table of no branch (so that the
// changes of one row are found by branch first, on both databases).
std::string branchOf(const TableDef& t, const std::string& alias = {});
// A recorded value read back as `column`'s type.
std::string storedAs(const ColumnDef& column, db::Dialect d, const std::string& valueSql);

// Creates the tables, indexes and triggers (a migration).
void createHistoryTables(db::Connection& c);

// The changes indexed by batch and branch only (a migration).
void indexChangesByBatch(db::Connection& c);

void createHistoryTriggers(db::Connection& c);
// The recording off and on again (the triggers, and the statements that
// record themselves): the history's benchmark measures the same writes with
// and without it.
void switchHistoryTriggers(db::Connection& c, bool on);

}  // namespace pp::server::history
