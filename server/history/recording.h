#pragma once
// The recording of set-based writes (copies, exports) by their own
// statements, on PostgreSQL: the statement that writes the rows of many
// branches reads the rows and the values it writes once (a materialized
// WITH), writes them, and writes what changed into HISTALTER, in one
// statement; the triggers, which stay for the writes of a row or a few
// and for SQLite, are held off meanwhile. What is recorded is what the
// triggers record: the columns whose value changes, every value of a row
// inserted or deleted.
//
// On SQLite the row triggers record these writes too: a second pass over
// the rows there costs as much as the triggers do, and there is no
// statement that both writes a table and inserts into another.
//
// Each statement reads its batch from the parameter :HLOTE. An empty answer
// means: run the write as it is and let the triggers record it.
#include <cstdint>
#include <string>
#include <vector>

#include "db/connection.h"
#include "server/schema.h"

namespace pp::server::history {

// An UPDATE of `columns` of `t`: `rows` is a SELECT answering, for each row
// it may change, the key columns of `t` under their names and, for each of
// `columns`, the row's value as O_<column> and the value it is to take as
// N_<column>. Only the rows where one of them differs are written.
std::vector<std::string> recordedUpdate(db::Dialect d, const TableDef& t, const std::vector<std::string>& columns,
                                        const std::string& rows);
// An INSERT of `columns` of `t` from `select` (its values in that order).
std::vector<std::string> recordedInsert(db::Dialect d, const TableDef& t, const std::vector<std::string>& columns,
                                        const std::string& select);
// A DELETE of the rows of `t` that `where` (over the table's own name)
// keeps.
std::vector<std::string> recordedDelete(db::Dialect d, const TableDef& t, const std::string& where);

// While it lives, the triggers record nothing for this connection's open
// batch: the statements run meanwhile record themselves.
class TriggersHeld {
 public:
  TriggersHeld(db::Connection& c, std::int64_t batch);
  ~TriggersHeld();
  TriggersHeld(const TriggersHeld&) = delete;
  TriggersHeld& operator=(const TriggersHeld&) = delete;

 private:
  db::Connection& c_;
  std::int64_t batch_;
};

}  // namespace pp::server::history
