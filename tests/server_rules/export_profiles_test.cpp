// Export profiles: kept per operator group, with their rules; a profile
// naming a branch gone or rescinded since says so and leaves it out.
#include "rules_fixture.h"

namespace pp::server::test {
namespace {

// Saves, renames, deletes and lists named export profiles through server calls, and checks the
// exact texts answered. Names are matched without regard to case within one operator group.
// Destinations are checked on saving and again on reading, because a branch can disappear or be
// rescinded in between.
class ExportProfilesTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // A skip in the base SetUp returns only from that function, so without this check the insert
    // below would run with no server.
    if (IsSkipped()) return;  // no PostgreSQL to test against: no server either
    // Saving for an unregistered group is refused, so the groups must exist before any test saves.
    exec("INSERT INTO GRUPOPER (CDGRUPOPER, DSGRUPOPER) VALUES ('01', 'Planejamento'), ('02', 'Nutrição')");
  }
  std::string save(const std::string& group, const std::string& name, const std::string& groups,
                   const std::string& to) {
    return pla("SetExpPerfil", {group, name, groups, to}).asText();
  }
  // "name|groups|destinations|notice" of each profile of the group.
  std::vector<std::string> profiles(const std::string& group) {
    // The answer is a pair: an error text, then the packet of profiles, which is null when the
    // group has none.
    const VariantArray a = pla("GetExpPerfis", {group}).asArray();
    EXPECT_EQ(a.at(0).asText(), "");
    std::vector<std::string> out;
    if (a.at(1).isNull()) return out;
    const DataPacket& p = *a.at(1).asPacket();
    for (std::size_t r = 0; r < p.rows.size(); ++r)
      out.push_back(text(p, r, "NMPERFIL") + "|" + text(p, r, "DSGRUPOS") + "|" + text(p, r, "DSDESTINO") + "|" +
                    text(p, r, "DSAVISO"));
    return out;
  }
};

TEST_P(ExportProfilesTest, SavesRenamesAndDeletesPerOperatorGroup) {
  // Groups and destination are stored normalised: the mixed case and the space come back as
  // "MSGCARDADIA,MSGCARDASEM" and "T".
  EXPECT_EQ(save("01", "Mensagens para todas", "msgcardadia, MSGCARDASEM", "t"), "");
  EXPECT_EQ(save("01", "Metas", "METARISL", "5;'0002'"), "");
  EXPECT_EQ(save("02", "Metas", "EFETIVOS", "0003"), "");
  // Saving under a name of another case replaces that profile.
  EXPECT_EQ(save("01", "METAS", "METARISL", "0005"), "");
  // METAS comes first although it was saved later: in byte order 'T' precedes 'n'. An order blind
  // to case would put Mensagens first.
  EXPECT_EQ(profiles("01"),
            (std::vector<std::string>{"METAS|METARISL|0005|", "Mensagens para todas|MSGCARDADIA,MSGCARDASEM|T|"}));
  EXPECT_EQ(pla("RenameExpPerfil", {std::string("01"), std::string("metas"), std::string("Metas do mês")}).asText(),
            "");
  // The new name clashes in spite of its case, and the refusal quotes the stored spelling.
  EXPECT_EQ(
      pla("RenameExpPerfil", {std::string("01"), std::string("Metas do mês"), std::string("mensagens PARA todas")})
          .asText(),
      "Já existe um perfil chamado Mensagens para todas.");
  EXPECT_EQ(pla("DeleteExpPerfil", {std::string("01"), std::string("Mensagens para todas")}).asText(), "");
  EXPECT_EQ(pla("DeleteExpPerfil", {std::string("01"), std::string("Outro")}).asText(), "O perfil Outro não existe.");
  EXPECT_EQ(profiles("01"), (std::vector<std::string>{"Metas do mês|METARISL|0005|"}));
  EXPECT_EQ(profiles("02"), (std::vector<std::string>{"Metas|EFETIVOS|0003|"}));
}

// Each rule refuses with its reason and stores nothing.
TEST_P(ExportProfilesTest, RefusesWhatBreaksItsRules) {
  const struct {
    std::string group, name, groups, to, refusal;
  } cases[] = {
      {"09", "A", "EFETIVOS", "T", "O grupo de operadores 09 não está cadastrado."},
      {"01", "  ", "EFETIVOS", "T", "O nome do perfil deve ter de 1 a 40 caracteres."},
      {"01", std::string(41, 'x'), "EFETIVOS", "T", "O nome do perfil deve ter de 1 a 40 caracteres."},
      {"01", "A", "EFETIVOS,GRUPOX", "T", "Grupo de parâmetros desconhecido: GRUPOX."},
      {"01", "A", "", "T", "Parâmetros devem ser informados."},
      {"01", "A", "EFETIVOS", "0002,0099", "A filial de destino 0099 não está cadastrada."},
      {"01", "A", "EFETIVOS", "0006",
       "A filial de destino 0006 - Clínica Bela Vista tem contrato rescindido e não pode "
       "receber parâmetros."},
      {"01", "A", "EFETIVOS", "", "Filial de destino deve ser informada."},
  };
  // Two blanks count as an empty name, and 41 characters are one too many.
  for (const auto& c : cases) EXPECT_EQ(save(c.group, c.name, c.groups, c.to), c.refusal) << c.name << " " << c.to;
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM EXPPERFIL"), "0");
  std::string many;
  // Builds 5001 different codes, 1000 to 6000, one over the limit. The limit must answer before
  // any code is found unregistered.
  for (int i = 0; i < 5001; ++i) many += std::to_string(1000 + i) + ",";
  EXPECT_EQ(save("01", "A", "EFETIVOS", many), "Um perfil guarda no máximo 5000 filiais de destino.");
}

TEST_P(ExportProfilesTest, LeavesOutBranchesGoneOrRescindedAndSaysSo) {
  // Saved while all three branches are still valid; after the changes below the same save would be
  // refused.
  EXPECT_EQ(save("01", "Algumas", "EFETIVOS", "0007,0002,0005"), "");
  exec("UPDATE FILIAL SET IDCNTRRESC = 'S' WHERE CDFILIAL = '0002'");
  exec("DELETE FROM FILIAL WHERE CDFILIAL = '0007'");
  // The notice keeps the order of the saved list, 0007 before 0002, each with its own reason.
  EXPECT_EQ(profiles("01"), (std::vector<std::string>{
                                "Algumas|EFETIVOS|0005|Filiais deixadas de fora do perfil: 0007 (não cadastrada), "
                                "0002 (contrato rescindido)."}));
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Backends, ExportProfilesTest, ::testing::Values(pp::test::kSqlite, pp::test::kPostgres));

}  // namespace pp::server::test
