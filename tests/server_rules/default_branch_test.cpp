// Default branches: which tables a branch takes from its default branch,
// the refusal of the host's check, and the copies to dependents.
#include "rules_fixture.h"

namespace pp::server::test {
namespace {

// Drives the server's rules for default branches through real calls and reads the outcome back
// with SQL. Saving a default branch's record stores it, then copies it to the branches that take
// the table from it, directly or through another dependent. The save answers two texts: the first
// is why the save was refused, the second why the copy failed, and both are empty on success. A
// copy not yet made is kept as a row of FILIPADRPEND, which a server start or the next save of
// that branch clears.
class DefaultBranchTest : public RulesTest {
 protected:
  // Uses EXPECT, since ASSERT cannot stand in a function that returns a value: a failed call is
  // reported with its method name and the test goes on.
  Variant estoque(const std::string& method, const VariantArray& args) {
    const net::RpcResponse r = call("Est00000.rdmEstoque." + method, args);
    EXPECT_TRUE(r.ok) << method << ": " << r.message;
    return r.value;
  }
  // An empty answer does not tell a branch without a record from one whose message is empty.
  std::string message(const std::string& branch) {
    return scalar("SELECT TXMENSCARDIA FROM PARAMPLANEJA WHERE CDFILIAL = :B", {{"B", branch}});
  }
};

// The code is normalised before the lookup: "2" must list the same tables as "0002". A branch that
// takes nothing, such as 0007, still gets a packet with its one field, only without rows.
TEST_P(DefaultBranchTest, ListsTheTablesTheDefaultBranchMaintains) {
  const struct {
    const char* branch;
    std::vector<std::string> tables;
  } cases[] = {
      {"0002", {"PARAMFILIAL", "PARAMPLANEJA"}}, {"0003", {"PARAMPLANEJA"}}, {"0001", {}}, {"0005", {}}, {"0007", {}},
      {"2", {"PARAMFILIAL", "PARAMPLANEJA"}},
  };
  for (const auto& c : cases) {
    const PacketPtr p = pla("getParamFiliPdr", {std::string(c.branch)}).asPacket();
    ASSERT_TRUE(p) << c.branch;
    ASSERT_EQ(p->fields.size(), 1u);
    EXPECT_EQ(p->fields[0].name, "NMTABPARAMFILI");
    std::vector<std::string> got;
    for (std::size_t i = 0; i < p->rows.size(); ++i) got.push_back(text(*p, i, "NMTABPARAMFILI"));
    // Compares vectors, so the order of the tables and a table listed twice count too.
    EXPECT_EQ(got, c.tables) << c.branch;
  }
}

// An empty text lets the host go on; any other text is the refusal shown to the user, naming the
// default branch and the table.
TEST_P(DefaultBranchTest, RefusesTablesMaintainedByTheDefaultBranchNamingIt) {
  const std::string refused = estoque("UtilizaFilialPadrao", {"0003", VariantArray{"PARAMPLANEJA"}}).asText();
  EXPECT_NE(refused.find("0001 - Cozinha Central Campinas"), std::string::npos) << refused;
  EXPECT_NE(refused.find("PARAMPLANEJA"), std::string::npos) << refused;

  // 0003 takes only PARAMPLANEJA from 0001, so its PARAMFILIAL is its own to change.
  EXPECT_EQ(estoque("UtilizaFilialPadrao", {"0003", VariantArray{"PARAMFILIAL"}}).asText(), "");
  EXPECT_EQ(estoque("UtilizaFilialPadrao", {"0001", VariantArray{"PARAMPLANEJA"}}).asText(), "");
  EXPECT_EQ(estoque("UtilizaFilialPadrao", {"0007", VariantArray{"PARAMPLANEJA", "PARAMFILIAL"}}).asText(), "");
  // A single table may come as a plain string instead of an array.
  EXPECT_NE(estoque("UtilizaFilialPadrao", {"0002", std::string("PARAMFILIAL")}).asText(), "");
}

// 0002 and 0003 take PARAMPLANEJA from 0001, and 0004 takes it from 0002, so the copy has to
// follow 0001, 0002, 0004 to reach the last one.
TEST_P(DefaultBranchTest, SaveOfADefaultBranchIsCopiedToEveryBranchTakingItThroughChains) {
  const PacketPtr rec = record("0001");
  ASSERT_TRUE(rec);
  const Variant result = pla("SetParamPlaneja", {modified(rec, {{"TXMENSCARDIA", "Cardápio novo"}})});
  ASSERT_TRUE(result.isArray());
  ASSERT_EQ(result.asArray().size(), 2u);
  EXPECT_EQ(result.asArray()[0].asText(), "");
  EXPECT_EQ(result.asArray()[1].asText(), "");

  EXPECT_EQ(message("0001"), "Cardápio novo");
  EXPECT_EQ(message("0002"), "Cardápio novo");
  EXPECT_EQ(message("0003"), "Cardápio novo");
  EXPECT_EQ(message("0004"), "Cardápio novo") << "a branch taking it from a dependent gets it too";
  EXPECT_EQ(message("0005"), "Mensagem 5") << "a branch with no default branch";
  EXPECT_EQ(message("0006"), "") << "a rescinded branch";
  EXPECT_EQ(message("0007"), "") << "a branch that takes nothing";
  // The whole record travels, but not the other table.
  EXPECT_EQ(scalar("SELECT TXLAYOUTCATR FROM PARAMPLANEJA WHERE CDFILIAL = '0002'"), "layout central");
  // 0002 takes PARAMFILIAL from 0001 as well, yet saving PARAMPLANEJA must not carry that table
  // along.
  EXPECT_EQ(scalar("SELECT IDCOMCUSPERC FROM PARAMFILIAL WHERE CDFILIAL = '0002'"), "C");
}

// A few dependents are named in the copy itself, many go through the set of
// destinations: both reach the whole chain, and a chain that comes back to
// the default branch ends there.
TEST_P(DefaultBranchTest, ShortAndLongChainsOfDependentsAreCopiedAlike) {
  for (const int length : {2, 12}) {
    // Clears the links of the pass before. The rows naming the branches go first and the branches
    // last.
    exec("DELETE FROM FILIPARAMPADR WHERE CDFILIAL LIKE '01%'");
    exec("DELETE FROM PARAMPLANEJA WHERE CDFILIAL LIKE '01%'");
    exec("DELETE FROM FILIAL WHERE CDFILIAL LIKE '01%'");
    std::string parent = "0005";
    for (int i = 1; i <= length; ++i) {
      // Pads to four characters: 2 gives 0102 and 12 gives 0112, all matched by LIKE '01%'.
      const std::string code = "01" + std::string(i < 10 ? "0" : "") + std::to_string(i);
      exec(
          "INSERT INTO FILIAL (CDFILIAL, NMFILIAL, IDCNTRRESC, CDFILCENTPME, IDFILCENTPME, CDFILIPADR) "
          "VALUES (:C, 'Elo', 'N', '0001', 'N', :P)",
          {{"C", code}, {"P", parent}});
      // Naming a default branch is not enough: without this row the link would take nothing and
      // the chain would stop there.
      exec("INSERT INTO FILIPARAMPADR (CDFILIAL, NMTABPARAMFILI) VALUES (:C, 'PARAMPLANEJA')", {{"C", code}});
      parent = code;
    }
    // Closes the ring. With two links 0005 names 0102, 0102 names 0101 and 0101 names 0005. 0005
    // itself takes no table, so its save is not refused.
    exec("UPDATE FILIAL SET CDFILIPADR = :P WHERE CDFILIAL = '0005'", {{"P", parent}});
    const std::string text = "Corrente de " + std::to_string(length);
    const Variant result = pla("SetParamPlaneja", {modified(record("0005"), {{"TXMENSCARDIA", text}})});
    ASSERT_TRUE(result.isArray());
    EXPECT_EQ(result.asArray()[0].asText() + result.asArray()[1].asText(), "") << length;
    // The links were given no PARAMPLANEJA record, so the count also proves that the copy creates
    // missing ones. 0005 does not match '01%' and is not counted.
    EXPECT_EQ(
        scalar("SELECT COUNT(*) FROM PARAMPLANEJA WHERE CDFILIAL LIKE '01%' AND TXMENSCARDIA = :M", {{"M", text}}),
        std::to_string(length));
    EXPECT_EQ(message("0002"), "Mensagem 2") << "other default branches' dependents are left alone";
    // Opens the ring again before the next pass deletes the branch 0005 points to.
    exec("UPDATE FILIAL SET CDFILIPADR = NULL WHERE CDFILIAL = '0005'");
  }
}

// A code in the copied record may mean something only at the source. It is kept if the dependent
// has it, turned into the dependent's own equivalent, or dropped in favour of what the dependent
// held.
TEST_P(DefaultBranchTest, CopiedCodesOfTheSourceAreMappedOrLeftToTheDependent) {
  // Any change will do, since the copy carries the whole record and not just the edited column.
  pla("SetParamPlaneja", {modified(record("0001"), {{"TXMENSCARDIA", "x"}})});
  auto row = [&](const std::string& b, const char* col) {
    return scalar(std::string("SELECT ") + col + " FROM PARAMPLANEJA WHERE CDFILIAL = :B", {{"B", b}});
  };
  // Service 00009 exists only at the source: each dependent keeps its own.
  EXPECT_EQ(row("0002", "CDSERVRETPME"), "00002");
  EXPECT_EQ(row("0003", "CDSERVRETPME"), "00007");
  EXPECT_EQ(row("0004", "CDSERVRETPME"), "") << "a new record keeps nothing of its own";
  // The source's own dish 0101001002: 0002 has its own dish of that code.
  EXPECT_EQ(row("0002", "CDPRACONSFIX"), "0101001002");
  // The dish code stays while its owner changes from the source to 0002; the two columns have to
  // move as a pair.
  EXPECT_EQ(row("0002", "CDFILCONSFIX"), "0002");
  EXPECT_EQ(row("0003", "CDPRACONSFIX"), "") << "no such dish for 0003: its own (empty) default stays";
  // A standard dish serves everybody.
  EXPECT_EQ(row("0003", "CDPRACONSPER"), "0101001001");
  EXPECT_EQ(row("0003", "CDFILCONSPER"), "P");
  // Menu type 0000000001 exists for 0002 as central; not for 0003.
  EXPECT_EQ(row("0002", "CDTCACONSFIX"), "0000000001");
  EXPECT_EQ(row("0003", "CDTCACONSFIX"), "");
}

TEST_P(DefaultBranchTest, FailedCopyLeavesTheSaveStoredAndEveryDependentUntouched) {
  // 0004 is reached only through 0002, so the failure comes deep in the chain and has to undo the
  // other dependents too.
  failWritesOf("PARAMPLANEJA", "0004");
  const PacketPtr rec = record("0001");
  const Snapshot before = snapshot();
  const Variant result = pla("SetParamPlaneja", {modified(rec, {{"TXMENSCARDIA", "Cardápio novo"}})});
  ASSERT_TRUE(result.isArray());
  // The save and the copy succeed or fail apart: the first text is empty because the record is
  // stored, and only the second carries an error.
  EXPECT_EQ(result.asArray()[0].asText(), "");
  EXPECT_NE(result.asArray()[1].asText(), "");
  EXPECT_EQ(message("0001"), "Cardápio novo");
  // Exactly four cells may differ: the saved message and the three columns of the one row that
  // records the owed copy.
  EXPECT_EQ(changedCells(before, snapshot()),
            (std::set<std::string>{"PARAMPLANEJA(0001).TXMENSCARDIA", "FILIPADRPEND(0001,PARAMPLANEJA).CDFILIAL",
                                   "FILIPADRPEND(0001,PARAMPLANEJA).NMTABPARAMFILI",
                                   "FILIPADRPEND(0001,PARAMPLANEJA).NRSEQPEND"}))
      << "0002 and 0003 could be written, 0004 not: none of them is; the copy stays owed";
}

TEST_P(DefaultBranchTest, RefusesTheRecordOfABranchItsDefaultBranchMaintains) {
  const Snapshot before = snapshot();
  const Variant result = pla("SetParamPlaneja", {modified(record("0003"), {{"TXMENSCARDIA", "Por conta própria"}})});
  ASSERT_TRUE(result.isArray());
  const std::string refused = result.asArray()[0].asText();
  EXPECT_NE(refused.find("Operação bloqueada!"), std::string::npos) << refused;
  EXPECT_NE(refused.find("0001 - Cozinha Central Campinas"), std::string::npos) << refused;
  EXPECT_EQ(result.asArray()[1].asText(), "");
  // Nothing at all may change, so a refused save must not leave an owed copy behind either.
  EXPECT_EQ(changedCells(before, snapshot()), std::set<std::string>{});

  // A branch naming a default branch it takes nothing from keeps its record.
  const Variant own = pla("SetParamPlaneja", {inserted(record("0001")->fields, {[&] {
                                                         Row r = record("0001")->rows.at(0);
                                                         // The first field is the branch code: 0001's record
                                                         // is sent as a new record of 0007.
                                                         r.at(0) = Variant("0007");
                                                         return r;
                                                       }()})});
  EXPECT_EQ(own.asArray()[0].asText(), "");
}

// The transport data stay the dependent's own: the screen lets a dependent
// edit them, so its save is stored and the default branch's copy leaves them.
TEST_P(DefaultBranchTest, ADependentKeepsItsOwnTransportData) {
  // Callers compare the value as a number, so 42 and 42.0 pass alike. On an empty value std::stod
  // throws and the test fails.
  auto minimum = [&](const std::string& b) {
    return scalar("SELECT VRPEMINCONT FROM PARAMPLANEJA WHERE CDFILIAL = :B", {{"B", b}});
  };
  const Variant own = pla("SetParamPlaneja", {modified(record("0003"), {{"VRPEMINCONT", 42.0}})});
  ASSERT_TRUE(own.isArray());
  EXPECT_EQ(own.asArray()[0].asText(), "");
  EXPECT_EQ(std::stod(minimum("0003")), 42.0);

  const Variant mixed =
      pla("SetParamPlaneja", {modified(record("0003"), {{"VRPEMINCONT", 7.0}, {"TXMENSCARDIA", "Por conta própria"}})});
  EXPECT_NE(mixed.asArray()[0].asText().find("Operação bloqueada!"), std::string::npos)
      << "any other column is still the default branch's";
  // The refusal covers the whole save: the 7.0 was allowed by itself but is not stored beside a
  // refused column.
  EXPECT_EQ(std::stod(minimum("0003")), 42.0);

  pla("SetParamPlaneja", {modified(record("0001"), {{"VRPEMINCONT", 10.0}, {"TXMENSCARDIA", "Cardápio novo"}})});
  EXPECT_EQ(message("0003"), "Cardápio novo");
  EXPECT_EQ(std::stod(minimum("0003")), 42.0) << "the copy leaves the dependent's transport data";
}

// What a crash between the save and its copy leaves: the record stored and
// the copy recorded as owed.
TEST_P(DefaultBranchTest, ACopyLeftOwedIsCompletedWhenAServerStartsAndAtTheNextSave) {
  // Written straight to the database, so the server does not see the change and copies nothing, as
  // the check on 0002 below confirms.
  exec("UPDATE PARAMPLANEJA SET TXMENSCARDIA = 'Antes da queda' WHERE CDFILIAL = '0001'");
  exec("INSERT INTO FILIPADRPEND (CDFILIAL, NMTABPARAMFILI) VALUES ('0001', 'PARAMPLANEJA')");
  EXPECT_EQ(message("0002"), "Mensagem 2");
  { EmbeddedServer restarted(target_, "rules-test-restarted"); }
  // The restarted server is already destroyed here, so it must have finished the owed copies
  // within its lifetime.
  for (const char* b : {"0002", "0003", "0004"}) EXPECT_EQ(message(b), "Antes da queda") << b;
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM FILIPADRPEND"), "0");

  // Owed and then the branch is saved again: the new save's copy covers it.
  exec("INSERT INTO FILIPADRPEND (CDFILIAL, NMTABPARAMFILI) VALUES ('0001', 'PARAMPLANEJA')");
  pla("SetParamPlaneja", {modified(record("0001"), {{"TXMENSCARSEM", "Semana nova"}})});
  EXPECT_EQ(scalar("SELECT TXMENSCARSEM FROM PARAMPLANEJA WHERE CDFILIAL = '0004'"), "Semana nova");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM FILIPADRPEND"), "0");
}

TEST_P(DefaultBranchTest, RefusedSaveAnswersTheReasonAndCopiesNothing) {
  const PacketPtr rec = record("0001");
  // Changes the row after rec was read, so the save rests on a value that is no longer stored and
  // must be refused.
  exec("UPDATE PARAMPLANEJA SET TXMENSCARDIA = 'outro usuário' WHERE CDFILIAL = '0001'");
  const Variant result = pla("SetParamPlaneja", {modified(rec, {{"TXMENSCARDIA", "Cardápio novo"}})});
  ASSERT_TRUE(result.isArray());
  EXPECT_NE(result.asArray()[0].asText(), "");
  EXPECT_EQ(result.asArray()[1].asText(), "");
  EXPECT_EQ(message("0002"), "Mensagem 2");
}

TEST_P(DefaultBranchTest, HostUpdateCopiesTheNamedTableToItsDependents) {
  // The host writes PARAMFILIAL itself and then names the table to the server, which copies what
  // it finds stored.
  exec("UPDATE PARAMFILIAL SET IDCOMCUSPERC = 'T', VRPERCENTACRES = 33 WHERE CDFILIAL = '0001'");
  EXPECT_EQ(estoque("AtualizaFilialPadrao", {"0001", "PARAMFILIAL", "", ""}).asText(), "");
  EXPECT_EQ(scalar("SELECT VRPERCENTACRES FROM PARAMFILIAL WHERE CDFILIAL = '0002'"), "33");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM PARAMFILIAL WHERE CDFILIAL = '0003'"), "0") << "0003 takes only PARAMPLANEJA";
  EXPECT_EQ(message("0003"), "Mensagem 3") << "PARAMPLANEJA is not copied by a PARAMFILIAL update";

  EXPECT_EQ(estoque("AtualizaFilialPadrao", {"0005", "PARAMPLANEJA", "", ""}).asText(), "") << "no dependents";
  // FILIAL is not a table a branch can take from its default branch, so the answer is a reason and
  // not an empty text.
  EXPECT_NE(estoque("AtualizaFilialPadrao", {"0001", "FILIAL", "", ""}).asText(), "");
}

INSTANTIATE_TEST_SUITE_P(Backends, DefaultBranchTest, ::testing::Values(pp::test::kSqlite, pp::test::kPostgres));

}  // namespace
}  // namespace pp::server::test
