/*
 * Gathers rows and sends them as one multi-row INSERT once perStatement_ are pending; the
 * destructor sends what is left.
 */
#include "bulk_insert.h"

#include <exception>

namespace pp::server {

BulkInsert::BulkInsert(db::Connection& c, std::string table, std::vector<std::string> columns,
                       std::size_t rowsPerStatement)
    : c_(c), table_(std::move(table)), columns_(std::move(columns)), perStatement_(rowsPerStatement) {}

BulkInsert::~BulkInsert() noexcept(false) {
  // While an exception unwinds, the pending rows are dropped, since a second one thrown here would
  // end the program. Otherwise a failed flush reaches the caller, hence noexcept(false).
  if (!std::uncaught_exceptions()) flush();
}

void BulkInsert::add(Row row) {
  pending_.push_back(std::move(row));
  if (pending_.size() >= perStatement_) flush();
}

void BulkInsert::flush() {
  if (pending_.empty()) return;
  std::string sql = "INSERT INTO " + table_ + " (";
  for (std::size_t i = 0; i < columns_.size(); ++i) sql += (i ? ", " : "") + columns_[i];
  sql += ") VALUES ";
  db::Params p;
  p.reserve(pending_.size() * columns_.size());
  for (std::size_t r = 0; r < pending_.size(); ++r) {
    sql += r ? ", (" : "(";
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      const std::string name = "V" + std::to_string(p.size());
      sql += (i ? ", :" : ":") + name;
      // p.size() numbers the values across all rows: with 3 columns the second row starts at :V3.
      // Values missing from a short row go in as nulls.
      p.emplace_back(name, i < pending_[r].size() ? pending_[r][i] : Variant());
    }
    sql += ")";
  }
  // Cleared before execute, so that rows of a failed statement are not sent again.
  pending_.clear();
  c_.execute(sql, p);
}

}  // namespace pp::server
