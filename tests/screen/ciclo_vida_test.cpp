// Opening the screen: the first activation in each host module, with and
// without a branch being processed, and the life of the single instance.
#include <gtest/gtest.h>

#include <string>

#include "data/client_dataset.h"
#include "forms/buttons.h"
#include "forms/combobox.h"
#include "forms/edit.h"
#include "forms/grid/dbgrid.h"
#include "forms/input.h"
#include "forms/notebook.h"
#include "forms/pagecontrol.h"
#include "forms/panels.h"
#include "host/btn_pesquisa.h"
#include "host/net_connection.h"
#include "module/tela_param_pla.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/screen_fixture.h"

namespace pp {
namespace {

// Opens the parameter screen under different host sessions and checks what the first activation
// leaves behind: the active page, the usable buttons, the looked-up names, the layout and the
// connections. Session values and table rows are set before open(), because the screen takes them
// up while it opens. Once a form exists, creating the screen again only brings that form back, so
// a test that needs a fresh activation has to close the first one.
class FirstActivation : public test::ScreenTest {};

TEST_F(FirstActivation, WithABranchOpensOnCardapioWithTheGeneralRecord) {
  TfrmParamPla& f = open();
  EXPECT_EQ(f.pgcPadrao->activePage(), f.tshPadrao);
  EXPECT_EQ(f.pgcPlanejGeral->activePage(), f.tshCardapio);
  EXPECT_EQ(f.cdsParamGeral->state(), DataSetState::Browse);
  EXPECT_EQ(f.dataSetPadrao(), f.cdsParamGeral);
  EXPECT_TRUE(f.sbtAlterar->enabled());
  EXPECT_TRUE(f.sbtVerificar->enabled());
  EXPECT_FALSE(f.sbtIncluir->enabled());
  EXPECT_FALSE(f.sbtExcluir->enabled());
  EXPECT_FALSE(f.sbtConfirmar->enabled());
  EXPECT_FALSE(f.sbtCancelar->enabled());
  // The filter must show the code of the branch being processed. Of the branch name only its
  // presence is checked.
  EXPECT_EQ(f.medCdFilial->text(), "0004");
  EXPECT_FALSE(f.edtNmFilial->text().empty());
  // the twelve nutrient names of the demo's general record
  const std::pair<Edit*, const char*> names[] = {
      {f.edtCarboi, "003"},   {f.edtProteinas, "002"}, {f.edtAlcool, "010"},    {f.edtLipidios, "004"},
      {f.edtProtVeg, "012"},  {f.edtProtAni, "011"},   {f.edtAcidGraxo, "008"}, {f.edtAcucar, "007"},
      {f.edtCalorias, "001"}, {f.edtFibras, "005"},    {f.edtGordSat, "009"},   {f.edtSodio, "006"},
  };
  // The expected text comes from the form's own lookup of each code, so two empty results would
  // also match. The check after the loop rules that out by requiring a name for code 003.
  for (const auto& [edit, code] : names) EXPECT_EQ(edit->text(), f.nomeNutriente(code)) << code;
  EXPECT_FALSE(f.edtCarboi->text().empty());
  EXPECT_EQ(errors().size(), 0u);
  EXPECT_FALSE(f.boPrimeiraAtivacao);
}

TEST_F(FirstActivation, WithoutABranchOpensOnTheBranchCode) {
  // Cleared before open(), since the activation chooses its page by this value.
  session().filiProc = "";
  TfrmParamPla& f = open();
  EXPECT_EQ(f.pgcPadrao->activePage(), f.tshFilial);
  EXPECT_TRUE(f.medCdFilial->focused());
  EXPECT_EQ(f.edtCarboi->text(), "");  // not looked up
  EXPECT_FALSE(f.sbtExpParam->enabled());
  EXPECT_FALSE(f.cdsParamPlaneja->active());
  EXPECT_EQ(errors().size(), 0u);
}

// The layout each host module gets.
TEST_F(FirstActivation, HostModulesLayTheScreenOut) {
  struct Case {
    int module;
    const char* cardPadr;  // IDUTCARDPADR of the general record
    bool comensais;
    const char* panelCaption;  // of pnlCorCardEsp, "" when hidden
    bool subsPrato;
    const char* servicePage;
    const char* serviceCaption;
  };
  const Case cases[] = {
      {43, "N", true, "", true, "Default", "Serviço para Retirada Automática"},
      {27, "D", true, "Cardápio Alterado na Filial", true, "Default", "Serviço para Retirada Automática"},
      {27, "N", true, "Cardápio Específico", false, "Default", "Serviço para Retirada Automática"},
      {56, "N", false, "", true, "RetiAuto", "Serviço para Retirada"},
      {76, "N", false, "", true, "RetiAuto", "Serviço para Retirada"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.module) + " " + c.cardPadr);
    // There is no WHERE, so whichever general record the screen reads carries the flag of this
    // case.
    sql(std::string("UPDATE PARAMGERAL SET IDUTCARDPADR = '") + c.cardPadr + "'");
    session().moduloAtiv = c.module;
    TfrmParamPla& f = open();
    EXPECT_EQ(f.grbComens->visible(), c.comensais);
    // Module 27 works with service type "N"; modules 43, 56 and 76 get "M".
    EXPECT_EQ(f.stTipoServ, c.module == 27 ? "N" : "M");
    if (*c.panelCaption) {
      EXPECT_TRUE(f.pnlCorCardEsp->visible());
      if (c.module == 27) {
        EXPECT_EQ(f.pnlCorCardEsp->caption(), c.panelCaption);
      }
    }
    EXPECT_EQ(f.grbSubsPrato->visible(), c.subsPrato);
    EXPECT_TRUE(f.nbkServico->visible());
    EXPECT_EQ(f.nbkServico->activePage(), c.servicePage);
    EXPECT_EQ(f.grbServRetirada->caption(), c.serviceCaption);
    // One row reaches this block, module 27 with "D", where the grid must show and its release
    // data set must be open.
    if (c.module == 27 && std::string(c.cardPadr) == "D") {
      EXPECT_TRUE(f.dbgCardDescent->visible());
      EXPECT_TRUE(f.cdsLibCard->active());
    }
    EXPECT_EQ(errors().size(), 0u);
    // A fatal check, because a form left open would be reused in the next round and keep the
    // layout of the previous module.
    ASSERT_TRUE(Input::closeForm(f));
  }
}

// With the branch choice locked by the host, the filter's code and button
// stay disabled and the service notebook is hidden.
TEST_F(FirstActivation, BranchLockedByTheHost) {
  session().moduFili = true;
  TfrmParamPla& f = open();
  EXPECT_FALSE(f.medCdFilial->enabled());
  EXPECT_FALSE(f.sbtFilial->enabled());
  EXPECT_EQ(f.medCdFilial->tag(), 99);
  EXPECT_FALSE(f.nbkServico->visible());
}

TEST_F(FirstActivation, OneInstanceAndANewCycleAfterClosing) {
  TfrmParamPla& first = open();
  // Minimized first, so that the return to Normal proves the second CriaParamPla brought this
  // window back.
  first.setWindowState(WindowState::Minimized);
  // Emptied here so that an entry found later can come only from the second CriaParamPla call. An
  // empty log shows that the activation did not load its data again.
  first.netParamPla->clearCallLog();
  CriaParamPla();
  EXPECT_EQ(frmParamPla, &first);
  EXPECT_EQ(first.windowState(), WindowState::Normal);
  EXPECT_TRUE(first.netParamPla->callLog().empty());  // only shown again
  ASSERT_TRUE(Input::closeForm(first));
  // The closed form is released here, and boStCriado is expected down only afterwards. The
  // reference first must not be used from this line on.
  app().processReleases();
  EXPECT_FALSE(boStCriado);
  TfrmParamPla& second = open();
  EXPECT_TRUE(boStCriado);
  // The new instance has gone through a first activation of its own, so the flag is down again and
  // the general record is open.
  EXPECT_FALSE(second.boPrimeiraAtivacao);
  EXPECT_EQ(second.cdsParamGeral->state(), DataSetState::Browse);
}

// The connections reach the server the host session names, with its token.
TEST_F(FirstActivation, ConnectionsTakeTheSessionsServer) {
  session().token = "segredo";
  TfrmParamPla& f = open();
  EXPECT_EQ(f.netParamPla->host(), server().host());
  EXPECT_EQ(f.netParamPla->token(), "segredo");
  EXPECT_EQ(f.netCustProd->host(), server().host());
  EXPECT_FALSE(f.netCustProd->connected());  // closed once the cost types are read
  EXPECT_FALSE(f.cbbTipoCustoCmp->items().empty());
}

}  // namespace
}  // namespace pp
