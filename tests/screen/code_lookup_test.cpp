// The code lookups of the main form, driven as a user would: the nutrient
// button's search (cancel, empty list, a pick while browsing starts an
// edit), CheckCodigo on blank, short, unknown and known codes, and the
// flags of data-aware check boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "core/errors.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/application.h"
#include "forms/db/db_controls.h"
#include "forms/input.h"
#include "forms/pagecontrol.h"
#include "forms/scripted_services.h"
#include "host/adoibquery.h"
#include "host/btn_pesquisa.h"
#include "host/context.h"
#include "host/search_service.h"
#include "module/tela_param_pla.h"
#include "server/embedded.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/fixture_db.h"
#include "tests/screen/screen_fixture.h"

namespace pp {
namespace {

class MainFormLookups : public ::testing::Test {
 protected:
  void SetUp() override {
    host::HostContext ctx;
    ctx.database = fixture_.open();
    host::setContext(std::move(ctx));
    server_ = test::serveScreen();
    // the branches the records name exist on the server too: their saves check them
    server_->pool().acquire()->execute(
        "INSERT INTO FILIAL (CDFILIAL, NMFILIAL) VALUES ('0001', 'Matriz'), ('0002', 'Hospital Sul')");
    search_ = std::make_shared<host::ScriptedSearch>();
    host::setSearchService(search_);
    form_ = &app_.createForm<TfrmParamPla>(registraAbas);
    form_->showForm();
    // no branch is being processed, so the screen opened on page "Filial";
    // these tests work on tab "Cardápio"
    form_->pgcPadrao->setActivePage(form_->tshPadrao);
    form_->pgcPlanejGeral->setActivePage(form_->tshCardapio);
    // the general record, browsing with one row, is the current data set
    ClientDataSet& geral = *form_->cdsParamGeral;
    geral.createDataSet();
    geral.append();
    geral.fieldByName("CDPARGERAL").setAsString("1");
    geral.post();
    geral.mergeChangeLog();
    form_->dtsPadrao->setDataSet(&geral);
  }
  void TearDown() override { host::setSearchService(nullptr); }

  Field& carboidrato() { return form_->cdsParamGeral->fieldByName("CDCARBOHIDRA"); }

  test::LookupFixture fixture_;
  std::unique_ptr<server::EmbeddedServer> server_;  // the screen connects when it is made
  Application app_;
  ScriptedServices services_;
  std::shared_ptr<host::ScriptedSearch> search_;
  TfrmParamPla* form_ = nullptr;
};

TEST_F(MainFormLookups, NutrientButtonListsEveryNutrientAndCancelChangesNothing) {
  form_->edtCarboi->setText("antes");
  search_->cancel();
  ASSERT_TRUE(Input::click(*form_->sbtCarboi));
  ASSERT_EQ(search_->shown().size(), 1u);
  const host::SearchRequest& r = search_->last();
  EXPECT_EQ(r.title, "Nutriente");
  ASSERT_EQ(r.columns.size(), 2u);
  EXPECT_EQ(r.columns[0].label, "Código");
  EXPECT_EQ(r.columns[1].label, "Nome");
  ASSERT_EQ(r.rows.size(), 3u);
  EXPECT_EQ(r.rows[0][0], "001");
  EXPECT_EQ(form_->cdsParamGeral->state(), DataSetState::Browse);
  EXPECT_TRUE(carboidrato().isNull());
  EXPECT_EQ(form_->edtCarboi->text(), "antes");
}

TEST_F(MainFormLookups, PickWhileBrowsingStartsAnEditAndFillsCodeAndName) {
  search_->pickKey("002");
  ASSERT_TRUE(Input::click(*form_->sbtCarboi));
  EXPECT_EQ(form_->cdsParamGeral->state(), DataSetState::Edit);
  EXPECT_EQ(carboidrato().asString(), "002");
  EXPECT_EQ(form_->dbeCdCarboi->text(), "002");
  EXPECT_EQ(form_->edtCarboi->text(), "Proteína");
}

TEST_F(MainFormLookups, EmptyNutrientListShowsNoWindowAndChangesNothing) {
  fixture_.open()->execute("DELETE FROM NUTRIENTE");
  Input::click(*form_->sbtCarboi);
  EXPECT_TRUE(search_->shown().empty());
  EXPECT_FALSE(services_.messages().asked.empty() && services_.errors().errors.empty());
  EXPECT_EQ(form_->cdsParamGeral->state(), DataSetState::Browse);
  EXPECT_TRUE(carboidrato().isNull());
}

TEST_F(MainFormLookups, CheckCodigoNormalisesAndLooksTheNutrientUp) {
  form_->cdsParamGeral->edit();
  struct Case {
    const char* typed;
    const char* stored;  // after the check
    const char* name;    // in the name edit afterwards
    const char* error;   // "" when the code passes
  };
  const Case cases[] = {
      {"", "", "anterior", ""},
      {"1", "001", "Carboidrato", ""},
      {"010", "010", "Sódio", ""},
      {"9", "009", "", "Nutriente não cadastrado."},  // the normalised code cleared the name
  };
  for (const Case& c : cases) {
    carboidrato().setAsString(c.typed);  // a typed code clears the name
    form_->edtCarboi->setText("anterior");
    try {
      form_->CheckCodigo(*form_->edtCarboi, carboidrato());
      EXPECT_STREQ(c.error, "") << c.typed;
    } catch (const Error& e) {
      EXPECT_EQ(e.what(), std::string(c.error)) << c.typed;
    }
    EXPECT_EQ(carboidrato().asString(), c.stored) << c.typed;
    EXPECT_EQ(form_->edtCarboi->text(), c.name) << c.typed;
  }
}

TEST_F(MainFormLookups, CheckCodigoFindsTheServiceAmongTheBranchServices) {
  ClientDataSet& servico = *form_->cdsServico;  // its declared fields
  servico.createDataSet();
  servico.appendRecord({"00002", "Jantar", "0002"});
  servico.appendRecord({"00001", "Almoço", "0002"});
  form_->medCdFilial->setText("0002");  // the record's insert asks the host about this branch
  ClientDataSet& branch = *form_->cdsParamPlaneja;
  branch.createDataSet();
  branch.insert();
  Field& code = branch.fieldByName("CDSERVRETPME");
  code.setAsString("2");
  form_->CheckCodigo(*form_->edtServReti, code);
  EXPECT_EQ(code.asString(), "00002");
  EXPECT_EQ(form_->edtServReti->text(), "Jantar");
  code.setAsString("7");
  try {
    form_->CheckCodigo(*form_->edtServReti, code);
    ADD_FAILURE() << "serviço inexistente aceito";
  } catch (const Error& e) {
    EXPECT_EQ(std::string(e.what()), "Serviço não cadastrado.");
  }
  EXPECT_EQ(code.asString(), "00007");
}

TEST_F(MainFormLookups, LeavingANutrientCodeChecksItWhileEditing) {
  form_->cdsParamGeral->edit();
  ASSERT_TRUE(Input::focus(*form_->dbeCdCarboi));
  Input::replaceText(*form_->dbeCdCarboi, "1");
  ASSERT_TRUE(Input::focus(*form_->dbeCdProteinas));
  EXPECT_EQ(carboidrato().asString(), "001");
  EXPECT_EQ(form_->edtCarboi->text(), "Carboidrato");

  Input::replaceText(*form_->dbeCdProteinas, "9");
  EXPECT_FALSE(Input::focus(*form_->dbeCdAlcool));
  ASSERT_FALSE(services_.errors().errors.empty());
  EXPECT_EQ(services_.errors().errors.back(), "Nutriente não cadastrado.");
  EXPECT_EQ(form_->cdsParamGeral->fieldByName("CDPROTEINA").asString(), "009");
  EXPECT_EQ(form_->activeControl(), form_->dbeCdProteinas);
}

TEST_F(MainFormLookups, TypingAGroupCodeShowsItsDescriptionAtOnce) {
  form_->dbeCdGrupOperServ->setText("02");
  EXPECT_EQ(form_->edtNmGrupOperServ->text(), "Nutricionistas");
  form_->dbeCdGrupOperServ->setText("0");
  EXPECT_EQ(form_->edtNmGrupOperServ->text(), "");
}

// Leaving a group code: the general record's codes keep the group found
// (blank when none); a kind's row takes the code and its kind, and an
// unknown code blanks the edit. Either way a refused code keeps the focus.
TEST_F(MainFormLookups, LeavingAGroupCodeNormalisesItAndRefusesAnUnknownGroup) {
  ClientDataSet& kinds = *form_->cdsAltRecLoc;
  for (const char* name : {"CDGRUPOPER", "IDAUTGRUPOP", "NRAUTGRUPOP", "CDSETOR"}) {
    FieldDef def;
    def.name = name;
    def.size = 4;
    kinds.fieldDefs().push_back(def);
  }
  kinds.createDataSet();
  kinds.append();
  form_->pgcPlanejGeral->setActivePage(form_->tshGrupoOperador);  // no navigation: no branch here
  form_->cdsParamGeral->edit();
  DBEdit& elsewhere = *form_->dbeGrOpRefCus;  // its kind's data set is closed: leaving it checks nothing
  struct Case {
    DBEdit* edit;
    ClientDataSet* dataSet;
    const char* field;
    const char* typed;
    const char* stored;  // in the field afterwards
    const char* shown;   // in the code edit afterwards
    const char* name;
    const char* kind;  // IDAUTGRUPOP afterwards
    bool refused;
  };
  const Case cases[] = {
      {form_->dbeCdGrupOperServ, form_->cdsParamGeral, "CDGROPERRESE", "2", "02", "02", "Nutricionistas", "", false},
      {form_->dbeCdGrupOperServ, form_->cdsParamGeral, "CDGROPERRESE", "9", "", "", "", "", true},
      {form_->dbeCdGrupOperExtr, form_->cdsParamGeral, "CDGROPERREEX", "", "", "", "", "", false},
      {form_->dbeAltRecLoc, &kinds, "CDGRUPOPER", "1", "01", "01", "Gerentes", "ARRV", false},
      {form_->dbeAltRecLoc, &kinds, "CDGRUPOPER", "9", "09", "", "", "ARRV", true},
  };
  for (const Case& c : cases) {
    services_.errors().errors.clear();
    ASSERT_TRUE(Input::focus(*c.edit)) << c.typed;
    Input::replaceText(*c.edit, c.typed);
    const bool left = Input::focus(elsewhere);
    EXPECT_EQ(left, !c.refused) << c.typed;
    if (c.refused) {
      ASSERT_FALSE(services_.errors().errors.empty()) << c.typed;
      EXPECT_EQ(services_.errors().errors.back(), "Grupo de operadores não cadastrado.");
      EXPECT_EQ(form_->activeControl(), c.edit) << c.typed;
    }
    EXPECT_EQ(c.dataSet->fieldByName(c.field).asString(), c.stored) << c.typed;
    EXPECT_EQ(c.edit->text(), c.shown) << c.typed;
    if (c.dataSet == &kinds) {
      EXPECT_EQ(kinds.fieldByName("IDAUTGRUPOP").asString(), c.kind) << c.typed;
    }
  }
}

// A group button lists every group; a pick while browsing puts the box's
// data set into edit and makes it the current one; an empty list says so
// and changes nothing.
TEST_F(MainFormLookups, GroupButtonPicksIntoItsBoxOrReportsAnEmptyList) {
  form_->pgcPlanejGeral->setActivePage(form_->tshGrupoOperador);  // no navigation: no branch here
  form_->dtsPadrao->setDataSet(nullptr);
  search_->pickKey("01");
  ASSERT_TRUE(Input::click(*form_->btpGrupOperExtr));
  ASSERT_EQ(search_->shown().size(), 1u);
  EXPECT_EQ(search_->last().title, "Grupo de Operadores");
  EXPECT_EQ(search_->last().rows.size(), 2u);
  EXPECT_EQ(form_->cdsParamGeral->state(), DataSetState::Edit);
  EXPECT_EQ(form_->dtsPadrao->dataSet(), form_->cdsParamGeral);
  EXPECT_EQ(form_->cdsParamGeral->fieldByName("CDGROPERREEX").asString(), "01");
  EXPECT_EQ(form_->edtNmGrupOperExtr->text(), "Gerentes");
  form_->cdsParamGeral->cancel();

  fixture_.open()->execute("DELETE FROM GRUPOPER");
  services_.messages().asked.clear();
  Input::click(*form_->btpGrupOperServ);
  EXPECT_EQ(search_->shown().size(), 1u);  // no second search window
  ASSERT_EQ(services_.messages().asked.size(), 1u);
  EXPECT_EQ(services_.messages().asked[0].text, "Não há grupo de operadores cadastrado.");
  EXPECT_EQ(form_->cdsParamGeral->state(), DataSetState::Browse);
  EXPECT_TRUE(form_->cdsParamGeral->fieldByName("CDGROPERRESE").isNull());
}

// The consumption defaults: dish types, the branch's own and the standard
// dishes of the last level of the dish picture, and the menu types of the
// branch in the filter. A pick edits the branch record and writes its fields.
TEST_F(MainFormLookups, ConsumptionDefaultButtonsWriteTheBranchRecord) {
  host::context().dishPicture = host::CodePicture({2, 2, 3});  // the fixture's dishes are of level 3
  form_->medCdFilial->setText("0001");                         // the record's insert asks the host about this branch
  ClientDataSet& branch = *form_->cdsParamPlaneja;
  branch.createDataSet();
  branch.insert();
  branch.fieldByName("CDFILIAL").setAsString("0001");
  branch.post();
  form_->pgcPadrao->setActivePage(form_->tshFilial);  // no navigation: no branch here
  form_->pgcPlanejFili->setActivePage(form_->tshReqPrat);
  struct Case {
    TBtnPesquisa* button;
    const char* field;
    const char* code;
    const char* ownerField;  // the branch owning the dish, "" for the others
    Edit* nameEdit;
    const char* name;
    std::size_t listed;
  };
  const Case cases[] = {
      {form_->btpTPConsFix, "CDTPRCONSFIX", "02", "", form_->edtTPConsFix, "Guarnição", 2},
      {form_->btpTPConsPerc, "CDTPRCONSPER", "02", "", form_->edtTPConsPerc, "Guarnição", 2},
      {form_->btpPratConsFix, "CDPRACONSFIX", "1003", "CDFILCONSFIX", form_->edtPratConsFix, "Salada", 2},
      {form_->btpPratConsPerc, "CDPRACONSPER", "1003", "CDFILCONSPER", form_->edtPratConsPerc, "Salada", 2},
      {form_->btpTipoCardFix, "CDTCACONSFIX", "NORMAL", "", form_->edtTipoCardFix, "Cardápio Normal", 2},
      {form_->btpTipoCardPer, "CDTCACONSPER", "NORMAL", "", form_->edtTipoCardPer, "Cardápio Normal", 2},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(Input::click(*c.button)) << c.field << ": starts disabled";
    c.button->setEnabled(true);  // the tab enables them
    c.button->parent()->show();  // the menu-type rows show in some host modules only
    search_->pickRow(1);
    ASSERT_TRUE(Input::click(*c.button)) << c.field;
    EXPECT_EQ(search_->last().rows.size(), c.listed) << c.field;
    EXPECT_EQ(branch.state(), DataSetState::Edit) << c.field;
    EXPECT_EQ(branch.fieldByName(c.field).asString(), c.code) << c.field;
    if (*c.ownerField) {
      EXPECT_EQ(branch.fieldByName(c.ownerField).asString(), "P") << c.field;
    }
    EXPECT_EQ(c.nameEdit->text(), c.name) << c.field;
  }
}

TEST_F(MainFormLookups, BranchButtonWritesTheFilterOnly) {
  ASSERT_TRUE(Input::selectTab(*form_->pgcPadrao, *form_->tshFilial));
  search_->pickRow(1);
  ASSERT_TRUE(Input::click(*form_->sbtFilial));
  EXPECT_EQ(search_->last().title, "Filial");
  EXPECT_EQ(search_->last().rows.size(), 3u);
  EXPECT_EQ(form_->medCdFilial->text(), "0002");
  EXPECT_FALSE(form_->cdsParamGeral->editing());
}

TEST_F(MainFormLookups, FlagCheckBoxesShowSAsChecked) {
  ClientDataSet& geral = *form_->cdsParamGeral;
  struct Case {
    const char* value;
    bool checked;
  };
  for (const Case& c : {Case{"S", true}, Case{"N", false}, Case{"", false}, Case{"X", false}}) {
    geral.edit();
    geral.fieldByName("IDBLOQEFET").setAsString(c.value);
    geral.post();
    EXPECT_EQ(form_->chbBloqEfet->checked(), c.checked) << "'" << c.value << "'";
  }
}

}  // namespace
}  // namespace pp
