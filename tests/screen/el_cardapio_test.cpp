// Tab "Elaboração do Cardápio" of page "Filial": the planned and realised
// cost-type boxes with the server's list, the cost display settings stored
// and read back, and the default branch refusing a change.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/client_dataset.h"
#include "db/connection.h"
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "forms/combobox.h"
#include "forms/db/db_controls.h"
#include "forms/grid/dbgrid.h"
#include "forms/grid/grid_canvas.h"
#include "forms/image.h"
#include "forms/keys.h"
#include "forms/pagecontrol.h"
#include "forms/services.h"
#include "host/net_connection.h"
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
  TfrmParamPla& abrePlanejamento() {
    return FilialTabTest::abre(&ParamPlaComponents::mnuPlaneja, &ParamPlaComponents::dbeCdNutriente1);
  }
  TfrmParamPla& reabrePlanejamento() {
    return FilialTabTest::reabre(&ParamPlaComponents::mnuPlaneja, &ParamPlaComponents::dbeCdNutriente1);
  }
  // The branch's cost basis as stored.
  std::string basis(const char* branch = "0004") {
    return valor(std::string("SELECT IDCOMCUSPERC FROM PARAMFILIAL WHERE CDFILIAL = '") + branch + "'");
  }
  std::string nomeDoTipo(const std::string& code) {
    return valor("SELECT NMTIPOCUSTO FROM TIPOCUSTO WHERE CDTIPOCUSTO = '" + code + "'");
  }
};

// Both boxes list the server's cost types and select the stored ones; a
// choice in each, with the costs shown at the menu date, is stored and
// shown again after reopening; unchecking the display clears the date.
TEST_F(ElCardapioTab, CostTypesAndCostDisplayAreStoredAndReadBack) {
  sql("UPDATE PARAMPLANEJA SET CDTIPOCUSTOPLA = '01', CDTIPOCUSTOREA = '02', IDEXIBECUSTO = NULL WHERE CDFILIAL = "
      "'0004'");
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
  TfrmParamPla& f = abrePlanejamento();
  ASSERT_EQ(f.cbbComensais->itemIndex(), 0);
  ASSERT_TRUE(Input::pickItem(*f.cbbComensais, 1)) << lastError();
  EXPECT_EQ(f.cdsIdComCusPerc->state(), DataSetState::Edit);
  EXPECT_FALSE(f.tshElCardapio->enabled());
  EXPECT_TRUE(f.tshPlanejamento->enabled());
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_EQ(basis(), "C");
  EXPECT_EQ(f.cdsIdComCusPerc->state(), DataSetState::Browse);
  EXPECT_TRUE(f.tshElCardapio->enabled());
  EXPECT_TRUE(f.sbtAlterar->enabled());
}

// The box shows the branch's cost basis, which is what the user chose,
// even where the branch record holds the other value; a branch without
// its row shows the record's value and gets its row at confirm. A later
// post of the branch record takes the box's value, so both agree.
TEST_F(ElCardapioTab, TheChosenCostBasisIsShownAfterReopening) {
  struct Case {
    const char* stored;  // PARAMFILIAL's value, nullptr: no row
    const char* record;  // PARAMPLANEJA's value
    int shown;
    int chosen;
    const char* code;
  } const cases[] = {
      {"T", "T", 0, 1, "C"},
      {"C", "C", 1, 0, "T"},
      {"C", "T", 1, 0, "T"},
      {nullptr, "T", 0, 1, "C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored ? c.stored : "no row") + " to " + c.code);
    sql("DELETE FROM PARAMFILIAL WHERE CDFILIAL = '0004'");
    if (c.stored)
      sql(std::string("INSERT INTO PARAMFILIAL (CDFILIAL, IDCOMCUSPERC, VRPERCENTACRES) VALUES ('0004', '") + c.stored +
          "', 5)");
    sql(std::string("UPDATE PARAMPLANEJA SET IDCOMCUSPERC = '") + c.record + "' WHERE CDFILIAL = '0004'");
    TfrmParamPla& f = abrePlanejamento();
    EXPECT_EQ(f.cbbComensais->itemIndex(), c.shown);
    ASSERT_TRUE(Input::pickItem(*f.cbbComensais, c.chosen)) << lastError();
    ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
    EXPECT_EQ(basis(), c.code);

    TfrmParamPla& g = reabrePlanejamento();
    EXPECT_EQ(g.cbbComensais->itemIndex(), c.chosen);
    EXPECT_EQ(g.cbbComensais->text(), c.chosen == 0 ? "Total de Comensais" : "Comensais do Cliente");
    ASSERT_TRUE(Input::click(*g.sbtAlterar)) << lastError();
    ASSERT_TRUE(Input::click(*g.dckRestrCard)) << lastError();
    ASSERT_TRUE(Input::click(*g.sbtConfirmar)) << lastError();
    EXPECT_EQ(campo("IDCOMCUSPERC"), c.code);
    EXPECT_EQ(basis(), c.code);
    EXPECT_EQ(g.cbbComensais->itemIndex(), c.chosen);
    EXPECT_TRUE(Input::closeForm(g));
  }
  EXPECT_EQ(errors().size(), 0u);
}

// A branch whose cost basis its default branch maintains: the choice is
// refused with the host's message and the box shows the stored basis again.
TEST_F(ElCardapioTab, DefaultBranchRefusesTheCostBasisAndRestoresTheBox) {
  sql("INSERT INTO FILIPARAMPADR (CDFILIAL, NMTABPARAMFILI) VALUES ('0005', 'PARAMFILIAL')");
  sql("UPDATE PARAMFILIAL SET IDCOMCUSPERC = 'T' WHERE CDFILIAL = '0005'");
  sql("UPDATE PARAMPLANEJA SET IDCOMCUSPERC = 'C' WHERE CDFILIAL = '0005'");
  session().filiProc = "0005";
  TfrmParamPla& f = abrePlanejamento();
  ASSERT_EQ(f.branchCode(), "0005");
  ASSERT_EQ(f.cbbComensais->itemIndex(), 0);
  EXPECT_FALSE(Input::pickItem(*f.cbbComensais, 1));
  EXPECT_NE(lastError().find("filial padrão 0002"), std::string::npos) << lastError();
  EXPECT_EQ(f.cbbComensais->itemIndex(), 0);
  EXPECT_EQ(f.cdsIdComCusPerc->state(), DataSetState::Browse);
  EXPECT_FALSE(f.netEstoque->connected());
  EXPECT_TRUE(f.tshElCardapio->enabled());
  EXPECT_EQ(basis("0005"), "T");
}

// The server refusing the cost basis: the error is shown, nothing is
// stored and the choice stays pending, to confirm again or to cancel.
TEST_F(ElCardapioTab, ARefusedCostBasisStaysPendingToConfirmAgainOrCancel) {
  for (const bool again : {true, false}) {
    SCOPED_TRACE(again ? "confirm again" : "cancel");
    sql("UPDATE PARAMFILIAL SET IDCOMCUSPERC = 'T' WHERE CDFILIAL = '0004'");
    sql("CREATE TRIGGER RECUSA_CUSTO BEFORE UPDATE ON PARAMFILIAL WHEN NEW.CDFILIAL = '0004' "
        "BEGIN SELECT RAISE(ABORT, 'base de custo bloqueada'); END");
    TfrmParamPla& f = abrePlanejamento();
    const std::size_t erros = errors().size();
    ASSERT_TRUE(Input::pickItem(*f.cbbComensais, 1)) << lastError();
    EXPECT_FALSE(Input::click(*f.sbtConfirmar));
    EXPECT_EQ(errors().size(), erros + 1);
    EXPECT_EQ(basis(), "T");
    EXPECT_EQ(f.cbbComensais->itemIndex(), 1);
    EXPECT_TRUE(f.cdsIdComCusPerc->editing());
    EXPECT_TRUE(f.sbtConfirmar->enabled());
    EXPECT_TRUE(f.sbtCancelar->enabled());
    EXPECT_FALSE(f.tshElCardapio->enabled());
    sql("DROP TRIGGER RECUSA_CUSTO");
    if (again) {
      ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
      EXPECT_EQ(basis(), "C");
      EXPECT_EQ(f.cbbComensais->itemIndex(), 1);
    } else {
      Input::answerNext(ModalResult::Yes);  // "Canc"
      Input::click(*f.sbtCancelar);
      EXPECT_EQ(basis(), "T");
      EXPECT_EQ(f.cbbComensais->itemIndex(), 0);
    }
    EXPECT_FALSE(f.cdsIdComCusPerc->editing());
    EXPECT_EQ(f.cdsIdComCusPerc->changeCount(), 0);
    EXPECT_TRUE(f.tshElCardapio->enabled());
    EXPECT_FALSE(f.sbtConfirmar->enabled());
    EXPECT_TRUE(Input::closeForm(f));
  }
}

// The check column: "N" and empty draw the unticked picture, any other
// value the ticked one, over the cell filled with the grid's brush, at the
// picture's width and the cell's height, centred (rounded toward zero,
// also in a column resized narrower than the picture), olive left out.
TEST_F(ElCardapioTab, TheCheckColumnDrawsThePictureOfTheFlag) {
  struct Case {
    const char* service;
    const char* flag;  // nullptr: NULL
    bool ticked;
  } const cases[] = {{"00001", "S", true}, {"00002", "N", false}, {"00003", nullptr, false}, {"00004", "X", true}};
  for (const Case& c : cases)
    sql(std::string("UPDATE SERVICO SET IDUTPRATRELAC = ") + (c.flag ? std::string("'") + c.flag + "'" : "NULL") +
        " WHERE CDFILIAL = '0004' AND CDSERVFILI = '" + c.service + "'");
  TfrmParamPla& f = abre();
  DBGrid& g = *f.dbgServPratEqv;
  const int col = g.columnOf("IDUTPRATRELAC");
  ASSERT_EQ(col, 0);
  for (const int width : {23, 13}) {  // 13: the user narrowed the column
    g.columns()[static_cast<std::size_t>(col)]->setWidth(width);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.service) + " width " + std::to_string(width));
      ASSERT_TRUE(f.cdsServPratEquiv->locate("CDSERVFILI", Variant(c.service)));
      const int row = f.cdsServPratEquiv->recNo() - 1;
      const Rect cell = g.cellRect(row, col);
      const Image* picture = c.ticked ? f.imgCheck : f.imgUncheck;
      // after the grid's own drawing: the brush over the cell, then the picture
      const std::vector<DrawOp> ops = g.paintCell(row, col);
      ASSERT_GE(ops.size(), 2u);
      const DrawOp& fill = ops[ops.size() - 2];
      const DrawOp& image = ops.back();
      EXPECT_EQ(fill.kind, DrawOp::Kind::FillRect);
      EXPECT_EQ(fill.rect.left, cell.left);
      EXPECT_EQ(fill.rect.width(), cell.width());
      EXPECT_EQ(fill.rect.height(), cell.height());
      EXPECT_EQ(image.kind, DrawOp::Kind::DrawImage);
      EXPECT_EQ(image.image, picture);
      const int diff = cell.width() - picture->width();
      EXPECT_EQ(image.rect.left, cell.left + (diff < 0 ? -(-diff / 2) : diff / 2));
      EXPECT_EQ(image.rect.width(), picture->width());
      EXPECT_EQ(image.rect.top, cell.top);
      EXPECT_EQ(image.rect.height(), cell.height());
      EXPECT_EQ(image.transparent, colors::olive);
      EXPECT_EQ(
          std::count_if(ops.begin(), ops.end(), [](const DrawOp& op) { return op.kind == DrawOp::Kind::DrawImage; }),
          1);
    }
  }
  // The other columns are drawn as text.
  for (const DrawOp& op : g.paintCell(0, g.columnOf("NMSERVICO"))) EXPECT_NE(op.kind, DrawOp::Kind::DrawImage);
}

// The equivalent-dish list is for the modules that build menus from
// equivalent dishes: entering its group enables the grid only in 27 and 43.
TEST_F(ElCardapioTab, TheEquivalentDishGridIsEnabledOnlyInModules27And43) {
  struct Case {
    int module;
    bool enabled;
  } const cases[] = {{27, true}, {43, true}, {56, false}, {76, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    session().moduloAtiv = c.module;
    TfrmParamPla& f = abre();
    ASSERT_EQ(f.pgcPlanejFili->activePage(), f.tshElCardapio);
    Input::focus(*f.dbgServPratEqv);
    EXPECT_EQ(f.dbgServPratEqv->enabled(), c.enabled);
    EXPECT_EQ(f.dbgServPratEqv->focused(), c.enabled);
    EXPECT_TRUE(Input::closeForm(f));
  }
}

// The server refusing the flags: its error is shown, nothing is stored and
// the change stays, with only this tab, to confirm again or to cancel.
TEST_F(ElCardapioTab, ARefusedSaveOfTheFlagsKeepsThemToConfirmAgainOrCancel) {
  const std::string flag = "SELECT IDUTPRATRELAC FROM SERVICO WHERE CDFILIAL = '0004' AND CDSERVFILI = '00001'";
  for (const bool again : {true, false}) {
    SCOPED_TRACE(again ? "confirm again" : "cancel");
    sql("UPDATE SERVICO SET IDUTPRATRELAC = 'N' WHERE CDFILIAL = '0004'");
    sql("CREATE TRIGGER RECUSA_SERVICO BEFORE UPDATE ON SERVICO WHEN NEW.CDFILIAL = '0004' "
        "BEGIN SELECT RAISE(ABORT, 'servicos bloqueados'); END");
    TfrmParamPla& f = abre();
    ASSERT_TRUE(f.cdsServPratEquiv->locate("CDSERVFILI", Variant("00001")));
    ASSERT_TRUE(Input::moveToCell(*f.dbgServPratEqv, f.cdsServPratEquiv->recNo() - 1, "IDUTPRATRELAC"));
    ASSERT_TRUE(Input::doubleClick(*f.dbgServPratEqv)) << lastError();
    const std::size_t erros = errors().size();
    EXPECT_FALSE(Input::click(*f.sbtConfirmar));
    EXPECT_EQ(errors().size(), erros + 1);
    EXPECT_EQ(valor(flag), "N");
    EXPECT_EQ(f.cdsServPratEquiv->lookup("CDSERVFILI", {Variant("00001")}, "IDUTPRATRELAC").toString(), "S");
    EXPECT_TRUE(f.sbtConfirmar->enabled());
    EXPECT_TRUE(f.sbtCancelar->enabled());
    EXPECT_FALSE(f.tshPlanejamento->enabled());
    EXPECT_FALSE(f.medCdFilial->enabled());
    EXPECT_FALSE(f.sbtExpParam->enabled());
    EXPECT_FALSE(f.mnuExpParam->enabled());
    sql("DROP TRIGGER RECUSA_SERVICO");
    if (again) {
      ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
      EXPECT_EQ(valor(flag), "S");
    } else {
      Input::answerNext(ModalResult::Yes);  // "Canc"
      Input::click(*f.sbtCancelar);
      EXPECT_EQ(valor(flag), "N");
      EXPECT_EQ(f.cdsServPratEquiv->lookup("CDSERVFILI", {Variant("00001")}, "IDUTPRATRELAC").toString(), "N");
    }
    EXPECT_EQ(f.cdsServPratEquiv->changeCount(), 0);
    EXPECT_FALSE(f.sbtConfirmar->enabled());
    EXPECT_TRUE(f.tshPlanejamento->enabled());
    EXPECT_TRUE(f.medCdFilial->enabled());
    EXPECT_TRUE(Input::closeForm(f));
  }
}

// The title of the check column marks every service "S", then "N"; the
// toggle is the form's, so a mass setting on another tab's list in between
// decides what the next click here writes.
TEST_F(ElCardapioTab, TheTitleClickTogglesWithTheOtherListsOfTheForm) {
  sql("UPDATE SERVICO SET IDUTPRATRELAC = 'N' WHERE CDFILIAL = '0004'");
  const std::string marcados = "SELECT COUNT(*) FROM SERVICO WHERE CDFILIAL = '0004' AND IDUTPRATRELAC = 'S'";
  const std::string todos = valor("SELECT COUNT(*) FROM SERVICO WHERE CDFILIAL = '0004'");
  TfrmParamPla& f = abre();
  boIdTodos = true;
  ASSERT_TRUE(Input::clickTitle(*f.dbgServPratEqv, 0)) << lastError();
  EXPECT_FALSE(boIdTodos);
  EXPECT_FALSE(f.tshCalcConsPlan->enabled());
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_EQ(valor(marcados), todos);

  // a title click on the products list writes "N" and flips the toggle back
  FilialTabTest::abre(&ParamPlaComponents::mnuCalcConsPlan, &ParamPlaComponents::dbePorcAcres);
  ASSERT_TRUE(Input::clickTitle(*f.dbgProdNAlter, 0)) << lastError();
  EXPECT_TRUE(boIdTodos);
  abre();
  ASSERT_TRUE(Input::clickTitle(*f.dbgServPratEqv, 0)) << lastError();  // "S" again
  EXPECT_FALSE(boIdTodos);
  ASSERT_TRUE(Input::clickTitle(*f.dbgServPratEqv, 0)) << lastError();  // then "N"
  EXPECT_TRUE(boIdTodos);
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_EQ(valor(marcados), "0");
  // A title click on another column changes nothing.
  ASSERT_TRUE(Input::clickTitle(*f.dbgServPratEqv, 1)) << lastError();
  EXPECT_FALSE(f.sbtConfirmar->enabled());
  EXPECT_EQ(errors().size(), 0u);
}

// Entering the tab leaves alter and verify; the menu assembly chosen is
// stored through its display conversion and shown again after reopening.
TEST_F(ElCardapioTab, TheMenuAssemblyIsStoredThroughItsConversion) {
  struct Case {
    const char* item;
    const char* code;
  } const cases[] = {{"Consumo (%)", "P"}, {"Comensais", "C"}};
  sql("UPDATE PARAMPLANEJA SET IDPERCCOME = 'C' WHERE CDFILIAL = '0004'");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    TfrmParamPla& f = abre();
    EXPECT_TRUE(f.sbtAlterar->enabled());
    EXPECT_TRUE(f.sbtVerificar->enabled());
    EXPECT_FALSE(f.sbtIncluir->enabled());
    EXPECT_FALSE(f.sbtExcluir->enabled());
    const std::string outro = c.code == std::string("P") ? "Comensais" : "Consumo (%)";
    EXPECT_EQ(f.cbbmontCard->text(), outro);
    ASSERT_TRUE(Input::pickItem(*f.cbbmontCard, c.item)) << lastError();
    EXPECT_TRUE(f.cdsParamPlaneja->editing());
    ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
    EXPECT_EQ(campo("IDPERCCOME"), c.code);
    TfrmParamPla& g = reabre();
    EXPECT_EQ(g.cbbmontCard->text(), c.item);
    EXPECT_TRUE(Input::closeForm(g));
  }
}

// Insert and Ctrl+Delete never reach the equivalent-dish list, in any
// column, and no question is asked.
TEST_F(ElCardapioTab, InsertAndCtrlDeleteAreDroppedInEveryColumn) {
  TfrmParamPla& f = abre();
  DBGrid& g = *f.dbgServPratEqv;
  const int linhas = f.cdsServPratEquiv->recordCount();
  for (const char* coluna : {"IDUTPRATRELAC", "CDSERVFILI", "NMSERVICO"}) {
    SCOPED_TRACE(coluna);
    ASSERT_TRUE(Input::moveToCell(g, 1, coluna)) << lastError();
    Input::answerNext(ModalResult::Yes);
    Input::key(g, keys::del, ShiftState{.ctrl = true});
    Input::key(g, keys::insert);
    EXPECT_EQ(f.cdsServPratEquiv->recordCount(), linhas);
    EXPECT_EQ(f.cdsServPratEquiv->state(), DataSetState::Browse);
    EXPECT_EQ(f.cdsServPratEquiv->changeCount(), 0);
    services().messages().answers.clear();
  }
  EXPECT_TRUE(services().messages().asked.empty());
  EXPECT_FALSE(f.sbtConfirmar->enabled());
}

// The purchase-needs cost type shares the cost basis's handler but is a
// field of the branch record: chosen while browsing, it is stored by the
// confirm all the same; where the default branch maintains the record
// (0005), the choice is refused and the box shows the stored type again.
TEST_F(ElCardapioTab, ACostTypeChosenBesideTheCostBasisIsStored) {
  sql("UPDATE PARAMPLANEJA SET IDCALPADCMP = 'S', CDTPCUSTCMP = '03', VRINDCALCMP = 1.5");
  for (const char* branch : {"0004", "0005"}) {
    SCOPED_TRACE(branch);
    const bool own = branch == std::string("0004");
    session().filiProc = branch;
    TfrmParamPla& f = abrePlanejamento();
    ASSERT_TRUE(f.cbbTipoCustoCmp->enabled());
    ASSERT_FALSE(f.cdsParamPlaneja->editing());
    const std::string shown = f.cbbTipoCustoCmp->text();
    EXPECT_EQ(Input::pickItem(*f.cbbTipoCustoCmp, 1), own) << lastError();
    if (own) {
      ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
    } else {
      EXPECT_NE(lastError().find("filial padrão 0002"), std::string::npos) << lastError();
      EXPECT_EQ(f.cbbTipoCustoCmp->text(), shown);
    }
    EXPECT_EQ(campo("CDTPCUSTCMP", branch), own ? "02" : "03");
    EXPECT_FALSE(f.cdsParamPlaneja->editing());
    EXPECT_FALSE(f.cdsIdComCusPerc->editing());
    EXPECT_FALSE(f.sbtConfirmar->enabled());
    if (own) {  // chosen again and cancelled: the stored type comes back
      const std::string stored = f.cbbTipoCustoCmp->text();
      ASSERT_TRUE(Input::pickItem(*f.cbbTipoCustoCmp, 2)) << lastError();
      Input::answerNext(ModalResult::Yes);  // "Canc"
      Input::click(*f.sbtCancelar);
      EXPECT_EQ(f.cbbTipoCustoCmp->text(), stored);
      EXPECT_FALSE(f.cdsParamPlaneja->editing());
      EXPECT_FALSE(f.cdsIdComCusPerc->editing());
      EXPECT_FALSE(f.sbtConfirmar->enabled());
      EXPECT_TRUE(f.tshElCardapio->enabled());
      EXPECT_EQ(campo("CDTPCUSTCMP", branch), "02");
    }
    EXPECT_TRUE(Input::closeForm(f));
  }
}

// Cancel undoes the equivalent-dish flags, also on a branch whose record
// its default branch maintains (0005) and together with a cost type chosen
// meanwhile, and gives the screen back.
TEST_F(ElCardapioTab, CancelUndoesTheFlagsOnEveryBranch) {
  sql("UPDATE SERVICO SET IDUTPRATRELAC = 'N'");
  struct Case {
    const char* branch;
    bool costType;
  } const cases[] = {{"0004", false}, {"0004", true}, {"0005", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.branch) + (c.costType ? " with a cost type" : ""));
    session().filiProc = c.branch;
    TfrmParamPla& f = abre();
    const std::string tipo = campo("CDTIPOCUSTOPLA", c.branch);
    ASSERT_TRUE(Input::moveToCell(*f.dbgServPratEqv, 0, "IDUTPRATRELAC")) << lastError();
    ASSERT_TRUE(Input::doubleClick(*f.dbgServPratEqv)) << lastError();
    if (c.costType) {
      ASSERT_TRUE(Input::pickItem(*f.cbbTipoCust, f.cbbTipoCust->itemIndex() == 0 ? 1 : 0)) << lastError();
    }
    Input::answerNext(ModalResult::Yes);  // "Canc"
    EXPECT_TRUE(Input::click(*f.sbtCancelar)) << lastError();
    EXPECT_EQ(f.cdsServPratEquiv->changeCount(), 0);
    f.cdsServPratEquiv->first();
    EXPECT_EQ(f.cdsServPratEquiv->fieldByName("IDUTPRATRELAC").asString(), "N");
    EXPECT_FALSE(f.cdsParamPlaneja->editing());
    EXPECT_EQ(f.cbbTipoCust->text(), nomeDoTipo(tipo));
    EXPECT_FALSE(f.sbtConfirmar->enabled());
    EXPECT_TRUE(f.sbtAlterar->enabled());
    EXPECT_TRUE(f.tshPlanejamento->enabled());
    EXPECT_TRUE(f.medCdFilial->enabled());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM SERVICO WHERE IDUTPRATRELAC = 'S'"), "0");
    EXPECT_TRUE(Input::closeForm(f));
  }
}

// Where the default branch maintains the record (0005), every control of
// the tab refuses its change with one message and shows the stored value
// again.
TEST_F(ElCardapioTab, DefaultBranchRefusesEveryControlAndRestoresIt) {
  sql("UPDATE PARAMPLANEJA SET IDPERCCOME = 'C', IDEXIBECUSTO = 'R' WHERE CDFILIAL = '0005'");
  session().filiProc = "0005";
  TfrmParamPla& f = abre();
  struct Case {
    const char* name;
    std::function<bool(TfrmParamPla&)> acao;
  } const cases[] = {
      {"montagem", [](TfrmParamPla& g) { return Input::pickItem(*g.cbbmontCard, "Consumo (%)"); }},
      {"exibir custos", [](TfrmParamPla& g) { return Input::click(*g.chkCusto); }},
      {"data do cardápio", [](TfrmParamPla& g) { return Input::click(*g.rbtReferCard); }},
      {"realizado",
       [](TfrmParamPla& g) {
         return Input::pickItem(*g.cbbTipoCustReal, g.cbbTipoCustReal->itemIndex() == 0 ? 1 : 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t erros = errors().size();
    const std::string real = f.cbbTipoCustReal->text();
    EXPECT_FALSE(c.acao(f));
    EXPECT_EQ(errors().size(), erros + 1);
    EXPECT_NE(lastError().find("filial padrão 0002"), std::string::npos) << lastError();
    EXPECT_FALSE(f.cdsParamPlaneja->editing());
    EXPECT_EQ(f.cbbmontCard->text(), "Comensais");
    EXPECT_TRUE(f.chkCusto->checked());
    EXPECT_TRUE(f.rbtRefer->checked());
    EXPECT_FALSE(f.rbtReferCard->checked());
    EXPECT_TRUE(f.rbtRefer->enabled());
    EXPECT_EQ(f.cbbTipoCustReal->text(), real);
    EXPECT_FALSE(f.sbtConfirmar->enabled());
  }
}

// The server stopping before the cost basis is saved: the error names the
// server, nothing is stored, and the choice stays in edit.
TEST_F(ElCardapioTab, TheServerStoppingKeepsTheCostBasisInEdit) {
  sql("UPDATE PARAMFILIAL SET IDCOMCUSPERC = 'T' WHERE CDFILIAL = '0004'");
  TfrmParamPla& f = abrePlanejamento();
  ASSERT_TRUE(Input::pickItem(*f.cbbComensais, 1)) << lastError();
  stopServer();
  EXPECT_FALSE(Input::click(*f.sbtConfirmar));
  EXPECT_NE(lastError().find("PLA01900.rdmParamPla"), std::string::npos) << lastError();
  EXPECT_EQ(basis(), "T");
  EXPECT_TRUE(f.cdsIdComCusPerc->editing());
  EXPECT_EQ(f.cbbComensais->itemIndex(), 1);
  EXPECT_TRUE(f.sbtConfirmar->enabled());
  EXPECT_TRUE(f.sbtCancelar->enabled());
}

}  // namespace
}  // namespace pp
