// Tab "Cálculo do Consumo Planejado": the products the planned-consumption
// calculation must not change and the increase percentage, edited as a user
// does it, saved by confirm in one call and read back from the database.
#include <gtest/gtest.h>

#include <string>

#include "data/client_dataset.h"
#include "data/field.h"
#include "forms/buttons.h"
#include "forms/db/db_controls.h"
#include "forms/grid/dbgrid.h"
#include "forms/input.h"
#include "forms/pagecontrol.h"
#include "net/net_connection.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/records_fixture.h"

namespace pp {
namespace {

class CalcConsPlan : public test::RecordsTest {
 protected:
  TfrmParamPla& abreAba(const std::string& branch) {
    session().filiProc = branch;
    TfrmParamPla& f = open();
    abreFilial(*f.tshCalcConsPlan);
    return f;
  }
  std::string marca(const std::string& branch, const std::string& produto) {
    return cell("SELECT IDPRODNAREQPREV FROM PRODNALT WHERE CDFILIAL = '" + branch + "' AND CDPRODUTO = '" +
                produto + "'");
  }
};

TEST_F(CalcConsPlan, AProductUntickedAndThePercentageAreSavedTogetherAndReadBack) {
  TfrmParamPla& f = abreAba("0004");
  ClientDataSet& produtos = *f.cdsProdNAlt;
  ASSERT_GT(produtos.recordCount(), 0);
  produtos.first();
  const std::string produto = produtos.fieldByName("CDPRODUTO").asString();
  const std::string antes = marca("0004", produto);
  ASSERT_FALSE(antes.empty());
  const std::string depois = antes == "S" ? "N" : "S";

  ASSERT_TRUE(Input::moveToCell(*f.dbgProdNAlter, 0, "IDPRODNAREQPREV")) << lastError();
  ASSERT_TRUE(Input::doubleClick(*f.dbgProdNAlter)) << lastError();
  EXPECT_EQ(produtos.fieldByName("IDPRODNAREQPREV").asString(), depois);
  // While the list is edited only this tab, confirm and cancel are usable.
  EXPECT_TRUE(f.sbtConfirmar->enabled());
  EXPECT_TRUE(f.sbtCancelar->enabled());
  EXPECT_FALSE(f.sbtAlterar->enabled());
  EXPECT_FALSE(f.tshPlanejamento->enabled());
  EXPECT_TRUE(f.tshCalcConsPlan->enabled());

  // "+" and "e" are dropped, and so is a second ",".
  ASSERT_TRUE(Input::replaceText(*f.dbePorcAcres, "")) << lastError();
  ASSERT_TRUE(Input::type(*f.dbePorcAcres, "1+2e,5,0")) << lastError();
  EXPECT_EQ(f.dbePorcAcres->text(), "12,50");
  ASSERT_TRUE(confirma()) << lastError();
  EXPECT_EQ(marca("0004", produto), depois);
  EXPECT_EQ(cell("SELECT VRPERCENTACRES FROM PARAMFILIAL WHERE CDFILIAL = '0004'"), "12.5");
  EXPECT_FALSE(f.netEstoque->connected());
  EXPECT_TRUE(f.tshPlanejamento->enabled());

  // reopened, the screen shows what was stored
  ASSERT_TRUE(Input::closeForm(form()));
  TfrmParamPla& g = abreAba("0004");
  ASSERT_TRUE(g.cdsProdNAlt->locate("CDPRODUTO", Variant(produto)));
  EXPECT_EQ(g.cdsProdNAlt->fieldByName("IDPRODNAREQPREV").asString(), depois);
  EXPECT_DOUBLE_EQ(g.cdsPercAcres->fieldByName("VRPERCENTACRES").asFloat(), 12.5);
}

TEST_F(CalcConsPlan, AnEmptiedPercentageIsStoredAsZero) {
  sql("UPDATE PARAMFILIAL SET VRPERCENTACRES = 7 WHERE CDFILIAL = '0004'");
  TfrmParamPla& f = abreAba("0004");
  ASSERT_TRUE(Input::replaceText(*f.dbePorcAcres, "")) << lastError();
  EXPECT_TRUE(f.sbtConfirmar->enabled());
  ASSERT_TRUE(confirma()) << lastError();
  EXPECT_EQ(cell("SELECT VRPERCENTACRES FROM PARAMFILIAL WHERE CDFILIAL = '0004'"), "0");
}

// A click on the check column's title ticks every product and saves at once.
TEST_F(CalcConsPlan, TheCheckTitleTicksEveryProductAndSavesAtOnce) {
  TfrmParamPla& f = abreAba("0004");
  boIdTodos = false;
  ASSERT_TRUE(Input::clickTitle(*f.dbgProdNAlter, 0)) << lastError();
  EXPECT_EQ(cell("SELECT COUNT(*) FROM PRODNALT WHERE CDFILIAL = '0004' AND IDPRODNAREQPREV <> 'N'"), "0");
  EXPECT_TRUE(boIdTodos);
  EXPECT_FALSE(f.cdsProdNAlt->editing());
  EXPECT_TRUE(f.tshPlanejamento->enabled());
}

// A branch maintained by its default branch refuses the percentage with the
// host's message and stays browsing.
TEST_F(CalcConsPlan, ADefaultBranchRefusesThePercentage) {
  sql("INSERT INTO FILIPARAMPADR (CDFILIAL, NMTABPARAMFILI) VALUES ('0005', 'PARAMFILIAL')");
  TfrmParamPla& f = abreAba("0005");
  const std::string antes = cell("SELECT VRPERCENTACRES FROM PARAMFILIAL WHERE CDFILIAL = '0005'");
  EXPECT_FALSE(Input::type(*f.dbePorcAcres, "3"));
  EXPECT_NE(lastError().find("filial padrão 0002"), std::string::npos) << lastError();
  EXPECT_FALSE(f.cdsPercAcres->editing());
  EXPECT_FALSE(f.netEstoque->connected());
  EXPECT_TRUE(f.tshPlanejamento->enabled());
  EXPECT_EQ(cell("SELECT VRPERCENTACRES FROM PARAMFILIAL WHERE CDFILIAL = '0005'"), antes);
}

}  // namespace
}  // namespace pp
