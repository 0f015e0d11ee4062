// Each lookup query against a small SQLite database: the all-rows parameter
// lists every row in order, a code keeps only its row, and the columns
// answered are the declared result fields.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/lookup_queries.h"
#include "db/connection.h"

namespace pp {
namespace {

const char* const kFixture[] = {
    "CREATE TABLE NUTRIENTE (CDNUTRIENTE VARCHAR(3) PRIMARY KEY, NMNUTRIENTE VARCHAR(40))",
    "INSERT INTO NUTRIENTE VALUES ('002', 'Proteína'), ('001', 'Carboidrato'), ('010', 'Sódio')",
    "CREATE TABLE GRUPOPER (CDGRUPOPER VARCHAR(2) PRIMARY KEY, DSGRUPOPER VARCHAR(30))",
    "INSERT INTO GRUPOPER VALUES ('02', 'Nutricionistas'), ('01', 'Gerentes')",
    "CREATE TABLE FILIAL (CDFILIAL VARCHAR(4) PRIMARY KEY, NMFILIAL VARCHAR(30), IDCNTRRESC VARCHAR(1),"
    " CDFILCENTPME VARCHAR(4), IDFILCENTPME VARCHAR(1))",
    "INSERT INTO FILIAL VALUES ('0001', 'Matriz', 'N', NULL, 'S'), ('0002', 'Hospital Sul', 'N', '0001', 'N'),"
    " ('0003', 'Escola Norte', 'S', '0001', 'N')",
    "CREATE TABLE PRODUTO (CDPRODUTO VARCHAR(10) PRIMARY KEY, CDARVPROD VARCHAR(20), CDNVPRODUTO VARCHAR(1),"
    " NMPRODUTO VARCHAR(50))",
    "INSERT INTO PRODUTO VALUES ('P2', '01.002', '3', 'Feijão'), ('P1', '01.001', '3', 'Arroz'),"
    " ('G1', '01', '1', 'Grãos')",
    "CREATE TABLE TIPOPRAT (CDTIPOPRAT VARCHAR(2) PRIMARY KEY, NMTIPOPRAT VARCHAR(15))",
    "INSERT INTO TIPOPRAT VALUES ('02', 'Guarnição'), ('01', 'Prato Principal')",
    "CREATE TABLE PRATO (CDPRATO VARCHAR(10), CDFILAUXPRAT VARCHAR(4), CDNVPRATO VARCHAR(1), NMPRATO VARCHAR(40),"
    " PRIMARY KEY (CDPRATO, CDFILAUXPRAT))",
    "INSERT INTO PRATO VALUES ('1001', 'P', '3', 'Arroz branco'), ('1001', '0002', '3', 'Arroz da casa'),"
    " ('1002', '0003', '3', 'Feijoada'), ('10', 'P', '2', 'Grupo arroz'), ('1003', 'P', '3', 'Salada')",
    "CREATE TABLE TIPOCARD (CDFILCENTPME VARCHAR(4), CDTIPOCARD VARCHAR(10), NMTIPOCARD VARCHAR(100),"
    " PRIMARY KEY (CDFILCENTPME, CDTIPOCARD))",
    "INSERT INTO TIPOCARD VALUES ('0001', 'DIETA', 'Cardápio Dieta'), ('0001', 'NORMAL', 'Cardápio Normal'),"
    " ('0002', 'LANCHE', 'Lanche')",
};

class LookupQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = (std::filesystem::temp_directory_path() /
             ("lookup_queries_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".db"))
                .string();
    std::filesystem::remove(path_);
    conn_ = db::Connection::open(path_);
    for (const char* sql : kFixture) conn_->execute(sql);
  }
  void TearDown() override {
    conn_.reset();
    std::filesystem::remove(path_);
  }

  db::ResultSet run(const char* query, const db::Params& params) {
    const data::QuerySpec& spec = data::lookupQuery(query);
    return conn_->query(spec.sql.textFor(conn_->dialect()), params);
  }

  std::string path_;
  std::unique_ptr<db::Connection> conn_;
};

std::vector<std::string> column(const db::ResultSet& rs, const char* name) {
  const int c = rs.columnIndex(name);
  std::vector<std::string> out;
  if (c < 0) return out;
  for (const Row& r : rs.rows) out.push_back(r[c].toString());
  return out;
}

TEST_F(LookupQueries, AllRowsAndOneCode) {
  using V = std::vector<std::string>;
  struct Case {
    const char* query;
    db::Params params;
    const char* column;
    V expected;
  };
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
      {"qryPrato", {{"P_CDNIVEL", "3"}, {"P_CDFILIPROC", "0002"}}, "NMPRATO",
       V{"Arroz da casa", "Arroz branco", "Salada"}},
      {"qryVdPrato", {{"P_CDNIVEL", "3"}, {"P_CDPRATO", "1001"}, {"P_CDFILAUXPRAT", "P"}}, "NMPRATO",
       V{"Arroz branco"}},
      {"qryVdPrato", {{"P_CDNIVEL", "3"}, {"P_CDPRATO", "1002"}, {"P_CDFILAUXPRAT", "0002"}}, "NMPRATO", V{}},
      {"qryAuxPrat", {{"P_CDPRATO", "1002"}}, "CDFILAUXPRAT", V{"0003"}},
      {"qryTipoCard", {{"P_CDFILCENTPME", "0001"}, {"P_CDTIPOCARD", ""}, {"P_TCDTIPOCARD", "T"}}, "CDTIPOCARD",
       V{"DIETA", "NORMAL"}},
      {"qryTipoCard", {{"P_CDFILCENTPME", "0001"}, {"P_CDTIPOCARD", "NORMAL"}, {"P_TCDTIPOCARD", ""}},
       "NMTIPOCARD", V{"Cardápio Normal"}},
      {"qryTipoCard", {{"P_CDFILCENTPME", "0002"}, {"P_CDTIPOCARD", "NORMAL"}, {"P_TCDTIPOCARD", ""}},
       "NMTIPOCARD", V{}},
      {"qryCentral", {{"P_CDCENTRAL", "0001"}}, "CDFILCENTPME", V{"0001", "0001"}},
      {"qryCentral", {{"P_CDCENTRAL", "0002"}}, "CDFILCENTPME", V{}},
  };
  for (const Case& c : cases) {
    const db::ResultSet rs = run(c.query, c.params);
    EXPECT_EQ(column(rs, c.column), c.expected) << c.query << " " << c.column;
    if (rs.empty()) continue;
    // the columns answered are the query's declared result fields
    const data::QuerySpec& spec = data::lookupQuery(c.query);
    EXPECT_EQ(rs.columns.size(), spec.fields.size()) << c.query;
    for (const data::FieldSpec& f : spec.fields) EXPECT_GE(rs.columnIndex(f.fieldName), 0) << c.query << " " << f.fieldName;
  }
}

TEST(LookupQueryTexts, DialectsDifferOnlyInTheBranchNullReplacement) {
  const data::QuerySpec& filial = data::lookupQuery("qryFilial");
  EXPECT_NE(filial.sql.textFor(db::Dialect::Oracle).find("NVL(CDFILCENTPME, CDFILIAL) CDFILCENTPME"),
            std::string::npos);
  EXPECT_NE(filial.sql.textFor(db::Dialect::MSSQL).find("ISNULL(CDFILCENTPME, CDFILIAL) CDFILCENTPME"),
            std::string::npos);
  EXPECT_NE(filial.sql.textFor(db::Dialect::InterBase).find("NVLSTR(CDFILCENTPME, CDFILIAL) CDFILCENTPME"),
            std::string::npos);
  for (const data::QuerySpec& spec : data::lookupQueries()) {
    if (std::string(spec.name) == "qryFilial") continue;
    for (db::Dialect d : {db::Dialect::Oracle, db::Dialect::MSSQL, db::Dialect::InterBase})
      EXPECT_EQ(spec.sql.textFor(d), spec.sql.generic) << spec.name;
  }
  EXPECT_TRUE(data::lookupQuery("qryTipoCard").sql.oracle.empty());
  EXPECT_TRUE(data::lookupQuery("qryPrato").sql.interbase.empty());
  EXPECT_EQ(data::lookupQuery("qryNutriente").sql.generic,
            "SELECT CDNUTRIENTE, NMNUTRIENTE\nFROM NUTRIENTE\n"
            "WHERE (CDNUTRIENTE = :P_CDNUTRIENTE OR :P_TCDNUTRIENTE = 'T')\nORDER BY CDNUTRIENTE");
}

}  // namespace
}  // namespace pp
