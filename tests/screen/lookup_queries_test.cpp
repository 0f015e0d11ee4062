// Each lookup query against a small database, in SQLite and in PostgreSQL: the all-rows parameter
// lists every row in order, a code keeps only its row, and the columns
// answered are the declared result fields.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/lookup_queries.h"
#include "db/connection.h"
#include "test_database.h"
#include "tests/screen/fixture_db.h"

namespace pp {
namespace {

// Runs declared lookup queries by name against a backend chosen by the test parameter and compares
// one result column with the expected values. SetUp opens the connection that run() needs; run()
// finds the declaration and binds the case's parameters, and column() turns the answer into
// comparable text. A separate test needs no database: it compares the SQL texts that the
// declarations give for the other dialects.
class LookupQueries : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!fixture_.available()) PP_WITHOUT_POSTGRES();
    conn_ = fixture_.open();
  }

  db::ResultSet run(const char* query, const db::Params& params) {
    const data::DeclConsulta& decl = data::consultaDePesquisa(query);
    // The connection's own dialect picks the text, so one case table serves both backends.
    return conn_->query(decl.sql.textFor(conn_->dialect()), params);
  }

  // Declared before conn_, so on destruction conn_ lets go of its connection before the fixture is
  // torn down.
  test::LookupFixture fixture_{GetParam()};
  std::shared_ptr<db::Connection> conn_;
};

// Values come back in row order, so comparing the vectors also checks the query's sorting. An
// unknown column gives an empty list, as an answer without rows does.
std::vector<std::string> column(const db::ResultSet& rs, const char* name) {
  const int c = rs.columnIndex(name);
  std::vector<std::string> out;
  if (c < 0) return out;
  for (const Row& r : rs.rows) out.push_back(r[c].toString());
  return out;
}

TEST_P(LookupQueries, AllRowsAndOneCode) {
  using V = std::vector<std::string>;
  struct Case {
    const char* query;
    db::Params params;
    const char* column;
    V expected;
  };
  // With the flag "T" the code is ignored: qryTipoPrat given code "X" still lists 01 and 02. With
  // any other flag, here "N", "X", empty or null, only the code decides, so 02 gives Guarnição
  // alone.
  const Case cases[] = {
      {"qryNutriente", {{"P_CDNUTRIENTE", ""}, {"P_TCDNUTRIENTE", "T"}}, "CDNUTRIENTE", V{"001", "002", "010"}},
      {"qryNutriente", {{"P_CDNUTRIENTE", "002"}, {"P_TCDNUTRIENTE", "N"}}, "NMNUTRIENTE", V{"Proteína"}},
      {"qryNutriente", {{"P_CDNUTRIENTE", "999"}, {"P_TCDNUTRIENTE", "N"}}, "NMNUTRIENTE", V{}},
      {"qryGrupOperServ", {{"P_CDGRUPOPER", Variant()}, {"P_TCDGRUPOPER", "T"}}, "CDGRUPOPER", V{"01", "02"}},
      {"qryGrupOperServ", {{"P_CDGRUPOPER", "02"}, {"P_TCDGRUPOPER", Variant()}}, "DSGRUPOPER", V{"Nutricionistas"}},
      {"qryGrupOperServ", {{"P_CDGRUPOPER", "02"}, {"P_TCDGRUPOPER", ""}}, "DSGRUPOPER", V{"Nutricionistas"}},
      {"qryFilial", {{"P_CDFILIAL", ""}, {"P_TCDFILIAL", "T"}}, "CDFILIAL", V{"0001", "0002", "0003"}},
      {"qryFilial", {{"P_CDFILIAL", ""}, {"P_TCDFILIAL", "T"}}, "CDFILCENTPME", V{"0001", "0001", "0001"}},
      {"qryFilial", {{"P_CDFILIAL", "0003"}, {"P_TCDFILIAL", "N"}}, "IDCNTRRESC", V{"S"}},
      {"qryProduto", {}, "CDARVPROD", V{"01", "01.001", "01.002"}},
      {"qryValidProd", {{"P_CDARVPROD", "01.002"}}, "CDPRODUTO", V{"P2"}},
      {"qryTipoPrat", {{"P_CDTIPOPRAT", "X"}, {"P_TCDTIPOPRAT", "T"}}, "CDTIPOPRAT", V{"01", "02"}},
      {"qryTipoPrat", {{"P_CDTIPOPRAT", "02"}, {"P_TCDTIPOPRAT", "X"}}, "NMTIPOPRAT", V{"Guarnição"}},
      {"qryPrato",
       {{"P_CDNIVEL", "3"}, {"P_CDFILIPROC", "0002"}},
       "NMPRATO",
       V{"Arroz da casa", "Arroz branco", "Salada"}},
      {"qryVdPrato",
       {{"P_CDNIVEL", "3"}, {"P_CDPRATO", "1001"}, {"P_CDFILAUXPRAT", "P"}},
       "NMPRATO",
       V{"Arroz branco"}},
      {"qryVdPrato", {{"P_CDNIVEL", "3"}, {"P_CDPRATO", "1002"}, {"P_CDFILAUXPRAT", "0002"}}, "NMPRATO", V{}},
      {"qryAuxPrat", {{"P_CDPRATO", "1002"}}, "CDFILAUXPRAT", V{"0003"}},
      {"qryTipoCard",
       {{"P_CDFILCENTPME", "0001"}, {"P_CDTIPOCARD", ""}, {"P_TCDTIPOCARD", "T"}},
       "CDTIPOCARD",
       V{"DIETA", "NORMAL"}},
      {"qryTipoCard",
       {{"P_CDFILCENTPME", "0001"}, {"P_CDTIPOCARD", "NORMAL"}, {"P_TCDTIPOCARD", ""}},
       "NMTIPOCARD",
       V{"Cardápio Normal"}},
      {"qryTipoCard",
       {{"P_CDFILCENTPME", "0002"}, {"P_CDTIPOCARD", "NORMAL"}, {"P_TCDTIPOCARD", ""}},
       "NMTIPOCARD",
       V{}},
      {"qryCentral", {{"P_CDCENTRAL", "0001"}}, "CDFILCENTPME", V{"0001", "0001"}},
      {"qryCentral", {{"P_CDCENTRAL", "0002"}}, "CDFILCENTPME", V{}},
  };
  for (const Case& c : cases) {
    const db::ResultSet rs = run(c.query, c.params);
    EXPECT_EQ(column(rs, c.column), c.expected) << c.query << " " << c.column;
    // An empty answer is right for some cases, such as nutrient 999. Each query in the table also
    // has a case with rows, so its columns still get checked.
    if (rs.empty()) continue;
    // the columns answered are the query's declared result fields
    const data::DeclConsulta& decl = data::consultaDePesquisa(c.query);
    // The equal count catches an extra column and the search by name a missing one; the order of
    // the columns is left open.
    EXPECT_EQ(rs.columns.size(), decl.fields.size()) << c.query;
    for (const data::DeclCampo& f : decl.fields)
      EXPECT_GE(rs.columnIndex(f.fieldName), 0) << c.query << " " << f.fieldName;
  }
}

// The backend name becomes the test's suffix, so it must be unique and hold only characters
// GoogleTest accepts in names.
INSTANTIATE_TEST_SUITE_P(Backends, LookupQueries, ::testing::Values(test::kSqlite, test::kPostgres),
                         [](const auto& info) { return std::string(info.param); });

TEST(LookupQueryTexts, DialectsDifferOnlyInTheBranchNullReplacement) {
  const data::DeclConsulta& filial = data::consultaDePesquisa("qryFilial");
  // A branch with no central stored answers its own code as central; only the null function's name
  // changes between dialects.
  EXPECT_NE(filial.sql.textFor(db::Dialect::Oracle).find("NVL(CDFILCENTPME, CDFILIAL) CDFILCENTPME"),
            std::string::npos);
  EXPECT_NE(filial.sql.textFor(db::Dialect::MSSQL).find("ISNULL(CDFILCENTPME, CDFILIAL) CDFILCENTPME"),
            std::string::npos);
  EXPECT_NE(filial.sql.textFor(db::Dialect::InterBase).find("NVLSTR(CDFILCENTPME, CDFILIAL) CDFILCENTPME"),
            std::string::npos);
  // A newly declared query is covered without being listed here, and fails if one of these
  // dialects gets its own text.
  for (const data::DeclConsulta& decl : data::consultasDePesquisa()) {
    if (std::string(decl.name) == "qryFilial") continue;
    for (db::Dialect d : {db::Dialect::Oracle, db::Dialect::MSSQL, db::Dialect::InterBase})
      EXPECT_EQ(decl.sql.textFor(d), decl.sql.generic) << decl.name;
  }
  // An empty dialect text means the generic one is used, as the loop above showed for these
  // queries.
  EXPECT_TRUE(data::consultaDePesquisa("qryTipoCard").sql.oracle.empty());
  EXPECT_TRUE(data::consultaDePesquisa("qryPrato").sql.interbase.empty());
  // Compared whole, so even a changed line break or parameter name fails.
  EXPECT_EQ(data::consultaDePesquisa("qryNutriente").sql.generic,
            "SELECT CDNUTRIENTE, NMNUTRIENTE\nFROM NUTRIENTE\n"
            "WHERE (CDNUTRIENTE = :P_CDNUTRIENTE OR :P_TCDNUTRIENTE = 'T')\nORDER BY CDNUTRIENTE");
}

}  // namespace
}  // namespace pp
