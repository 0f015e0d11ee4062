// Pages, tabs and menu items: the branch is validated and loaded when the
// tabs of page "Filial" are entered, the menus switch pages and tabs and
// move their check marks, and a change is refused with its message.
#include <gtest/gtest.h>

#include <string>

#include "data/client_dataset.h"
#include "forms/buttons.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/input.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "forms/panels.h"
#include "forms/scripted_services.h"
#include "host/net_connection.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/screen_fixture.h"

namespace pp {
namespace {

class Navigation : public test::ScreenTest {
 protected:
  // Page "Filial" chosen with a click, the branch code typed over, then the
  // focus moved into tab "Planejamento" as a Tab key would.
  bool entraFilial(TfrmParamPla& f, const std::string& code) {
    if (f.pgcPadrao->activePage() != f.tshFilial && !Input::selectTab(*f.pgcPadrao, *f.tshFilial)) return false;
    if (!Input::replaceText(*f.medCdFilial, code)) return false;
    return Input::focus(*f.dbeCdNutriente1);
  }
};

TEST_F(Navigation, EnteringTheBranchTabsLoadsTheBranchRecord) {
  TfrmParamPla& f = open();
  ASSERT_TRUE(Input::selectTab(*f.pgcPadrao, *f.tshFilial));
  EXPECT_TRUE(f.medCdFilial->focused());
  EXPECT_FALSE(f.cdsParamPlaneja->active());  // entering the filter drops the branch data
  ASSERT_TRUE(Input::replaceText(*f.medCdFilial, "4"));
  EXPECT_EQ(f.edtNmFilial->text(), "");  // blanked while typing
  EXPECT_FALSE(f.sbtExpParam->enabled());
  ASSERT_TRUE(Input::focus(*f.dbeCdNutriente1));
  EXPECT_EQ(f.medCdFilial->text(), "0004");
  EXPECT_FALSE(f.edtNmFilial->text().empty());
  ASSERT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
  EXPECT_EQ(f.cdsParamPlaneja->fieldByName("CDFILIAL").asString(), "0004");
  EXPECT_EQ(f.dataSetPadrao(), f.cdsParamPlaneja);
  EXPECT_EQ(f.dbeCdNutriente1->text(), "001");
  EXPECT_EQ(f.edtNmNutriente1->text(), f.nomeNutriente("001"));
  EXPECT_EQ(f.dbeLayout->text(), f.cdsParamPlaneja->fieldByName("TXLAYOUTCATR").asString());
  EXPECT_TRUE(f.sbtAlterar->enabled());
  EXPECT_TRUE(f.sbtVerificar->enabled());
  EXPECT_TRUE(f.sbtExpParam->enabled());
  EXPECT_TRUE(f.mnuPlaneja->checked());
  EXPECT_TRUE(f.cdsUtilRetiMere->active());
  EXPECT_TRUE(f.cdsMetaRISL->active());
  EXPECT_EQ(errors().size(), 0u);
}

TEST_F(Navigation, TheBranchCodeIsCheckedWithItsMessage) {
  sql("UPDATE FILIAL SET IDCNTRRESC = 'S' WHERE CDFILIAL = '0007'");
  struct Case {
    const char* code;
    const char* message;
  };
  const Case cases[] = {
      {"", "Filial deve ser informada."},
      {"9999", "Filial 9999 não cadastrada."},  // the host's check, on leaving the code
      {"0007", "Filial com o contrato rescindido."},
  };
  TfrmParamPla& f = open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_FALSE(entraFilial(f, c.code));
    EXPECT_EQ(lastError(), c.message);
    EXPECT_TRUE(f.medCdFilial->focused());
    EXPECT_FALSE(f.cdsParamPlaneja->active());
  }
}

TEST_F(Navigation, MenusSwitchPagesAndTabsAndMoveTheirMarks) {
  TfrmParamPla& f = open();
  struct Case {
    MenuItem* item;
    TabSheet* page;
    TabSheet* tab;
  };
  const Case cases[] = {
      {f.mnuCalNDPCAL, f.tshPadrao, f.tshNDPCAL},
      {f.mnuSafra, f.tshPadrao, f.tshSinSafra},
      {f.mnuAvisos, f.tshPadrao, f.tshMsgAviso},
      {f.mnuGrupoOperador, f.tshPadrao, f.tshGrupoOperador},
      {f.mnuAvaliacaoVet, f.tshPadrao, f.tshAvaliacaoVet},
      {f.mnuMetas, f.tshFilial, f.tshRISL},
      {f.mnuMsgDiario, f.tshFilial, f.tshDia},
      {f.mnuSafCard, f.tshFilial, f.tshSafra},
      {f.mnuDadosTransp, f.tshFilial, f.tshDadosTransp},
      {f.mnuElaboraCard, f.tshFilial, f.tshElCardapio},
      {f.mnuCalcConsPlan, f.tshFilial, f.tshCalcConsPlan},
      {f.mnuRequisicao, f.tshFilial, f.tshRequisicao},
      {f.mnuPlaneja, f.tshFilial, f.tshPlanejamento},
      {f.mnuCardapio, f.tshPadrao, f.tshCardapio},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item->name());
    ASSERT_TRUE(Input::clickMenu(*c.item)) << lastError();
    EXPECT_EQ(lastError(), "");
    EXPECT_EQ(f.pgcPadrao->activePage(), c.page);
    EXPECT_EQ(c.tab->parent() == f.pgcPlanejGeral ? f.pgcPlanejGeral->activePage() : f.pgcPlanejFili->activePage(),
              c.tab);
    EXPECT_TRUE(c.item->checked());
    for (const auto& a : f.abas()) {
      if (a->itemMenu() && a->geral() == (c.page == f.tshPadrao) && a->itemMenu() != c.item) {
        EXPECT_FALSE(a->itemMenu()->checked()) << a->itemMenu()->name();
      }
    }
    EXPECT_EQ(f.mnuGeral->checked(), c.page == f.tshPadrao);
    EXPECT_EQ(f.mnuFilial->checked(), c.page == f.tshFilial);
  }
  EXPECT_EQ(errors().size(), 0u);
}

// The menu items that check the branch refuse a blank code and show the
// tab the branch is chosen for; the transport and menu-elaboration items
// switch without a check.
TEST_F(Navigation, MenuItemsWithAndWithoutTheBranchCheck) {
  session().filiProc = "";
  TfrmParamPla& f = open();
  EXPECT_FALSE(Input::clickMenu(*f.mnuMetas));
  EXPECT_EQ(lastError(), "Filial deve ser informada.");
  EXPECT_EQ(f.pgcPlanejFili->activePage(), f.tshPlanejamento);
  EXPECT_TRUE(f.medCdFilial->focused());
  EXPECT_FALSE(Input::clickMenu(*f.mnuCalcConsPlan));
  EXPECT_EQ(f.pgcPlanejFili->activePage(), f.tshCalcConsPlan);
  EXPECT_TRUE(Input::clickMenu(*f.mnuDadosTransp));
  EXPECT_EQ(f.pgcPlanejFili->activePage(), f.tshDadosTransp);
  EXPECT_TRUE(f.mnuDadosTransp->checked());
  EXPECT_TRUE(Input::clickMenu(*f.mnuElaboraCard));
  EXPECT_EQ(f.pgcPlanejFili->activePage(), f.tshElCardapio);
  EXPECT_TRUE(Input::clickMenu(*f.mnuAvaliacaoVet));  // no branch check either
  EXPECT_EQ(f.pgcPlanejGeral->activePage(), f.tshAvaliacaoVet);
}

// A menu item into page "Filial" shows its tab as a click on the page
// does: the focus ends in the branch code with every edit command off, and
// the tab's data comes when the code is left.
TEST_F(Navigation, AMenuItemIntoTheBranchPageStopsInTheBranchCode) {
  TfrmParamPla& f = open();
  const std::pair<MenuItem*, Control*> cases[] = {{f.mnuSafCard, f.chbAltComCardAlt},
                                                  {f.mnuDadosTransp, f.dbePeMinCont},
                                                  {f.mnuElaboraCard, f.cbbmontCard},
                                                  {f.mnuPlaneja, f.dbeCdNutriente1}};
  for (const auto& [item, inside] : cases) {
    SCOPED_TRACE(item->name());
    ASSERT_TRUE(Input::clickMenu(*item)) << lastError();
    EXPECT_TRUE(item->checked());
    EXPECT_TRUE(f.medCdFilial->focused());
    for (SpeedButton* b : {f.sbtIncluir, f.sbtAlterar, f.sbtExcluir, f.sbtVerificar, f.sbtCancelar, f.sbtConfirmar})
      EXPECT_FALSE(b->enabled()) << b->name();
    ASSERT_TRUE(Input::focus(*inside)) << lastError();
    EXPECT_EQ(f.cdsParamPlaneja->fieldByName("CDFILIAL").asString(), "0004");
    EXPECT_TRUE(f.sbtAlterar->enabled());
  }
  EXPECT_EQ(errors().size(), 0u);
}

// "Dados para Transporte" and "Elaboração do Cardápio" are chosen without a
// check of the branch: a branch the operator may no longer use, or one whose
// contract was rescinded, is refused only when the code is left.
TEST_F(Navigation, TransportAndMenuElaborationItemsCheckNoBranch) {
  const char* const changes[] = {"UPDATE OPERADOR SET IDTODASFILI = 'N' WHERE CDOPERADOR = 'ADMIN'",
                                 "UPDATE FILIAL SET IDCNTRRESC = 'S' WHERE CDFILIAL = '0004'"};
  for (const char* change : changes) {
    SCOPED_TRACE(change);
    TfrmParamPla& f = open();
    ASSERT_TRUE(Input::clickMenu(*f.mnuPlaneja));
    ASSERT_TRUE(Input::focus(*f.dbeCdNutriente1)) << lastError();
    sql(change);
    for (MenuItem* item : {f.mnuDadosTransp, f.mnuElaboraCard}) {
      EXPECT_TRUE(Input::clickMenu(*item)) << lastError();
      EXPECT_TRUE(item->checked());
      EXPECT_TRUE(f.medCdFilial->focused());
    }
    EXPECT_EQ(errors().size(), 0u);
    ASSERT_TRUE(Input::closeForm(f));
    app().processReleases();
    sql("UPDATE OPERADOR SET IDTODASFILI = 'S' WHERE CDOPERADOR = 'ADMIN'");
    sql("UPDATE FILIAL SET IDCNTRRESC = 'N' WHERE CDFILIAL = '0004'");
  }
}

// A tab change whose checks fail stays on its tab, with the message in an
// error dialog.
TEST_F(Navigation, AChangeRefusedShowsItsErrorInADialog) {
  TfrmParamPla& f = open();
  ASSERT_TRUE(Input::clickMenu(*f.mnuPlaneja));
  ASSERT_TRUE(Input::focus(*f.dbeCdNutriente1));
  // the operator lost access to the branch since it was chosen
  sql("UPDATE OPERADOR SET IDTODASFILI = 'N' WHERE CDOPERADOR = 'ADMIN'");
  services().messages().answers.push_back(ModalResult::Ok);
  EXPECT_FALSE(Input::selectTab(*f.pgcPlanejFili, *f.tshSafra));
  EXPECT_EQ(f.pgcPlanejFili->activePage(), f.tshPlanejamento);
  ASSERT_FALSE(services().messages().asked.empty());
  EXPECT_EQ(services().messages().asked.back().text, "O operador ADMIN não tem acesso à filial 0004.");
}

// Leaving the filter lays the consumption defaults out for a central kitchen
// of the school-meal modules, and a branch that is the central of others
// may copy its services to them there.
TEST_F(Navigation, LeavingTheFilterPreparesTheBranchLayout) {
  struct Case {
    int module;
    const char* branch;
    bool central;  // the menu-type defaults are shown
    bool copia;    // "Copia serviço incluído na central para filiais agregadas" usable
  };
  const Case cases[] = {{56, "0001", true, true}, {76, "0004", false, false}, {43, "0001", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.module) + " " + c.branch);
    session().moduloAtiv = c.module;
    TfrmParamPla& f = open();
    ASSERT_TRUE(entraFilial(f, c.branch));
    EXPECT_EQ(f.panTpCardFix->visible(), c.central);
    EXPECT_EQ(f.panTpCardPer->visible(), c.central);
    EXPECT_EQ(f.grbConsFixo->height(), c.central ? 111 : 80);
    EXPECT_EQ(f.grbConsPerc->top(), c.central ? 148 : 120);
    EXPECT_EQ(f.dckCopiaServ->enabled(), c.copia);
    EXPECT_TRUE(f.cdsServico->active());
    EXPECT_EQ(errors().size(), 0u);
    ASSERT_TRUE(Input::closeForm(f));
    app().processReleases();
  }
}

}  // namespace
}  // namespace pp
