// The export of parameter groups: what each group copies, the destinations
// ("T" or a list) and the refusals that leave every branch as it was.
#include <map>
#include <set>
#include <string_view>

#include "rules_fixture.h"
#include "server/schema.h"

namespace pp::server::test {
namespace {

// Runs ExpParam with chosen parameter groups, a source and destinations, and compares snapshots of
// the database taken before and after. The helpers build the request, make the source differ from
// the destination and turn changed cells into short names that can be compared with a table. An
// empty result text means success, and the destination argument then comes back as the list of
// branches updated. On a refusal it comes back as it was sent and no cell changes.
class ExportTest : public RulesTest {
 protected:
  // The packet of GetParametros has one field per group, and "S" in its only used row selects that
  // group. The flags are set in a copy, leaving the answered packet as it was.
  PacketPtr flags(const std::vector<std::string>& chosen) {
    PacketPtr p = pla("GetParametros").asPacket();
    auto copy = std::make_shared<DataPacket>(*p);
    for (const std::string& f : chosen)
      copy->rows.at(0).at(static_cast<std::size_t>(copy->fieldIndex(f))) = Variant("S");
    return copy;
  }
  // Answers the result text; `destination` comes back as the server left it.
  std::string exportTo(const std::vector<std::string>& groups, std::string& destination,
                       const std::string& source = "0001") {
    // The destination is the third argument and is passed by reference: it is read back from the
    // same slot after the call.
    VariantArray args{flags(groups), source, destination, std::string("POR")};
    const Variant result = plaRef("ExpParam", args);
    destination = args[2].asText();
    return result.asText();
  }
  // Takes the names from the server, so a group added there is exported by the tests that use all
  // groups without a change here.
  std::vector<std::string> allGroups() {
    std::vector<std::string> names;
    const PacketPtr p = pla("GetParametros").asPacket();
    for (const FieldDef& f : p->fields) names.push_back(f.name);
    return names;
  }

  // Every plain column of the source's record unlike the destination's, so
  // that a column copied by mistake shows. The code columns keep the
  // fixture's values: codes the destination 0005 lacks, a standard dish, and
  // an empty per-capita menu type over a destination's own.
  void differentSource() {
    const std::set<std::string> codes = {"CDFILIAL",     "CDSERVRETPME", "CDPRACONSFIX", "CDFILCONSFIX",
                                         "CDPRACONSPER", "CDFILCONSPER", "CDTCACONSFIX", "CDTCACONSPER"};
    std::string set;
    // Walks the schema rather than a fixed list, so a column added later also gets a value, 'Z'
    // for text and 777 for the rest, and shows up if a group copies it.
    for (const ColumnDef& c : findTable("PARAMPLANEJA")->columns)
      if (!codes.count(c.name))
        set += (set.empty() ? "" : ", ") + c.name + (c.type == ColType::Text ? " = 'Z'" : " = 777");
    exec("UPDATE PARAMPLANEJA SET " + set + " WHERE CDFILIAL = '0001'");
    // Gives the destination a value where the source has none; otherwise copying an empty value
    // would change nothing and go unseen.
    exec("UPDATE PARAMPLANEJA SET CDTCACONSPER = '0000000007' WHERE CDFILIAL = '0005'");
  }
  // A changed cell of `branch` read as "PARAMPLANEJA.COLUMN",
  // "SERVICO.COLUMN#service" or the name of a per-branch list; a cell of
  // another branch or table stays as it is.
  static std::string what(const std::string& cell, const std::string& branch) {
    // For branch 0005, "SERVICO(0005,00001).IDCONSSERVCA" splits into table SERVICO and key
    // "0005,00001", and becomes "SERVICO.IDCONSSERVCA#00001".
    const std::size_t open = cell.find('('), close = cell.find(").");
    const std::string table = cell.substr(0, open), key = cell.substr(open + 1, close - open - 1);
    const std::size_t comma = key.find(',');
    // A key of one part has no comma; substr then takes the whole key, which is the branch. A cell
    // of another branch is returned whole, so it matches no expected entry and fails the
    // comparison.
    if (key.substr(0, comma) != branch) return cell;
    if (table == "PARAMPLANEJA" || table == "PARAMFILIAL") return table + "." + cell.substr(close + 2);
    if (table == "SERVICO") return table + "." + cell.substr(close + 2) + "#" + key.substr(comma + 1);
    // All the rows of a per-branch list shrink to the table's name, so the expected sets do not
    // depend on how many rows the fixture has.
    return table;
  }
  // Swaps the four characters after the parenthesis, so "METARISL(0005,..." becomes
  // "METARISL(0001,...". It relies on branch codes of exactly four characters that come first in
  // the key.
  static std::string ofBranch(const std::string& cell, const std::string& branch) {
    const std::size_t open = cell.find('(');
    return cell.substr(0, open + 1) + branch + cell.substr(open + 5);
  }
  void restart() {
    // The running server goes before SetUp prepares a new one. Each group then starts from the
    // fixture's data, not from what the previous group copied.
    server_.reset();
    SetUp();
    differentSource();
  }
};

// The whole database is compared before and after: the destination changes
// in exactly the cells of the group, each to the source's value, and no
// other branch or table changes.
TEST_P(ExportTest, EachGroupCopiesExactlyItsContent) {
  const struct {
    const char* group;
    std::set<std::string> changes;
  } cases[] = {
      {"PLANEJAMENTO",
       {// CDSERVRETPME stays: 0005 has no service 00009.
        "PARAMPLANEJA.CDNUTRRELAT1",     "PARAMPLANEJA.CDNUTRRELAT2",  "PARAMPLANEJA.CDNUTRRELAT3",
        "PARAMPLANEJA.CDNUTRRELAT4",     "PARAMPLANEJA.IDBLPRCUSZER",  "PARAMPLANEJA.IDCOMCUSPERC",
        "PARAMPLANEJA.IDCARDIAUTIL",     "PARAMPLANEJA.IDCONSGRPRAT",  "PARAMPLANEJA.IDCUSPADCAR",
        "PARAMPLANEJA.IDRESTRCARD",      "PARAMPLANEJA.IDSOMACOMEST",  "PARAMPLANEJA.IDACOMPCUSTO",
        "PARAMPLANEJA.IDCALPADCMP",      "PARAMPLANEJA.CDTPCUSTCMP",   "PARAMPLANEJA.VRINDCALCMP",
        "PARAMPLANEJA.IDCARDIFRETI",     "PARAMPLANEJA.CDTPRETIPADR",  "PARAMPLANEJA.IDPRINVENRETI",
        "PARAMPLANEJA.IDSERVINCFILAGR",  "PARAMPLANEJA.IDBLOQNECCOMP", "PARAMPLANEJA.IDENVMAILCARD",
        "PARAMPLANEJA.IDRESTRAPROVCARD", "PARAMFILIAL.IDCOMCUSPERC",   "PARAMFILIAL.IDUTRETBASEINVE",
        "SERVICO.IDCONSSERVCA#00001",    "SERVICO.IDCONSSERVCA#00002"}},
      {"SAFRACARD",
       {"PARAMPLANEJA.NRCORSAFRA", "PARAMPLANEJA.NRCORINICSAF", "PARAMPLANEJA.NRCORENTRSAF", "PARAMPLANEJA.NRCORNUTIL",
        "PARAMPLANEJA.NRCORNALTE", "PARAMPLANEJA.NRCORCARDESP", "PARAMPLANEJA.NRCORCARDREV", "PARAMPLANEJA.IDCONSPROD",
        "PARAMPLANEJA.IDALTCOMCARD", "PARAMPLANEJA.VRPEMAXDIFPLAPA", "PARAMPLANEJA.VRPEMINDIFPLAPA",
        "PARAMPLANEJA.CDTIPOCUSTODESC", "PARAMPLANEJA.IDBLQFECHCARD", "SERVICO.IDCARDDESCENTR#00001",
        "SERVICO.IDCARDDESCENTR#00002"}},
      {"METARISL", {"METARISL", "GRTIPOPRMETA", "PESOMETARISL"}},
      {"EFETIVOS",
       {"PARAMPLANEJA.TXLAYOUTCATR", "PARAMPLANEJA.IDEFETCARDIA", "PARAMPLANEJA.IDPERLEFESRETPLA",
        "PARAMPLANEJA.IDBLQEFEDIAFECH", "PARAMPLANEJA.NRDIAANTDTPROC", "PARAMPLANEJA.IDPEREFEPOSDTPR"}},
      {"MSGCARDADIA", {"PARAMPLANEJA.TXMENSCARDIA"}},
      {"MSGCARDASEM", {"PARAMPLANEJA.TXMENSCARSEM"}},
      {"MSGCARDAMES", {"PARAMPLANEJA.TXMENSCARMES"}},
      {"REQRETPRAT",
       {// The source's own fixed-consumption dish and its menu type do not
        // exist for 0005: they stay; the standard per-capita dish does.
        "PARAMPLANEJA.IDUTREQUPRAT", "PARAMPLANEJA.CDTPRCONSFIX", "PARAMPLANEJA.CDTPRCONSPER",
        "PARAMPLANEJA.CDPRACONSPER", "PARAMPLANEJA.CDFILCONSPER", "PARAMPLANEJA.CDTCACONSPER",
        "PARAMPLANEJA.IDRATEIORETGER", "PARAMPLANEJA.IDEXIBESALDOESTRETI"}},
      {"CONFPRATO",
       {"PARAMPLANEJA.IDAPRERECE", "PARAMPLANEJA.IDGANHOCOCC", "PARAMPLANEJA.IDAPROVCOCC", "PARAMPLANEJA.IDPERDALIMP",
        "PARAMPLANEJA.IDAPROVLIMP", "PARAMPLANEJA.IDTEMPPREP", "PARAMPLANEJA.IDQTLIQUBRUT", "PARAMPLANEJA.IDBLOALTRELO",
        "PARAMPLANEJA.IDUTREQCOMPENTD", "PARAMPLANEJA.IDUTDIASLIMSEG", "PARAMPLANEJA.IDPERDADEGELO"}},
      {"DADOSTRANS", {"PARAMPLANEJA.VRPEMINCONT", "UNIDMEDFILI"}},
      {"CALCCONSPLAN", {"PARAMFILIAL.VRPERCENTACRES", "PRODNALT"}},
      {"PRODUCAODISTRIBUICAO",
       {"PARAMPLANEJA.CDTPDISTRSAID", "PARAMPLANEJA.CDTPDISTRENTR", "PARAMPLANEJA.IDOPDISTRSAID",
        "PARAMPLANEJA.IDOPDISTRENTR", "PARAMPLANEJA.QTDIAVALPRODA", "PARAMPLANEJA.QTVALIDPRODCONG",
        "PARAMPLANEJA.QTVALIDPRODRESF"}},
      {"ELCARDAPIO",
       {"PARAMPLANEJA.IDPERCCOME", "PARAMPLANEJA.CDTIPOCUSTOPLA", "PARAMPLANEJA.CDTIPOCUSTOREA",
        "PARAMPLANEJA.IDEXIBECUSTO", "SERVICO.IDUTPRATRELAC#00001", "SERVICO.IDUTPRATRELAC#00002"}},
  };
  // A group added to the server without a case here fails at once instead of going untested.
  ASSERT_EQ(std::size(cases), allGroups().size());
  for (const auto& c : cases) {
    restart();
    // Taken after the restart, so the changes made by differentSource do not count as changes of
    // the export.
    const Snapshot before = snapshot();
    std::string destination = "0005";
    EXPECT_EQ(exportTo({c.group}, destination), "") << c.group;
    EXPECT_EQ(destination, "0005") << c.group;
    const Snapshot after = snapshot();
    std::set<std::string> changes;
    for (const std::string& cell : changedCells(before, after)) {
      changes.insert(what(cell, "0005"));
      const std::string source = ofBranch(cell, "0001");
      // After the export a changed cell exists at the destination exactly when the source had it.
      // This covers list rows added as well as list rows removed.
      EXPECT_EQ(after.count(cell), before.count(source)) << c.group << " " << cell;
      // The branch code is the one cell of a copied row that must differ from the source's.
      const bool key = std::string_view(cell).ends_with(").CDFILIAL");  // a new list row is the destination's
      if (after.count(cell) && before.count(source) && !key) {
        EXPECT_EQ(after.at(cell), before.at(source)) << c.group << " " << cell;
      }
    }
    // The loop above judges only cells that changed; this comparison finds a column that should
    // have been copied and was not, or one that should have been left alone.
    EXPECT_EQ(changes, c.changes) << c.group;
  }
}

TEST_P(ExportTest, CodesOfTheSourceReachADestinationOnlyWhereItHasThem) {
  // Service 00001 exists at both destinations; the source's own dish
  // 0101001002 only at 0002 (its own of that code); dish 0101001003 of the
  // source also as a standard dish; menu type 0000000001 only at 0002 as
  // central kitchen.
  exec(
      "INSERT INTO PRATO (CDPRATO, CDFILAUXPRAT, CDNVPRATO, NMPRATO, CDTIPOPRAT) VALUES "
      "('0101001003', 'P', '4', 'Baião Padrão', '02')");
  // The per-capita dish is made the source's own, so the export must turn its owner from 0001 into
  // "P" to serve the destinations.
  exec(
      "UPDATE PARAMPLANEJA SET CDSERVRETPME = '00001', CDPRACONSPER = '0101001003', CDFILCONSPER = '0001' "
      "WHERE CDFILIAL = '0001'");
  std::string destination = "0002,0003";
  // Both groups are needed: PLANEJAMENTO carries the service, REQRETPRAT the dishes and the menu
  // type.
  ASSERT_EQ(exportTo({"PLANEJAMENTO", "REQRETPRAT"}, destination), "");
  const struct {
    const char* branch;
    const char *service, *fixedDish, *fixedOwner, *perCapitaDish, *perCapitaOwner, *menuType;
  } cases[] = {
      {"0002", "00001", "0101001002", "0002", "0101001003", "P", "0000000001"},
      {"0003", "00001", "", "", "0101001003", "P", ""},
  };
  // A dish and its owner are checked together: 0002 gets both rewritten to its own, while 0003 has
  // no such dish and must end with both empty.
  for (const auto& c : cases) {
    const db::ResultSet rs = db()->query(
        "SELECT CDSERVRETPME, CDPRACONSFIX, CDFILCONSFIX, CDPRACONSPER, CDFILCONSPER, CDTCACONSFIX FROM PARAMPLANEJA "
        "WHERE CDFILIAL = :B",
        {{"B", std::string(c.branch)}});
    ASSERT_EQ(rs.rows.size(), 1u) << c.branch;
    const std::vector<std::string> expected = {c.service,       c.fixedDish,      c.fixedOwner,
                                               c.perCapitaDish, c.perCapitaOwner, c.menuType};
    std::vector<std::string> got;
    for (const Variant& v : rs.rows[0]) got.push_back(v.toString());
    EXPECT_EQ(got, expected) << c.branch;
  }
}

TEST_P(ExportTest, SettingsASourceDoesNotHoldArriveEmpty) {
  // 0003 has no row of PARAMFILIAL: its increase percentage reads empty.
  std::string destination = "0005,0007";
  const Snapshot before = snapshot();
  ASSERT_EQ(exportTo({"CALCCONSPLAN"}, destination, "0003"), "");
  // The empty percentage replaces the one 0005 had. 0007 has no PARAMFILIAL row, and no row is
  // created just to hold an empty value.
  EXPECT_EQ(changedCells(before, snapshot()),
            (std::set<std::string>{"PARAMFILIAL(0005).VRPERCENTACRES", "PRODNALT(0005,0000000013).CDFILIAL",
                                   "PRODNALT(0005,0000000013).CDPRODUTO", "PRODNALT(0005,0000000013).IDPRODNAREQPREV"}))
      << "0007 without a row gets none";
  // Asks for NULL itself, so a percentage stored as 0 would fail.
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM PARAMFILIAL WHERE CDFILIAL = '0005' AND VRPERCENTACRES IS NULL"), "1");
}

TEST_P(ExportTest, AllGroupsToEveryBranchAnswerTheBranchesUpdated) {
  std::string destination = "T";
  const Snapshot before = snapshot();
  ASSERT_EQ(exportTo(allGroups(), destination), "");
  // "T" is answered with the actual codes, and the caller learns from them which branches were
  // reached.
  EXPECT_EQ(destination, "0002,0003,0004,0005,0007") << "neither the source nor the rescinded 0006";
  const std::set<std::string> written = {"PARAMPLANEJA", "PARAMFILIAL",  "SERVICO",     "METARISL",
                                         "GRTIPOPRMETA", "PESOMETARISL", "UNIDMEDFILI", "PRODNALT"};
  for (const std::string& cell : changedCells(before, snapshot())) {
    const std::string table = cell.substr(0, cell.find('('));
    // The four characters after the parenthesis are the branch. A change in 0001 or 0006 fails
    // here, because neither is in the answered list.
    EXPECT_TRUE(written.count(table) && destination.find(cell.substr(table.size() + 1, 4)) != std::string::npos)
        << cell;
  }
  // 0007 had no PARAMPLANEJA record: the export creates it, filling in CDPARPLANEJA as well.
  EXPECT_EQ(scalar("SELECT TXMENSCARDIA FROM PARAMPLANEJA WHERE CDFILIAL = '0007'"), "Bom apetite!");
  EXPECT_EQ(scalar("SELECT CDPARPLANEJA FROM PARAMPLANEJA WHERE CDFILIAL = '0007'"), "1");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM METARISL WHERE CDFILIAL = '0004'"), "2");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM PARAMPLANEJA WHERE CDFILIAL = '0006'"), "0");
  EXPECT_EQ(scalar("SELECT CDFILIAL FROM PARAMPLANEJA WHERE CDFILIAL = '0001'"), "0001");
}

TEST_P(ExportTest, ARepeatedExportWritesOnlyTheRowsThatDiffer) {
  std::string destination = "T";
  ASSERT_EQ(exportTo(allGroups(), destination), "");
  // Counting starts after the first export, so only the writes of the repeated one are seen.
  countWritesOf({"PARAMPLANEJA", "PARAMFILIAL", "SERVICO", "METARISL", "GRTIPOPRMETA", "PESOMETARISL", "UNIDMEDFILI",
                 "PRODNALT"});
  // The first export replaced "T" with a list of codes, so it has to be set again.
  destination = "T";
  ASSERT_EQ(exportTo(allGroups(), destination), "");
  EXPECT_EQ(writes(), 0) << "nothing differs";

  // One sample quantity, one month target and one message of the source change.
  exec("UPDATE UNIDMEDFILI SET QTAMOSTRAUN = 7 WHERE CDFILIAL = '0001' AND SGUNIDADE = 'KG'");
  // A row removed from the source must also go from each destination, not merely stop being
  // copied.
  exec("DELETE FROM METARISL WHERE CDFILIAL = '0001' AND DTREFMETRISL = '2026-02-01 00:00:00'");
  exec("UPDATE PARAMPLANEJA SET TXMENSCARMES = 'Mês novo' WHERE CDFILIAL = '0001'");
  const Snapshot before = snapshot();
  // Takes the count after the source's own edits, so that subtracting it leaves only the writes of
  // the export.
  const int sourceWrites = writes();
  destination = "T";
  ASSERT_EQ(exportTo(allGroups(), destination), "");
  // The destinations are 0002, 0003, 0004, 0005 and 0007: 5 x 3 = 15. Rewriting a record that is
  // already equal would raise the count.
  EXPECT_EQ(writes() - sourceWrites, 15) << "five destinations, one row of each of the three tables";
  // Six are the source and its five destinations.
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM UNIDMEDFILI WHERE SGUNIDADE = 'KG' AND QTAMOSTRAUN = 7"), "6");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM METARISL WHERE DTREFMETRISL > '2026-01-15 00:00:00'"), "0");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM PARAMPLANEJA WHERE TXMENSCARMES = 'Mês novo'"), "6");
  // Five destinations with one quantity, one message and the four cells of the deleted target give
  // 30 changed cells.
  EXPECT_EQ(changedCells(before, snapshot()).size(), 5u * (1 + 1 + 4))
      << "the quantity, the message, a target's four cells";
}

TEST_P(ExportTest, AListUpdatesOnlyItsBranches) {
  // Tries the forms a list may take: blanks, quotes, a short code, both separators and a repeated
  // branch. The answer is normalised to "0003,0005", with 0005 once.
  std::string destination = " 3; '0005',0005 ";
  ASSERT_EQ(exportTo({"MSGCARDADIA"}, destination), "");
  EXPECT_EQ(destination, "0003,0005");
  EXPECT_EQ(scalar("SELECT TXMENSCARDIA FROM PARAMPLANEJA WHERE CDFILIAL = '0003'"), "Bom apetite!");
  EXPECT_EQ(scalar("SELECT TXMENSCARDIA FROM PARAMPLANEJA WHERE CDFILIAL = '0005'"), "Bom apetite!");
  EXPECT_EQ(scalar("SELECT TXMENSCARDIA FROM PARAMPLANEJA WHERE CDFILIAL = '0002'"), "Mensagem 2");
}

TEST_P(ExportTest, ADestinationThatIsADefaultBranchPassesTheExportOnToItsDependents) {
  std::string destination = "0002";
  ASSERT_EQ(exportTo({"MSGCARDADIA", "CALCCONSPLAN"}, destination), "");
  // 0004 was not asked for, but it takes its record from 0002, so it is updated in the same export
  // and reported with it.
  EXPECT_EQ(destination, "0002,0004");
  EXPECT_EQ(scalar("SELECT TXMENSCARDIA FROM PARAMPLANEJA WHERE CDFILIAL = '0004'"), "Bom apetite!");
  EXPECT_EQ(scalar("SELECT TXLAYOUTCATR FROM PARAMPLANEJA WHERE CDFILIAL = '0004'"), "layout 2")
      << "the whole record of its default branch";
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM PRODNALT WHERE CDFILIAL = '0004'"), "0")
      << "lists are not default-branch tables";
}

// A destination whose record its default branch maintains receives the
// export through its default branch only: with it, or when it is the source.
TEST_P(ExportTest, ADestinationMaintainedByItsDefaultBranchFollowsIt) {
  // 0004 is accepted here because 0002, which maintains its record, is in the same list; alone it
  // is refused, as a case further down shows.
  std::string destination = "0002,0004";
  ASSERT_EQ(exportTo({"MSGCARDADIA"}, destination), "");
  EXPECT_EQ(scalar("SELECT TXMENSCARDIA FROM PARAMPLANEJA WHERE CDFILIAL = '0004'"), "Bom apetite!");

  // With "T", one whose default branch receives nothing (its contract is
  // rescinded) is left out.
  exec("UPDATE FILIAL SET CDFILIPADR = '0006' WHERE CDFILIAL = '0005'");
  // Together with the update above this puts 0005 under 0006: one statement names the default
  // branch, the other the table taken from it.
  exec("INSERT INTO FILIPARAMPADR (CDFILIAL, NMTABPARAMFILI) VALUES ('0005', 'PARAMPLANEJA')");
  destination = "T";
  ASSERT_EQ(exportTo({"MSGCARDASEM"}, destination), "");
  // An explicit list naming such a branch is refused, whereas "T" simply passes over 0005 and
  // updates the others.
  EXPECT_EQ(destination, "0002,0003,0004,0007");
  EXPECT_EQ(scalar("SELECT TXMENSCARSEM FROM PARAMPLANEJA WHERE CDFILIAL = '0005'"), "Semana 5");
  EXPECT_EQ(scalar("SELECT TXMENSCARSEM FROM PARAMPLANEJA WHERE CDFILIAL = '0007'"), "Semana da fruta");
}

TEST_P(ExportTest, RefusedDestinationsWriteNothing) {
  // Lists that mix a good branch with a bad one put the good one first, so a write made before the
  // whole list is checked would show. A list holding only the source counts as empty.
  const struct {
    const char* destination;
    const char* named;
  } cases[] = {
      {"0005,0099", "0099"},
      {"0006", "rescindido"},
      {"0005,0006", "0006 - Clínica Bela Vista"},
      {"0005' OR '1'='1", "não está cadastrada"},
      {"", "Filial de destino"},
      {"0001", "Filial de destino"},
      {"0004", "da filial 0004 são atualizados pela filial padrão 0002"},
  };
  for (const auto& c : cases) {
    std::string destination = c.destination;
    const Snapshot before = snapshot();
    // Exports all groups, so a write to any of their tables before the refusal would appear in the
    // snapshot.
    const std::string refused = exportTo(allGroups(), destination);
    EXPECT_NE(refused.find(c.named), std::string::npos) << c.destination << ": " << refused;
    EXPECT_EQ(destination, c.destination) << "the destination comes back as sent";
    EXPECT_EQ(changedCells(before, snapshot()), std::set<std::string>()) << c.destination;
  }
}

TEST_P(ExportTest, AWriteFailingAtTheLastDestinationLeavesEveryBranchAsItWas) {
  // 0007 is the last destination of "T", so the branches before it may already have been written
  // when this fails, and all of that must be rolled back.
  failWritesOf("PRODNALT", "0007");
  const Snapshot before = snapshot();
  std::string destination = "T";
  EXPECT_NE(exportTo(allGroups(), destination), "");
  // The list of updated branches may only be answered once the export has succeeded.
  EXPECT_EQ(destination, "T");
  EXPECT_EQ(changedCells(before, snapshot()), std::set<std::string>());
}

TEST_P(ExportTest, RefusesAnExportWithoutGroupsOrWithAnUnknownSource) {
  std::string destination = "T";
  EXPECT_EQ(exportTo({}, destination), "Parâmetros devem ser informados.");
  EXPECT_NE(exportTo({"EFETIVOS"}, destination, "0099").find("origem"), std::string::npos);
  // 0007 is a registered branch, but a source also needs a PARAMPLANEJA record to copy from.
  EXPECT_NE(exportTo({"EFETIVOS"}, destination, "0007").find("origem"), std::string::npos) << "no record to copy";
  EXPECT_EQ(destination, "T");
}

// Every test above runs once on each backend, so the SQL in it must be valid for both SQLite and
// PostgreSQL.
INSTANTIATE_TEST_SUITE_P(Backends, ExportTest, ::testing::Values(pp::test::kSqlite, pp::test::kPostgres));

}  // namespace
}  // namespace pp::server::test
