// The host's dialect query on a real SQLite suite database.
#include <gtest/gtest.h>

#include "core/errors.h"
#include "host/adoibquery.h"
#include "suite_fixture.h"

namespace pp {
namespace {

// Runs parameterised queries against the suite's SQLite database and checks how parameters choose
// the rows, which text is run when a dialect has its own, and that edits are refused. A SuiteDb is
// built before each query, and the query is closed before its parameters change and opened again
// to read new rows. The text below returns one branch by its code, or all of them when P_TCDFILIAL
// is 'T'.
const char* const kBranchSql =
    "SELECT CDFILIAL, NMFILIAL, IDCNTRRESC, NVL(CDFILCENTPME, CDFILIAL) CDFILCENTPME, IDFILCENTPME FROM FILIAL\n"
    "WHERE (CDFILIAL = :P_CDFILIAL OR :P_TCDFILIAL = 'T')\n"
    "ORDER BY CDFILIAL";

TEST(ADOIBQuery, RunsWithStringParametersOneOrAllRows) {
  test::SuiteDb suite;
  TADOIBQuery q("qryFilial");
  q.setSql(kBranchSql);
  ASSERT_EQ(q.params().size(), 2u);  // a name used twice is one parameter

  q.paramByName("P_CDFILIAL").setAsString("0002");
  // Parameter names match in either case, so this sets P_TCDFILIAL. With 'N' the OR gives nothing
  // and only branch 0002 is left.
  q.paramByName("p_tcdfilial").setAsString("N");
  q.open();
  ASSERT_FALSE(q.isEmpty());
  EXPECT_EQ(q.recordCount(), 1);
  EXPECT_EQ(q.fieldByName("NMFILIAL").asString(), "Hospital Santa Luzia");
  EXPECT_EQ(q.fieldByName("CDFILCENTPME").asString(), "0001");

  q.close();
  // Comparing with null is not true in SQL, so the three rows come from the 'T' test alone.
  q.paramByName("P_CDFILIAL").clear();  // null, as callers pass
  q.paramByName("P_TCDFILIAL").setAsString("T");
  q.open();
  EXPECT_EQ(q.recordCount(), 3);
  EXPECT_EQ(q.fieldByName("CDFILCENTPME").asString(), "0001");  // its own code when it has no central

  q.close();
  q.paramByName("P_TCDFILIAL").setAsString("");
  q.paramByName("P_CDFILIAL").setAsString("0009");
  q.open();
  EXPECT_TRUE(q.isEmpty());
}

TEST(ADOIBQuery, TakesTheTextOfTheConnectionsDialect) {
  test::SuiteDb suite;
  TADOIBQuery q("qryNutriente");
  q.setSql("SELECT NMNUTRIENTE FROM NUTRIENTE WHERE CDNUTRIENTE = 'zzz'");
  // Only this text has the parameter, so the row for 010 shows that it was chosen over the generic
  // one.
  q.setSqlFor(db::Dialect::SQLite, "SELECT NMNUTRIENTE FROM NUTRIENTE WHERE CDNUTRIENTE = :P_CDNUTRIENTE");
  q.setSqlFor(db::Dialect::Oracle, "SELECT this would not run on SQLite");
  q.paramByName("P_CDNUTRIENTE").setAsString("010");
  q.open();
  EXPECT_EQ(q.fieldByName("NMNUTRIENTE").asString(), "Sódio");
  EXPECT_EQ(q.textFor(db::Dialect::MSSQL), q.sql().generic);  // no text of its own: the generic one
}

TEST(ADOIBQuery, IsReadOnlyAndNamesUnknownParameters) {
  test::SuiteDb suite;
  TADOIBQuery q("qryNutriente");
  q.setSql("SELECT CDNUTRIENTE, NMNUTRIENTE FROM NUTRIENTE ORDER BY CDNUTRIENTE");
  q.open();
  EXPECT_THROW(q.edit(), Error);
  EXPECT_THROW(q.append(), Error);
  EXPECT_EQ(q.state(), DataSetState::Browse);
  try {
    q.paramByName("P_X");
    FAIL();
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "A consulta qryNutriente não tem o parâmetro P_X.");
  }
}

}  // namespace
}  // namespace pp
