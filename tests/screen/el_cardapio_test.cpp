// Tab "Elaboração do Cardápio" of page "Filial": the planned and realised
// cost-type boxes with the server's list, the cost display settings stored
// and read back, and the default branch refusing a change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/client_dataset.h"
#include "db/connection.h"
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "forms/combobox.h"
#include "forms/db/db_controls.h"
#include "forms/grid/dbgrid.h"
#include "forms/keys.h"
#include "forms/pagecontrol.h"
#include "tests/screen/filial_tab_fixture.h"

namespace pp {
namespace {

class ElCardapioTab : public test::FilialTabTest {
 protected:
  TfrmParamPla& abre() {
    return FilialTabTest::abre(&ParamPlaComponents::mnuElaboraCard, &ParamPlaComponents::cbbmontCard);
  }
  TfrmParamPla& reabre() {
    return FilialTabTest::reabre(&ParamPlaComponents::mnuElaboraCard, &ParamPlaComponents::cbbmontCard);
  }
  std::string campo(const char* field, const char* branch = "0004") {
    return valor(std::string("SELECT ") + field + " FROM PARAMPLANEJA WHERE CDFILIAL = '" + branch + "'");
  }
  // The cost-type names the company has, in code order.
  std::vector<std::string> tiposDeCusto() {
    std::vector<std::string> names;
    for (const auto& row : database()->query("SELECT NMTIPOCUSTO FROM TIPOCUSTO ORDER BY CDTIPOCUSTO").rows)
      names.push_back(row[0].toString());
    return names;
  }
  std::string nomeDoTipo(const std::string& code) {
    return valor("SELECT NMTIPOCUSTO FROM TIPOCUSTO WHERE CDTIPOCUSTO = '" + code + "'");
  }
};

// Both boxes list the server's cost types and select the stored ones; a
// choice in each, with the costs shown at the menu date, is stored and
// shown again after reopening; unchecking the display clears the date.
TEST_F(ElCardapioTab, CostTypesAndCostDisplayAreStoredAndReadBack) {
  sql("UPDATE PARAMPLANEJA SET CDTIPOCUSTOPLA = '01', CDTIPOCUSTOREA = '02', IDEXIBECUSTO = NULL WHERE CDFILIAL = '0004'");
  TfrmParamPla& f = abre();
  ASSERT_EQ(f.pgcPlanejFili->activePage(), f.tshElCardapio);
  const std::vector<std::string> tipos = tiposDeCusto();
  ASSERT_GE(tipos.size(), 4u);
  EXPECT_EQ(f.cbbTipoCust->items(), tipos);
  EXPECT_EQ(f.cbbTipoCustReal->items(), tipos);
  EXPECT_EQ(f.cbbTipoCust->text(), nomeDoTipo("01"));
  EXPECT_EQ(f.cbbTipoCustReal->text(), nomeDoTipo("02"));
  EXPECT_FALSE(f.chkCusto->checked());
  EXPECT_FALSE(f.rbtRefer->enabled());
  EXPECT_FALSE(f.rbtReferCard->enabled());

  ASSERT_TRUE(Input::pickItem(*f.cbbTipoCust, 2)) << lastError();
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Edit);
  EXPECT_TRUE(f.sbtConfirmar->enabled());
  EXPECT_FALSE(f.sbtAlterar->enabled());
  ASSERT_TRUE(Input::pickItem(*f.cbbTipoCustReal, 3)) << lastError();
  ASSERT_TRUE(Input::click(*f.chkCusto)) << lastError();
  EXPECT_TRUE(f.rbtRefer->enabled());
  EXPECT_TRUE(f.rbtReferCard->enabled());
  ASSERT_TRUE(Input::click(*f.rbtReferCard)) << lastError();
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
  EXPECT_EQ(campo("CDTIPOCUSTOPLA"), "03");
  EXPECT_EQ(campo("CDTIPOCUSTOREA"), "04");
  EXPECT_EQ(campo("IDEXIBECUSTO"), "C");
  // the reload after the post keeps the boxes on the stored types
  EXPECT_EQ(f.cbbTipoCust->text(), tipos[2]);
  EXPECT_EQ(f.cbbTipoCustReal->text(), tipos[3]);

  TfrmParamPla& g = reabre();
  EXPECT_EQ(g.cbbTipoCust->text(), tipos[2]);
  EXPECT_EQ(g.cbbTipoCustReal->text(), tipos[3]);
  EXPECT_TRUE(g.chkCusto->checked());
  EXPECT_TRUE(g.rbtReferCard->checked());
  EXPECT_TRUE(g.rbtReferCard->enabled());

  ASSERT_TRUE(Input::click(*g.chkCusto)) << lastError();
  EXPECT_TRUE(g.rbtRefer->checked());
  EXPECT_FALSE(g.rbtRefer->enabled());
  EXPECT_FALSE(g.rbtReferCard->enabled());
  ASSERT_TRUE(Input::click(*g.sbtConfirmar)) << lastError();
  EXPECT_EQ(campo("IDEXIBECUSTO"), "");

  ASSERT_TRUE(Input::click(*g.chkCusto)) << lastError();
  ASSERT_TRUE(Input::click(*g.rbtRefer)) << lastError();
  ASSERT_TRUE(Input::click(*g.sbtConfirmar)) << lastError();
  EXPECT_EQ(campo("IDEXIBECUSTO"), "R");
  EXPECT_EQ(errors().size(), 0u);
}

// Branch 0005 takes its planning parameters from its default branch: a
// cost type chosen there is refused with the host's message, the box shows
// the stored type again and keeps the focus, and nothing is stored.
TEST_F(ElCardapioTab, DefaultBranchRefusesTheCostTypeAndRestoresTheBox) {
  session().filiProc = "0005";
  TfrmParamPla& f = abre();
  ASSERT_EQ(f.branchCode(), "0005");
  const std::string stored = campo("CDTIPOCUSTOPLA", "0005");
  const std::string shown = f.cbbTipoCust->text();
  EXPECT_EQ(shown, nomeDoTipo(stored));
  const int other = f.cbbTipoCust->itemIndex() == 0 ? 1 : 0;
  EXPECT_FALSE(Input::pickItem(*f.cbbTipoCust, other));
  EXPECT_NE(lastError().find("filial padrão 0002"), std::string::npos) << lastError();
  EXPECT_EQ(f.cbbTipoCust->text(), shown);
  EXPECT_TRUE(f.cbbTipoCust->focused());
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
  EXPECT_EQ(campo("CDTIPOCUSTOPLA", "0005"), stored);
}

// Space on the check column toggles the service, Ctrl+Space marks them all,
// Insert is dropped; the screen keeps only this tab until confirm, which
// stores the flags.
TEST_F(ElCardapioTab, EquivalentDishFlagsAreToggledAndStored) {
  sql("UPDATE SERVICO SET IDUTPRATRELAC = 'N' WHERE CDFILIAL = '0004'");
  TfrmParamPla& f = abre();
  const std::string count = "SELECT COUNT(*) FROM SERVICO WHERE CDFILIAL = '0004' AND IDUTPRATRELAC = 'S'";
  const std::string all = valor("SELECT COUNT(*) FROM SERVICO WHERE CDFILIAL = '0004'");
  ASSERT_GE(f.cdsServPratEquiv->recordCount(), 2);
  ASSERT_TRUE(Input::focus(*f.dbgServPratEqv)) << lastError();
  ASSERT_TRUE(Input::moveToCell(*f.dbgServPratEqv, 0, "IDUTPRATRELAC")) << lastError();
  ASSERT_TRUE(Input::key(*f.dbgServPratEqv, keys::space)) << lastError();
  EXPECT_EQ(f.cdsServPratEquiv->fieldByName("IDUTPRATRELAC").asString(), "S");
  EXPECT_FALSE(f.tshPlanejamento->enabled());
  EXPECT_TRUE(f.sbtConfirmar->enabled());
  const int rows = f.cdsServPratEquiv->recordCount();
  Input::key(*f.dbgServPratEqv, keys::insert);
  EXPECT_EQ(f.cdsServPratEquiv->recordCount(), rows);
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_EQ(valor(count), "1");
  EXPECT_TRUE(f.tshPlanejamento->enabled());

  boIdTodos = true;
  ASSERT_TRUE(Input::moveToCell(*f.dbgServPratEqv, 0, "IDUTPRATRELAC")) << lastError();
  ASSERT_TRUE(Input::key(*f.dbgServPratEqv, keys::space, ShiftState{.ctrl = true})) << lastError();
  EXPECT_FALSE(boIdTodos);
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_EQ(valor(count), all);
}

// The per-capita cost basis chosen on tab "Planejamento" holds only that
// tab open while it is edited and is stored in the branch's parameters.
TEST_F(ElCardapioTab, CostBasisChosenOnPlanejamentoIsStored) {
  sql("UPDATE PARAMFILIAL SET IDCOMCUSPERC = 'T' WHERE CDFILIAL = '0004'");
  TfrmParamPla& f = FilialTabTest::abre(&ParamPlaComponents::mnuPlaneja, &ParamPlaComponents::dbeCdNutriente1);
  ASSERT_EQ(f.cbbComensais->itemIndex(), 0);
  ASSERT_TRUE(Input::pickItem(*f.cbbComensais, 1)) << lastError();
  EXPECT_EQ(f.cdsIdComCusPerc->state(), DataSetState::Edit);
  EXPECT_FALSE(f.tshElCardapio->enabled());
  EXPECT_TRUE(f.tshPlanejamento->enabled());
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_EQ(valor("SELECT IDCOMCUSPERC FROM PARAMFILIAL WHERE CDFILIAL = '0004'"), "C");
  EXPECT_EQ(f.cdsIdComCusPerc->state(), DataSetState::Browse);
  EXPECT_TRUE(f.tshElCardapio->enabled());
  EXPECT_TRUE(f.sbtAlterar->enabled());
}

}  // namespace
}  // namespace pp
