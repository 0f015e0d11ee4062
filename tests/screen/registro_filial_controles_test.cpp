// The branch record as its controls show it on the running form: the
// menu-building combo through its display conversion, a flag that arrives
// empty, and the 1000-character menu messages.
#include <gtest/gtest.h>

#include <string>

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/application.h"
#include "forms/combobox.h"
#include "forms/db/db_controls.h"
#include "forms/input.h"
#include "forms/memo.h"
#include "forms/pagecontrol.h"
#include "forms/scripted_services.h"
#include "host/context.h"
#include "module/tela_param_pla.h"
#include "server/embedded.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/fixture_db.h"
#include "tests/screen/screen_fixture.h"

namespace pp {
namespace {

class BranchRecordControls : public ::testing::Test {
 protected:
  void SetUp() override {
    host::HostContext ctx;
    ctx.database = fixture_.open();  // the screen reads the branch when it first activates
    host::setContext(std::move(ctx));
    server_ = test::serveScreen();
    // the branches the records name exist on the server too: their saves check them
    server_->pool().acquire()->execute(
        "INSERT INTO FILIAL (CDFILIAL, NMFILIAL) VALUES ('0001', 'Matriz'), ('0002', 'Hospital Sul')");
    form_ = &app_.createForm<TfrmParamPla>(registraAbas);
    form_->showForm();
    // no branch is processed: the screen opened in the branch filter, which
    // detaches the record's data source until the filter is left
    form_->dtsParamPlaneja->setDataSet(form_->cdsParamPlaneja);
    form_->medCdFilial->setText("0002");  // the record's insert asks the host about this branch
    ClientDataSet& branch = *form_->cdsParamPlaneja;
    branch.createDataSet();
    branch.insert();
    branch.fieldByName("CDFILIAL").setAsString("0002");
    branch.post();
    branch.edit();
    form_->dtsPadrao->setDataSet(&branch);
    // These tests are about the controls' bindings to a record of their
    // own: page "Filial" is shown without the navigation, and entering its
    // tabs does not load a branch (none is chosen here).
    form_->pgcPadrao->setActivePage(form_->tshFilial);
    form_->pgcPlanejFili->onEnter = nullptr;
    form_->pgcPlanejFili->onChanging = nullptr;
  }
  Field& field(const char* name) { return form_->cdsParamPlaneja->fieldByName(name); }
  // The tab is shown without the navigation's branch check (no branch is
  // chosen here): these tests are about the controls' bindings.
  void show(TabSheet& tab) {
    form_->pgcPlanejFili->setActivePage(&tab);
    form_->Habilita_Pagina(*form_->dtsPadrao);  // the edited tab is the usable one
  }

  test::LookupFixture fixture_;
  std::unique_ptr<server::EmbeddedServer> server_;  // the screen connects when it is made
  Application app_;
  ScriptedServices services_;
  TfrmParamPla* form_ = nullptr;
};

TEST_F(BranchRecordControls, MenuBuildingComboShowsAndStoresItsCode) {
  show(*form_->tshElCardapio);
  DBComboBox& combo = *form_->cbbmontCard;
  struct Case {
    const char* stored;
    const char* shown;
  };
  for (const Case& c : {Case{"C", "Comensais"}, Case{"P", "Consumo (%)"}, Case{"X", ""}}) {
    field("IDPERCCOME").setAsString(c.stored);
    EXPECT_EQ(combo.text(), c.shown) << c.stored;
  }
  ASSERT_TRUE(Input::pickItem(combo, "Consumo (%)"));
  ASSERT_TRUE(Input::focus(*form_->chkCusto));
  EXPECT_EQ(field("IDPERCCOME").asString(), "P");
  ASSERT_TRUE(Input::focus(combo));
  ASSERT_TRUE(Input::pickItem(combo, "Comensais"));
  ASSERT_TRUE(Input::focus(*form_->chkCusto));
  EXPECT_EQ(field("IDPERCCOME").asString(), "C");
}

TEST_F(BranchRecordControls, FlagArrivingEmptyShowsUnchecked) {
  show(*form_->tshPlanejamento);
  for (const char* v : {"S", "", "N"}) {
    field("IDBLPRCUSZER").setAsString(v);
    EXPECT_EQ(form_->dckZeroCusto->checked(), std::string(v) == "S") << "'" << v << "'";
  }
}

TEST_F(BranchRecordControls, MenuMessagesTakeExactlyAThousandCharacters) {
  struct Case {
    TabSheet* tab;
    DBMemo* memo;
    const char* field;
  };
  for (const Case& c : {Case{form_->tshDia, form_->dbmCardaDia, "TXMENSCARDIA"},
                        Case{form_->tshSemana, form_->dbmCardaSem, "TXMENSCARSEM"},
                        Case{form_->tshMes, form_->dbmCardaMes, "TXMENSCARMES"}}) {
    show(*c.tab);
    Input::replaceText(*c.memo, std::string(1001, 'a'));
    form_->cdsParamPlaneja->updateRecord();  // the memo writes back what it took
    EXPECT_EQ(field(c.field).asString(), std::string(1000, 'a')) << c.field;
  }
}

}  // namespace
}  // namespace pp
