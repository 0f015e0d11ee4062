// The export of parameter groups: what each group copies, the destinations
// ("T" or a list) and the refusals that leave every branch as it was.
#include <map>
#include <set>

#include "rules_fixture.h"

namespace pp::server::test {
namespace {

class ExportTest : public RulesTest {
 protected:
  PacketPtr flags(const std::vector<std::string>& chosen) {
    PacketPtr p = pla("GetParametros").asPacket();
    auto copy = std::make_shared<DataPacket>(*p);
    for (const std::string& f : chosen) copy->rows.at(0).at(static_cast<std::size_t>(copy->fieldIndex(f))) = Variant("S");
    return copy;
  }
  // Answers the result text; `destination` comes back as the server left it.
  std::string exportTo(const std::vector<std::string>& groups, std::string& destination, const std::string& source = "0001") {
    VariantArray args{flags(groups), source, destination, std::string("POR")};
    const Variant result = plaRef("ExpParam", args);
    destination = args[2].asText();
    return result.asText();
  }
  std::vector<std::string> allGroups() {
    std::vector<std::string> names;
    const PacketPtr p = pla("GetParametros").asPacket();
    for (const FieldDef& f : p->fields) names.push_back(f.name);
    return names;
  }

  // Everything a branch holds: "TABLE.COLUMN" (and "#service" for service
  // flags) -> value, and each per-branch list as one text.
  std::map<std::string, std::string> state(const std::string& b) {
    std::map<std::string, std::string> out;
    auto c = db();
    for (const char* t : {"PARAMPLANEJA", "PARAMFILIAL"}) {
      const db::ResultSet rs = c->query(std::string("SELECT * FROM ") + t + " WHERE CDFILIAL = :B", {{"B", b}});
      for (const Row& r : rs.rows)
        for (std::size_t i = 0; i < rs.columns.size(); ++i) out[std::string(t) + "." + rs.columns[i]] = r[i].toString();
    }
    const db::ResultSet sv = c->query(
        "SELECT CDSERVFILI, IDCONSSERVCA, IDCARDDESCENTR, IDUTPRATRELAC FROM SERVICO WHERE CDFILIAL = :B", {{"B", b}});
    for (const Row& r : sv.rows)
      for (std::size_t i = 1; i < sv.columns.size(); ++i) out["SERVICO." + sv.columns[i] + "#" + r[0].toString()] = r[i].toString();
    for (const char* t : {"METARISL", "GRTIPOPRMETA", "PESOMETARISL", "UNIDMEDFILI", "PRODNALT"}) {
      std::string rows;
      const db::ResultSet rs = c->query(std::string("SELECT * FROM ") + t + " WHERE CDFILIAL = :B ORDER BY 2, 3", {{"B", b}});
      for (const Row& r : rs.rows) {
        for (std::size_t i = 1; i < r.size(); ++i) rows += r[i].toString() + "|";
        rows += ";";
      }
      out[t] = rows;
    }
    return out;
  }
  static std::set<std::string> changed(const std::map<std::string, std::string>& before,
                                       const std::map<std::string, std::string>& after) {
    std::set<std::string> keys;
    for (const auto& [k, v] : after)
      if (!before.count(k) || before.at(k) != v) keys.insert(k);
    for (const auto& [k, v] : before)
      if (!after.count(k)) keys.insert(k);
    return keys;
  }
  void restart() {
    server_.reset();
    SetUp();
    exec("UPDATE PARAMPLANEJA SET TXMENSCARMES = 'Mês da fruta' WHERE CDFILIAL = '0001'");
  }
};

TEST_P(ExportTest, EachGroupCopiesExactlyItsContent) {
  const struct {
    const char* group;
    std::set<std::string> changes;
  } cases[] = {
      {"PLANEJAMENTO",
       {"PARAMPLANEJA.CDNUTRRELAT1", "PARAMFILIAL.IDCOMCUSPERC", "PARAMFILIAL.IDUTRETBASEINVE",
        "SERVICO.IDCONSSERVCA#00001", "SERVICO.IDCONSSERVCA#00002"}},
      {"SAFRACARD",
       {"PARAMPLANEJA.NRCORSAFRA", "PARAMPLANEJA.VRPEMAXDIFPLAPA", "SERVICO.IDCARDDESCENTR#00001",
        "SERVICO.IDCARDDESCENTR#00002"}},
      {"METARISL", {"METARISL", "GRTIPOPRMETA", "PESOMETARISL"}},
      {"EFETIVOS", {"PARAMPLANEJA.TXLAYOUTCATR"}},
      {"MSGCARDADIA", {"PARAMPLANEJA.TXMENSCARDIA"}},
      {"MSGCARDASEM", {"PARAMPLANEJA.TXMENSCARSEM"}},
      {"MSGCARDAMES", {"PARAMPLANEJA.TXMENSCARMES"}},
      // The source's own fixed-consumption dish, service and menu type do not
      // exist for 0005; the standard per-capita dish does.
      {"REQRETPRAT", {"PARAMPLANEJA.IDUTREQUPRAT", "PARAMPLANEJA.CDPRACONSPER", "PARAMPLANEJA.CDFILCONSPER"}},
      {"CONFPRATO", {"PARAMPLANEJA.IDAPRERECE"}},
      {"DADOSTRANS", {"PARAMPLANEJA.VRPEMINCONT", "UNIDMEDFILI"}},
      {"CALCCONSPLAN", {"PARAMFILIAL.VRPERCENTACRES", "PRODNALT"}},
      {"PRODUCAODISTRIBUICAO", {"PARAMPLANEJA.CDTPDISTRSAID"}},
      {"ELCARDAPIO",
       {"PARAMPLANEJA.IDPERCCOME", "SERVICO.IDUTPRATRELAC#00001", "SERVICO.IDUTPRATRELAC#00002"}},
  };
  for (const auto& c : cases) {
    restart();
    const auto before = state("0005");
    const auto source = state("0001");
    std::string destination = "0005";
    EXPECT_EQ(exportTo({c.group}, destination), "") << c.group;
    EXPECT_EQ(destination, "0005") << c.group;
    const auto after = state("0005");
    EXPECT_EQ(changed(before, after), c.changes) << c.group;
    for (const std::string& k : c.changes) {
      if (k.rfind("SERVICO.", 0) == 0) continue;  // the source's services have other codes
      EXPECT_EQ(after.at(k), source.at(k)) << c.group << " " << k;
    }
  }
}

TEST_P(ExportTest, AllGroupsToEveryBranchAnswerTheBranchesUpdated) {
  std::string destination = "T";
  ASSERT_EQ(exportTo(allGroups(), destination), "");
  EXPECT_EQ(destination, "0002,0003,0004,0005,0007") << "neither the source nor the rescinded 0006";
  EXPECT_EQ(scalar("SELECT TXMENSCARDIA FROM PARAMPLANEJA WHERE CDFILIAL = '0007'"), "Bom apetite!");
  EXPECT_EQ(scalar("SELECT CDPARPLANEJA FROM PARAMPLANEJA WHERE CDFILIAL = '0007'"), "1");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM METARISL WHERE CDFILIAL = '0004'"), "2");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM PARAMPLANEJA WHERE CDFILIAL = '0006'"), "0");
  EXPECT_EQ(scalar("SELECT CDFILIAL FROM PARAMPLANEJA WHERE CDFILIAL = '0001'"), "0001");
}

TEST_P(ExportTest, AListUpdatesOnlyItsBranches) {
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
  EXPECT_EQ(destination, "0002,0004");
  EXPECT_EQ(scalar("SELECT TXMENSCARDIA FROM PARAMPLANEJA WHERE CDFILIAL = '0004'"), "Bom apetite!");
  EXPECT_EQ(scalar("SELECT TXLAYOUTCATR FROM PARAMPLANEJA WHERE CDFILIAL = '0004'"), "layout 2")
      << "the whole record of its default branch";
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM PRODNALT WHERE CDFILIAL = '0004'"), "0") << "lists are not default-branch tables";
}

TEST_P(ExportTest, RefusedDestinationsWriteNothing) {
  const struct {
    const char* destination;
    const char* named;
  } cases[] = {
      {"0005,0099", "0099"}, {"0006", "rescindido"}, {"0005' OR '1'='1", "não está cadastrada"}, {"", "Filial de destino"},
      {"0001", "Filial de destino"},
  };
  for (const auto& c : cases) {
    std::string destination = c.destination;
    const std::string refused = exportTo(allGroups(), destination);
    EXPECT_NE(refused.find(c.named), std::string::npos) << c.destination << ": " << refused;
    EXPECT_EQ(destination, c.destination) << "the destination comes back as sent";
    EXPECT_EQ(scalar("SELECT TXMENSCARDIA FROM PARAMPLANEJA WHERE CDFILIAL = '0005'"), "Mensagem 5") << c.destination;
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM METARISL WHERE CDFILIAL = '0005'"), "1") << c.destination;
  }
}

TEST_P(ExportTest, RefusesAnExportWithoutGroupsOrWithAnUnknownSource) {
  std::string destination = "T";
  EXPECT_EQ(exportTo({}, destination), "Parâmetros devem ser informados.");
  EXPECT_NE(exportTo({"EFETIVOS"}, destination, "0099").find("origem"), std::string::npos);
  EXPECT_NE(exportTo({"EFETIVOS"}, destination, "0007").find("origem"), std::string::npos) << "no record to copy";
  EXPECT_EQ(destination, "T");
}

INSTANTIATE_TEST_SUITE_P(Backends, ExportTest, ::testing::Values(pp::test::kSqlite, pp::test::kPostgres));

}  // namespace
}  // namespace pp::server::test
