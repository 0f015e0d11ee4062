// Every save of a branch's row of a table its default branch maintains is
// refused, as the screen refuses the edit and SetParamPlaneja the record;
// a branch that keeps the table itself saves it.
#include "rules_fixture.h"

namespace pp::server::test {
namespace {

using MaintainedSavesTest = RulesTest;

TEST_P(MaintainedSavesTest, ASaveOfATableTheDefaultBranchMaintainsIsRefused) {
  // Reads the branch's current record through the getter named and picks the packet at index
  // `part` of the answer, so a case saves a real record with a single field altered.
  const auto element = [this](const char* method, const std::string& branch, std::size_t part) {
    VariantArray args{branch, "PT"};
    // Only `GetParamPlaneja` is given the language; for the other getters "PT" is dropped and the
    // branch stays as the sole argument.
    if (std::string(method) != "GetParamPlaneja") args.pop_back();
    return pla(method, args).asArray().at(part).asPacket();
  };
  const struct {
    const char* what;
    const char* save;
    std::function<VariantArray(const std::string&)> args;
    const char* table;
  } cases[] = {
      {"cost limits", "SetCustMaxMinCard",
       [&](const std::string& b) {
         return VariantArray{modified(element("GetParamPlaneja", b, 3), {{"VRPEMAXDIFPLAPA", 33.0}})};
       },
       "PARAMPLANEJA"},
      {"per-capita cost basis", "setParamFilial",
       [&](const std::string& b) {
         return VariantArray{modified(element("GetParamPlaneja", b, 4), {{"IDCOMCUSPERC", "T"}})};
       },
       "PARAMFILIAL"},
      {"withdrawal by inventory", "SetUtilRetiMere",
       [&](const std::string& b) {
         return VariantArray{modified(element("GetUtilRetiMere", b, 0), {{"IDUTRETBASEINVE", "S"}})};
       },
       "PARAMFILIAL"},
      {"increase percentage", "setProdNAlt",
       [&](const std::string& b) {
         // `setProdNAlt` gets one argument that is itself an array, with an empty value first and
         // the packet at index 1, where `getProdNAlt` returned it.
         return VariantArray{
             Variant(VariantArray{Variant(), modified(element("getProdNAlt", b, 1), {{"VRPERCENTACRES", 9.0}})})};
       },
       "PARAMFILIAL"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // One snapshot serves both checks: the refused save must leave it equal, so a later difference
    // comes from the save of 0005.
    const Snapshot before = snapshot();
    const std::string refused = pla(c.save, c.args("0002")).asText();
    EXPECT_EQ(refused, std::string("Operação bloqueada! Os parâmetros ") + c.table +
                           " da filial 0002 são atualizados pela filial padrão 0001 - " +
                           scalar("SELECT NMFILIAL FROM FILIAL WHERE CDFILIAL = '0001'") + ".");
    EXPECT_TRUE(changedCells(before, snapshot()).empty());
    // The cases share one database, so each new value must differ from what 0005 holds by then.
    EXPECT_EQ(pla(c.save, c.args("0005")).asText(), "");
    EXPECT_FALSE(changedCells(before, snapshot()).empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, MaintainedSavesTest, ::testing::Values(pp::test::kSqlite, pp::test::kPostgres));

}  // namespace
}  // namespace pp::server::test
