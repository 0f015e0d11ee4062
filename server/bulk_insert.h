#pragma once
// Inserts many rows of one table with multi-row INSERT statements, so that
// seeding thousands of rows costs a few hundred statements, not one each.
#include <string>
#include <vector>

#include "core/packet.h"
#include "db/connection.h"

namespace pp::server {

class BulkInsert {
 public:
  BulkInsert(db::Connection& c, std::string table, std::vector<std::string> columns,
             std::size_t rowsPerStatement = 200);
  ~BulkInsert() noexcept(false);
  BulkInsert(const BulkInsert&) = delete;
  BulkInsert& operator=(const BulkInsert&) = delete;

  void add(Row row);
  void flush();

 private:
  db::Connection& c_;
  std::string table_;
  std::vector<std::string> columns_;
  std::size_t perStatement_;
  std::vector<Row> pending_;
};

}  // namespace pp::server
