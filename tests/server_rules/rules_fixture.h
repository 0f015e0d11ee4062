#pragma once
// A small company on a fresh database of each backend, served by the real
// server objects with the rules linked in, called through JSON-RPC messages.
//
// Branches: 0001 central kitchen and default branch; 0002 takes PARAMPLANEJA
// and PARAMFILIAL from 0001; 0003 takes PARAMPLANEJA from 0001; 0004 takes
// PARAMPLANEJA from 0002 (a chain); 0005 stands alone; 0006 takes
// PARAMPLANEJA from 0001 but its contract is rescinded; 0007 names 0001 as
// default branch and takes nothing from it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "net/rpc_message.h"
#include "server/embedded.h"
#include "test_database.h"

namespace pp::server::test {

class RulesTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override;

  net::RpcResponse call(const std::string& method, const VariantArray& args);
  // A method of "PLA01900.rdmParamPla"; fails the test when the call fails.
  Variant pla(const std::string& method, VariantArray args = {});
  // The same with its by-reference arguments written back into `args`.
  Variant plaRef(const std::string& method, VariantArray& args);

  ConnectionPool::Lease db() { return server_->pool().acquire(); }
  // The first column of the first row, as text ("" when there is no row).
  std::string scalar(const std::string& sql, const db::Params& params = {});
  void exec(const std::string& sql, const db::Params& params = {});

  // Every value of every table: "TABLE(key values).COLUMN" -> value.
  using Snapshot = std::map<std::string, std::string>;
  Snapshot snapshot();
  // The cells written, added or removed between two snapshots.
  static std::set<std::string> changedCells(const Snapshot& before, const Snapshot& after);

  // The branch record as GetParamPlaneja answers it.
  PacketPtr record(const std::string& branch);
  // A delta changing the one row of `packet`: name -> new value.
  static PacketPtr modified(const PacketPtr& packet, const std::vector<std::pair<std::string, Variant>>& values,
                            std::size_t row = 0);
  static PacketPtr inserted(const std::vector<FieldDef>& fields, const std::vector<Row>& rows);

  // A trigger that makes every write of `table` for `branch` fail, to see
  // what a failing copy leaves behind.
  void failWritesOf(const std::string& table, const std::string& branch);

  // Counts every row inserted, updated or deleted in these tables from now on.
  void countWritesOf(const std::vector<std::string>& tables);
  int writes();

  std::string target_;
  std::unique_ptr<EmbeddedServer> server_;
};

std::string text(const DataPacket& p, std::size_t row, const std::string& field);

}  // namespace pp::server::test
