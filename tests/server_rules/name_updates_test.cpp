// The updates that follow a save of the branch record.
#include "rules_fixture.h"

namespace pp::server::test {
namespace {

using NameUpdatesTest = RulesTest;

TEST_P(NameUpdatesTest, ServicesFollowTheDutyOfRequisitionByDish) {
  EXPECT_EQ(pla("UpdIDServico", {"0001"}).asText(), "");
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM SERVICO WHERE CDFILIAL = '0001' AND IDUTREQUPRAT = 'S'"), "3");
  EXPECT_EQ(pla("UpdIDServico", {"0002"}).asText(), "") << "a record without the duty";
  // Counts the services of all branches but 0001, so it also catches the first call spilling over
  // to a branch other than 0002.
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM SERVICO WHERE CDFILIAL <> '0001' AND IDUTREQUPRAT = 'S'"), "0");
  EXPECT_NE(pla("UpdIDServico", {"0099"}).asText(), "");
}

TEST_P(NameUpdatesTest, RenamesTheDishTheTypeAndTheMenuType) {
  EXPECT_EQ(pla("UpdNmPrato", {"Feijoada Especial", "0101001002", "0002"}).asText(), "");
  EXPECT_EQ(scalar("SELECT NMPRATO FROM PRATO WHERE CDPRATO = '0101001002' AND CDFILAUXPRAT = '0002'"),
            "Feijoada Especial");
  // The same dish code exists under 0001 and 0002, so a rename that ignored the third argument
  // would change this row too.
  EXPECT_EQ(scalar("SELECT NMPRATO FROM PRATO WHERE CDPRATO = '0101001002' AND CDFILAUXPRAT = '0001'"),
            "Feijoada da Casa");
  EXPECT_EQ(pla("UpdTpPrato", {"02", "Acompanhamento"}).asText(), "");
  EXPECT_EQ(scalar("SELECT NMTIPOPRAT FROM TIPOPRAT WHERE CDTIPOPRAT = '02'"), "Acompanhamento");
  EXPECT_EQ(pla("UpdTipoCard", {"0000000001", "Cardápio Clínico", "0002"}).asText(), "");
  EXPECT_EQ(scalar("SELECT NMTIPOCARD FROM TIPOCARD WHERE CDFILCENTPME = '0002'"), "Cardápio Clínico");
  EXPECT_EQ(scalar("SELECT NMTIPOCARD FROM TIPOCARD WHERE CDFILCENTPME = '0001'"), "Cardápio Padrão");
}

TEST_P(NameUpdatesTest, EmptyCodesChangeNothingAndLongNamesAreRefused) {
  // An empty code is answered with an empty text, the same as a success, so only the stored names
  // show that nothing was renamed.
  EXPECT_EQ(pla("UpdNmPrato", {"Qualquer", "", ""}).asText(), "");
  EXPECT_EQ(pla("UpdTpPrato", {"", "Qualquer"}).asText(), "");
  EXPECT_EQ(pla("UpdTipoCard", {"", "Qualquer", "0001"}).asText(), "");
  EXPECT_EQ(pla("UpdNmPrato", {"Sem dono", "0109999999", ""}).asText(), "") << "a dish not found changes nothing";
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM PRATO WHERE NMPRATO = 'Qualquer' OR NMPRATO = 'Sem dono'"), "0");

  const std::string refused = pla("UpdTpPrato", {"01", "Prato Principal da Casa"}).asText();  // 23 > 15
  EXPECT_NE(refused.find("15"), std::string::npos) << refused;
  EXPECT_EQ(scalar("SELECT NMTIPOPRAT FROM TIPOPRAT WHERE CDTIPOPRAT = '01'"), "Prato Principal");
  // The name takes 18 bytes in UTF-8, as ç, ã and Ú take two each; a limit counted in bytes would
  // refuse it.
  EXPECT_EQ(pla("UpdTpPrato", {"01", "Guarnição Única"}).asText(), "") << "15 characters, accents counted once";
}

TEST_P(NameUpdatesTest, EachRenameRefusesANameLongerThanItsColumn) {
  const struct {
    const char* method;
    // A plain function pointer, so the lambdas below can't capture anything; the name under test
    // comes in as the parameter.
    VariantArray (*args)(const std::string& name);
    int width;
    // Must read back the very row that `args` addresses, or the last check of the loop compares
    // another name.
    const char* stored;
  } cases[] = {
      {"UpdNmPrato",
       [](const std::string& n) {
         return VariantArray{n, "0101001002", "0002"};
       },
       40, "SELECT NMPRATO FROM PRATO WHERE CDPRATO = '0101001002' AND CDFILAUXPRAT = '0002'"},
      {"UpdTpPrato",
       [](const std::string& n) {
         return VariantArray{"02", n};
       },
       15, "SELECT NMTIPOPRAT FROM TIPOPRAT WHERE CDTIPOPRAT = '02'"},
      {"UpdTipoCard",
       [](const std::string& n) {
         return VariantArray{"0000000001", n, "0002"};
       },
       100, "SELECT NMTIPOCARD FROM TIPOCARD WHERE CDFILCENTPME = '0002'"},
  };
  for (const auto& c : cases) {
    // Accents count as one character each.
    std::string fits = "Ç";
    while (utf8Length(fits) < static_cast<std::size_t>(c.width)) fits += "ã";
    const Snapshot before = snapshot();
    // For width 15, `fits` is Ç and 14 ã, 15 characters in 30 bytes; the added "o" makes 16, one
    // over the limit.
    const std::string refused = pla(c.method, c.args(fits + "o")).asText();
    EXPECT_NE(refused.find(std::to_string(c.width)), std::string::npos) << c.method << ": " << refused;
    // Compared with an empty set rather than through `empty()`, so that a failure prints the cells
    // that changed.
    EXPECT_EQ(changedCells(before, snapshot()), std::set<std::string>()) << c.method;
    EXPECT_EQ(pla(c.method, c.args(fits)).asText(), "") << c.method;
    // Comparing the whole stored name catches a cut or badly encoded one, which the empty answer
    // above would not show.
    EXPECT_EQ(scalar(c.stored), fits) << c.method;
  }
}

// An update the database refuses answers a text naming the table, as a
// refused save does, not a failed call.
TEST_P(NameUpdatesTest, AnUpdateTheDatabaseRefusesAnswersATextNamingTheTable) {
  const struct {
    const char* table;
    const char* method;
    VariantArray args;
  } cases[] = {
      {"SERVICO", "UpdIDServico", {"0001"}},
      {"PRATO", "UpdNmPrato", {"Feijoada Especial", "0101001002", "0002"}},
      {"TIPOPRAT", "UpdTpPrato", {"02", "Acompanhamento"}},
      {"TIPOCARD", "UpdTipoCard", {"0000000001", "Cardápio Clínico", "0002"}},
  };
  // A PostgreSQL trigger needs a function, created once and shared by the four triggers; SQLite
  // takes the body inside each trigger.
  const bool pg = db()->dialect() == db::Dialect::PostgreSQL;
  if (pg)
    exec(
        "CREATE FUNCTION refuse_write() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'disco cheio'; END $$ LANGUAGE "
        "plpgsql");
  for (const auto& c : cases) {
    const std::string t = c.table;
    // The trigger fires per row updated, so the arguments of each case must match an existing row;
    // with no match nothing would be refused.
    exec(pg ? "CREATE TRIGGER refuse_" + t + " BEFORE UPDATE ON " + t + " FOR EACH ROW EXECUTE FUNCTION refuse_write()"
            : "CREATE TRIGGER refuse_" + t + " BEFORE UPDATE ON " + t +
                  " BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    // Uses `call` to get the whole response, where `ok` tells a failed call apart from one that
    // answers with a text.
    const net::RpcResponse r = call(std::string("PLA01900.rdmParamPla.") + c.method, c.args);
    ASSERT_TRUE(r.ok) << c.method << ": " << r.message;
    // The match is exact, so the database's own reason, "disco cheio", must not appear in the
    // answer.
    EXPECT_EQ(r.value.toString(), "Não foi possível gravar os dados de " + t + ".") << c.method;
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, NameUpdatesTest, ::testing::Values(pp::test::kSqlite, pp::test::kPostgres));

}  // namespace
}  // namespace pp::server::test
