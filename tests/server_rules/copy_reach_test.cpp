// The number of branches a save copies to, as the screen shows it while a
// default branch is edited: the same branches the save's copy reaches.
#include <algorithm>

#include "rules_fixture.h"

namespace pp::server::test {
namespace {

class CopyReachTest : public RulesTest {
 protected:
  std::int64_t reach(const std::string& branch) { return pla("GetQtFiliaisCopia", {branch}).asInt(); }

  // The branches the preview of a save of the branch says its copy writes
  // (the branch itself left out). A change of the branch's own column is
  // one a branch maintained by another may save too.
  std::int64_t copiedBy(const std::string& branch) {
    const PacketPtr delta = modified(record(branch), {{"VRPEMINCONT", Variant(std::int64_t{77})}});
    const VariantArray a = pla("PreviewSetParamPlaneja", {delta, std::int64_t{0}, std::int64_t{1}}).asArray();
    EXPECT_EQ(a.at(0).asText(), "") << branch;
    const std::string updated = a.at(7).asText();
    return std::count(updated.begin(), updated.end(), ',');
  }
};

// Ten branches 0011 to 0020 that take their planning parameters from 0005,
// 0015 rescinded: more than a copy names in its statements; 0002 in force
// again.
std::vector<std::string> tenDependentsOf0005() {
  std::vector<std::string> out{"UPDATE FILIAL SET IDCNTRRESC = 'N' WHERE CDFILIAL = '0002'"};
  for (int i = 11; i <= 20; ++i) {
    const std::string code = "00" + std::to_string(i);
    out.push_back(
        "INSERT INTO FILIAL (CDFILIAL, NMFILIAL, IDCNTRRESC, CDFILCENTPME, IDFILCENTPME, CDFILIPADR) VALUES ('" + code +
        "', 'Filial " + code + "', '" + (i == 15 ? "S" : "N") + "', '0001', 'N', '0005')");
    out.push_back("INSERT INTO FILIPARAMPADR (CDFILIAL, NMTABPARAMFILI) VALUES ('" + code + "', 'PARAMPLANEJA')");
  }
  return out;
}

// Each step changes the company and the counts that follow; a count is
// checked against the copy's own reach wherever the branch has a record to
// save.
TEST_P(CopyReachTest, CountsTheBranchesTheCopyReaches) {
  const struct {
    const char* what;
    std::vector<std::string> changes;
    std::vector<std::pair<std::string, std::int64_t>> counts;
  } steps[] = {
      // 0002, 0003 and 0004 through 0002; not the rescinded 0006 nor 0007,
      // which takes nothing from 0001.
      {"a chain", {}, {{"0001", 3}, {"0002", 1}, {"0003", 0}, {"0005", 0}, {"0004", 0}, {"0007", 0}}},
      {"a rescinded branch ends its part of the chain",
       {"UPDATE FILIAL SET IDCNTRRESC = 'S' WHERE CDFILIAL = '0002'"},
       {{"0001", 1}, {"0003", 0}}},
      {"many dependents", tenDependentsOf0005(), {{"0005", 9}, {"0001", 3}}},
      {"a chain that comes back to its start",
       {"UPDATE FILIAL SET CDFILIPADR = '0004' WHERE CDFILIAL = '0001'",
        "INSERT INTO FILIPARAMPADR (CDFILIAL, NMTABPARAMFILI) VALUES ('0001', 'PARAMPLANEJA')"},
       {{"0001", 3}, {"0002", 3}, {"0003", 0}}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    for (const std::string& sql : s.changes) exec(sql);
    for (const auto& [branch, count] : s.counts) {
      EXPECT_EQ(reach(branch), count) << branch;
      if (!scalar("SELECT 1 FROM PARAMPLANEJA WHERE CDFILIAL = :B", {{"B", branch}}).empty()) {
        EXPECT_EQ(copiedBy(branch), count) << branch;
      }
    }
  }
}

TEST_P(CopyReachTest, CodesAsTheSuiteWritesThemAndUnknownBranches) {
  EXPECT_EQ(reach(" 1 "), 3);
  const std::pair<std::string, std::string> refused[] = {
      {"9999", "A filial 9999 não está cadastrada."},
      {" ", "Filial deve ser informada."},
      {std::string(300, 'x'), "A filial " + std::string(20, 'X') + " não está cadastrada."},
  };
  for (const auto& [code, message] : refused) {
    const net::RpcResponse r = call("PLA01900.rdmParamPla.GetQtFiliaisCopia", {code});
    EXPECT_FALSE(r.ok) << code;
    EXPECT_EQ(r.message, message);
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, CopyReachTest, ::testing::Values(pp::test::kSqlite, pp::test::kPostgres));

}  // namespace
}  // namespace pp::server::test
