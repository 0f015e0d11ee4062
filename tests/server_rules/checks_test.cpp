// The server's answers to the checks the tabs make before a post.
#include "rules_fixture.h"

namespace pp::server::test {
namespace {

using ChecksTest = RulesTest;

// An empty answer means there is no objection to the code. Otherwise the text is a key into the
// message table, so these strings must stay exactly as the table spells them.
TEST_P(ChecksTest, ProductCheckAnswersAKeyOfTheMessageTable) {
  EXPECT_EQ(pla("VdProduto", {"0101001"}).asText(), "");
  EXPECT_EQ(pla("VdProduto", {"0101002"}).asText(), "PRODUTO_JA_CAD");
  EXPECT_EQ(pla("VdProduto", {"0109999"}).asText(), "Cod_naoCad");
  // The quotes count as part of the code looked up, so the text matches no product and is answered
  // like the unknown 0109999.
  EXPECT_EQ(pla("VdProduto", {"0101001' OR '1'='1"}).asText(), "Cod_naoCad");
}

// Each bound is tested by itself against the stored ranges, ends included: 20 still meets 10 to
// 20, and 21 does not. So 5 to 45 answers only 40, because neither bound falls inside 10 to 20
// although the pair encloses it. 999 lies in neither range and takes its bound out of play.
TEST_P(ChecksTest, HarvestRangesInConflictWithTheGivenBounds) {
  // Stored: 10 to 20 and 40 to 60.
  const struct {
    Variant start, end;
    std::vector<double> starts;
  } cases[] = {
      {15, 999, {10}},
      {20, 999, {10}},
      {21, 999, {}},
      {999, 45, {40}},
      {999, 61, {}},
      {15, 45, {10, 40}},
      {15, 30, {10}},
      {5, 45, {40}},
      {0, 5, {}},
      {999, 999, {}},
      {Variant(12.0), Variant("50"), {10, 40}},
  };
  for (const auto& c : cases) {
    const PacketPtr p = pla("GetSinaSafraAux", {c.start, c.end}).asPacket();
    ASSERT_TRUE(p);
    std::vector<double> got;
    for (const Row& r : p->rows) got.push_back(r.at(0).asFloat());
    // Comparing vectors also fixes the order of the rows, by ascending start.
    EXPECT_EQ(got, c.starts) << c.start.toString() << " " << c.end.toString();
    EXPECT_GE(p->fieldIndex("NMSINASAFRA"), 0);
    EXPECT_GE(p->fieldIndex("NRCORSINSAFR"), 0);
  }
  EXPECT_FALSE(call("PLA01900.rdmParamPla.GetSinaSafraAux", {"dez", 999}).ok);
}

TEST_P(ChecksTest, RangesANewRangeEndingThereCouldOverlap) {
  const struct {
    const char* end;
    std::size_t rows;
  } cases[] = {{"25", 1}, {"9", 0}, {"10", 1}, {"60", 2}, {"45,5", 2}};
  // A row comes back for each stored range that starts at or below the given end: 25 reaches only
  // the start 10, while 60 reaches 10 and 40. The text may carry a decimal comma.
  for (const auto& c : cases) {
    const PacketPtr p = pla("GetPesqFaixa", {std::string(c.end)}).asPacket();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->rows.size(), c.rows) << c.end;
    ASSERT_EQ(p->fields.size(), 2u);
    EXPECT_EQ(p->fields[1].name, "VRLIMSUPSAFR");
  }
  EXPECT_EQ(pla("GetPesqFaixa", {25}).asPacket()->rows.size(), 1u) << "a number is taken as well";
  EXPECT_FALSE(call("PLA01900.rdmParamPla.GetPesqFaixa", {"vinte"}).ok);
}

TEST_P(ChecksTest, MonthTargetsAlreadyRegistered) {
  EXPECT_TRUE(pla("VdMetaRISL", {"0001", DateTime::fromDate(2026, 1, 1)}).asBool());
  EXPECT_TRUE(pla("VdMetaRISL", {"0001", DateTime::fromDate(2026, 2, 17)}).asBool());
  EXPECT_FALSE(pla("VdMetaRISL", {"0001", DateTime::fromDate(2026, 3, 1)}).asBool());
  EXPECT_FALSE(pla("VdMetaRISL", {"0005", DateTime::fromDate(2026, 1, 1)}).asBool());
}

// The last month a date can name is checked within the month, alike on both
// backends.
TEST_P(ChecksTest, TheLastMonthOfTheCalendarIsCheckedLikeAnyOther) {
  // Stored on the 1st and asked for on the 5th and 31st, so only the month can match. The month
  // after this one would fall in year 10000, past a four-digit year.
  exec(
      "INSERT INTO METARISL (CDFILIAL, DTREFMETRISL, VRPEMETAREIN, VRPEMETASOLI) VALUES "
      "('0005', :D, 1, 1)",
      {{"D", DateTime::fromDate(9999, 12, 1)}});
  EXPECT_TRUE(pla("VdMetaRISL", {"0005", DateTime::fromDate(9999, 12, 5)}).asBool());
  EXPECT_TRUE(pla("VdMetaRISL", {"0005", DateTime::fromDate(9999, 12, 31)}).asBool());
  EXPECT_FALSE(pla("VdMetaRISL", {"0005", DateTime::fromDate(9999, 11, 30)}).asBool());
  EXPECT_FALSE(pla("VdMetaRISL", {"0004", DateTime::fromDate(9999, 12, 5)}).asBool());
}

// A NUL in any text argument is refused before the method runs: PostgreSQL
// would cut the text there and SQLite keep it.
TEST_P(ChecksTest, ATextArgumentWithANulIsRefusedAlikeOnBothBackends) {
  // The length is needed: built from the literal alone, the string would end at the NUL and be
  // empty.
  const std::string nul("\0", 1);
  const struct {
    const char* method;
    VariantArray args;
  } cases[] = {
      {"UpdTpPrato", {"01", "Prato" + nul + "Oculto"}},
      {"UpdTpPrato", {"01" + nul, "Outro nome"}},
      {"VdProduto", {"0101001" + nul + "junk"}},
      {"getGrupoOper", {VariantArray{"AR" + nul + "RV"}, "000"}},
      {"VdMetaRISL", {"0001" + nul, DateTime::fromDate(2026, 1, 1)}},
  };
  // Two of the cases call an updating method, so the unchanged snapshot shows that the refusal
  // comes before any write.
  const Snapshot before = snapshot();
  for (const auto& c : cases) {
    const net::RpcResponse r = call(std::string("PLA01900.rdmParamPla.") + c.method, c.args);
    EXPECT_FALSE(r.ok) << c.method;
    EXPECT_NE(r.message.find("caractere nulo (NUL)"), std::string::npos) << c.method << ": " << r.message;
  }
  EXPECT_TRUE(changedCells(before, snapshot()).empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, ChecksTest, ::testing::Values(pp::test::kSqlite, pp::test::kPostgres));

}  // namespace
}  // namespace pp::server::test
