// The commands and the locks while browsing and while editing, on a tab of
// each page; alter under the default-branch rule; the form's keys.
#include <gtest/gtest.h>

#include <string>

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/buttons.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/grid/dbgrid.h"
#include "forms/input.h"
#include "forms/memo.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "forms/scripted_services.h"
#include "host/btn_pesquisa.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/screen_fixture.h"

namespace pp {
namespace {

using Comando = TfrmPadraoGrid::Comando;

class EditCommands : public test::ScreenTest {
 protected:
  // The five commands, then cancel and confirm, as "IAEFV CK" with '-'
  // for a disabled one.
  static std::string comandos(const TfrmParamPla& f) {
    std::string s;
    const std::pair<Comando, char> all[] = {
        {Comando::Incluir, 'I'},   {Comando::Alterar, 'A'},  {Comando::Excluir, 'E'},  {Comando::Localizar, 'F'},
        {Comando::Verificar, 'V'}, {Comando::Cancelar, 'C'}, {Comando::Confirmar, 'K'}};
    for (const auto& [c, letter] : all) s += f.comandoHabilitado(c) ? letter : '-';
    return s;
  }
  // Page "Filial", tab "Planejamento", with branch `code` loaded.
  TfrmParamPla& abreFilial(const std::string& code) {
    TfrmParamPla& f = open();
    EXPECT_TRUE(Input::selectTab(*f.pgcPadrao, *f.tshFilial));
    EXPECT_TRUE(Input::replaceText(*f.medCdFilial, code));
    EXPECT_TRUE(Input::focus(*f.dbeCdNutriente1));
    return f;
  }
};

TEST_F(EditCommands, EditingAGeneralTabLocksPageFilial) {
  TfrmParamPla& f = open();
  EXPECT_EQ(comandos(f), "-A--V--");
  ASSERT_TRUE(Input::click(*f.sbtAlterar));
  EXPECT_EQ(f.cdsParamGeral->state(), DataSetState::Edit);
  EXPECT_TRUE(f.dbeCdCarboi->focused());
  EXPECT_EQ(comandos(f), "-----CK");
  EXPECT_FALSE(f.tshFilial->enabled());
  EXPECT_FALSE(f.mnuFilial->enabled());
  EXPECT_FALSE(f.tshNDPCAL->enabled());
  EXPECT_FALSE(f.mnuCalNDPCAL->enabled());
  EXPECT_FALSE(Input::selectTab(*f.pgcPadrao, *f.tshFilial));
  ASSERT_TRUE(Input::click(*f.sbtConfirmar));
  EXPECT_EQ(f.cdsParamGeral->state(), DataSetState::Browse);
  EXPECT_EQ(comandos(f), "-A--V--");
  EXPECT_TRUE(f.tshFilial->enabled());
  EXPECT_TRUE(f.mnuFilial->enabled());
  EXPECT_TRUE(f.tshNDPCAL->enabled());
}

TEST_F(EditCommands, EditingABranchTabLeavesOnlyThatTabAndLocksTheFilter) {
  TfrmParamPla& f = abreFilial("0004");
  ASSERT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
  EXPECT_EQ(comandos(f), "-A--V--");
  EXPECT_TRUE(f.sbtExpParam->enabled());
  ASSERT_TRUE(Input::click(*f.sbtAlterar));
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Edit);
  EXPECT_EQ(comandos(f), "-----CK");
  EXPECT_FALSE(f.sbtExpParam->enabled());
  EXPECT_FALSE(f.tshPadrao->enabled());
  EXPECT_FALSE(f.mnuGeral->enabled());
  for (TabSheet* s : f.pgcPlanejFili->pages()) EXPECT_EQ(s->enabled(), s == f.tshPlanejamento) << s->name();
  EXPECT_FALSE(f.mnuMetas->enabled());
  EXPECT_FALSE(f.medCdFilial->enabled());
  EXPECT_FALSE(f.sbtFilial->enabled());
  // No keeps the edit (alter again); Yes drops it and ends the command.
  services().messages().answers.push_back(ModalResult::No);
  EXPECT_FALSE(Input::click(*f.sbtCancelar));
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Edit);
  services().messages().answers.push_back(ModalResult::Yes);
  EXPECT_FALSE(Input::click(*f.sbtCancelar));  // ends silently
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
  EXPECT_EQ(comandos(f), "-A--V--");
  EXPECT_TRUE(f.tshPadrao->enabled());
  for (TabSheet* s : f.pgcPlanejFili->pages()) EXPECT_TRUE(s->enabled()) << s->name();
  EXPECT_TRUE(f.medCdFilial->enabled());
  EXPECT_EQ(errors().size(), 0u);
}

// With no branch being processed the branch record is never loaded:
// include, alter and delete stay off on every tab the user reaches, and
// only verify may be offered.
TEST_F(EditCommands, NoBranchNoBranchCommands) {
  session().filiProc = "";
  TfrmParamPla& f = open();
  auto semComandosDaFilial = [&](const char* where) {
    SCOPED_TRACE(where);
    EXPECT_FALSE(f.cdsParamPlaneja->active());
    EXPECT_EQ(comandos(f).substr(0, 3), "---");
    EXPECT_EQ(comandos(f).substr(5), "--");
  };
  semComandosDaFilial("first activation");
  EXPECT_FALSE(Input::focus(*f.dbeCdNutriente1));
  EXPECT_EQ(lastError(), "Filial deve ser informada.");
  semComandosDaFilial("tabs entered without a code");
  ASSERT_TRUE(Input::clickMenu(*f.mnuDadosTransp));
  semComandosDaFilial("Dados para Transporte");
  EXPECT_FALSE(Input::focus(*f.dbePeMinCont));
  semComandosDaFilial("Dados para Transporte entered");
  ASSERT_TRUE(Input::clickMenu(*f.mnuElaboraCard));
  semComandosDaFilial("Elaboração do Cardápio");
  EXPECT_FALSE(Input::focus(*f.cbbmontCard));
  semComandosDaFilial("Elaboração do Cardápio entered");
  for (const std::string& e : errors()) EXPECT_NE(e, "Operação não permitida em um conjunto de dados fechado.");
}

// Branch 0005 takes its planning parameters from its default branch.
TEST_F(EditCommands, AlterFollowsTheTablesTheDefaultBranchMaintains) {
  {
    TfrmParamPla& f = abreFilial("0005");
    ASSERT_TRUE(Input::click(*f.sbtAlterar));
    EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
    EXPECT_EQ(f.cdsIdComCusPerc->state(), DataSetState::Edit);
    services().messages().answers.push_back(ModalResult::Yes);
    Input::click(*f.sbtCancelar);
    ASSERT_TRUE(Input::closeForm(f));
    app().processReleases();
  }
  sql("INSERT INTO FILIPARAMPADR (CDFILIAL, NMTABPARAMFILI) VALUES ('0005', 'PARAMFILIAL')");
  TfrmParamPla& f = abreFilial("0005");
  EXPECT_FALSE(Input::click(*f.sbtAlterar));
  EXPECT_EQ(lastError(), "Operação bloqueada! Estes parâmetros são atualizados pela filial padrão.");
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
  EXPECT_EQ(f.cdsIdComCusPerc->state(), DataSetState::Browse);
}

// On a branch whose planning parameters its default branch maintains,
// alter edits the per-capita cost basis: the edit locks the screen like
// every edit (the branch filter and the other tabs), and confirm or cancel
// on the tab where alter was pressed end it.
TEST_F(EditCommands, TheCostBasisEditLocksAndEndsWhereverAlterWasPressed) {
  TfrmParamPla& f = abreFilial("0005");
  const std::pair<MenuItem*, Control*> tabs[] = {{f.mnuImpoEfet, f.dbeLayout}, {f.mnuPlaneja, f.dbeCdNutriente1}};
  for (const auto& [item, inside] : tabs) {
    for (const bool confirmando : {true, false}) {
      SCOPED_TRACE(item->name() + (confirmando ? " confirm" : " cancel"));
      ASSERT_TRUE(Input::clickMenu(*item)) << lastError();
      ASSERT_TRUE(Input::focus(*inside)) << lastError();
      TabSheet* aba = f.pgcPlanejFili->activePage();
      ASSERT_TRUE(Input::click(*f.sbtAlterar)) << lastError();
      ASSERT_EQ(f.cdsIdComCusPerc->state(), DataSetState::Edit);
      EXPECT_EQ(comandos(f), "-----CK");
      EXPECT_FALSE(f.medCdFilial->enabled());
      EXPECT_FALSE(f.tshPadrao->enabled());
      for (TabSheet* s : f.pgcPlanejFili->pages()) EXPECT_EQ(s->enabled(), s == aba) << s->name();
      EXPECT_FALSE(f.mnuGeral->enabled());
      EXPECT_FALSE(f.mnuMetas->enabled());
      if (confirmando) {
        ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
      } else {
        services().messages().answers.push_back(ModalResult::Yes);
        Input::click(*f.sbtCancelar);
      }
      EXPECT_EQ(f.cdsIdComCusPerc->state(), DataSetState::Browse);
      EXPECT_EQ(comandos(f), "-A--V--");
      EXPECT_TRUE(f.medCdFilial->enabled());
      EXPECT_TRUE(f.tshPadrao->enabled());
      for (TabSheet* s : f.pgcPlanejFili->pages()) EXPECT_TRUE(s->enabled()) << s->name();
    }
  }
  EXPECT_EQ(errors().size(), 0u);
}

TEST_F(EditCommands, ExportFollowsAlterPageTabAndTheBranchCode) {
  TfrmParamPla& f = abreFilial("0004");
  EXPECT_TRUE(f.mnuExpParam->enabled());
  ASSERT_TRUE(Input::clickMenu(*f.mnuRequisicao));
  EXPECT_FALSE(f.mnuExpParam->enabled());          // never on "Requisição em TXT"
  ASSERT_TRUE(Input::clickMenu(*f.mnuMsgDiario));  // the page's change puts the focus in the branch code
  ASSERT_TRUE(Input::focus(*f.dbmCardaDia));       // leaving it loads the branch again
  EXPECT_TRUE(f.mnuExpParam->enabled());
  ASSERT_TRUE(Input::focus(*f.medCdFilial));
  EXPECT_FALSE(f.mnuExpParam->enabled());  // nor while the code has the focus
  ASSERT_TRUE(Input::clickMenu(*f.mnuCardapio));
  EXPECT_FALSE(f.mnuExpParam->enabled());  // nor on page "Geral"
}

// Ctrl+Enter while inserting confirms and starts the next row at once;
// while browsing it does nothing.
TEST_F(EditCommands, CtrlEnterConfirmsAndStartsTheNextInsert) {
  TfrmParamPla& f = open();
  ASSERT_TRUE(Input::clickMenu(*f.mnuCalNDPCAL));
  ClientDataSet& ndpcal = *f.cdsNDPCal;
  const int rows = ndpcal.recordCount();
  ASSERT_TRUE(Input::key(*f.dbgFatCalc, keys::enter, ShiftState::withCtrl()));
  EXPECT_EQ(ndpcal.state(), DataSetState::Browse);
  EXPECT_EQ(ndpcal.recordCount(), rows);
  ASSERT_TRUE(Input::click(*f.sbtIncluir));
  ASSERT_EQ(ndpcal.state(), DataSetState::Insert);
  ndpcal.fieldByName("CDARVPROD").setAsString("0101002");  // a product not in the list yet
  ndpcal.fieldByName("VRFATCALNDPC").setAsFloat(1.5);
  ASSERT_TRUE(Input::press(keys::enter, ShiftState::withCtrl()));
  EXPECT_EQ(ndpcal.state(), DataSetState::Insert);
  EXPECT_EQ(ndpcal.recordCount(), rows + 1);
}

// Delete and Backspace leave a protected column alone while browsing.
TEST_F(EditCommands, ProtectedColumnIgnoresDeleteWhileBrowsing) {
  TfrmParamPla& f = open();
  ASSERT_TRUE(Input::clickMenu(*f.mnuCalNDPCAL));
  ASSERT_FALSE(f.cdsNDPCal->isEmpty());
  DBGrid& grid = *f.dbgFatCalc;
  ASSERT_TRUE(Input::moveToCell(grid, 0, "CDARVPROD"));
  grid.setEditorMode(true);
  const std::string before = f.cdsNDPCal->fieldByName("CDARVPROD").asString();
  Input::key(grid, keys::backspace);
  Input::key(grid, keys::del);
  EXPECT_EQ(f.cdsNDPCal->state(), DataSetState::Browse);
  EXPECT_EQ(f.cdsNDPCal->fieldByName("CDARVPROD").asString(), before);
}

}  // namespace
}  // namespace pp
