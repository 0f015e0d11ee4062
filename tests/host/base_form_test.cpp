// The host's base forms driven through the input API: a small maintenance
// screen over one client data set, and a routine dialog.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/application.h"
#include "forms/buttons.h"
#include "forms/db/db_controls.h"
#include "forms/input.h"
#include "forms/label.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "forms/resource/data_components.h"
#include "forms/resource/loader.h"
#include "forms/resource/typed_access.h"
#include "forms/scripted_services.h"
#include "host/adoibquery.h"
#include "host/messages.h"
#include "host/padrao_grid.h"
#include "host/roti_geral.h"
#include "host/search_service.h"
#include "suite_fixture.h"

namespace pp {
namespace {

// Builds a maintenance screen with three groups from form text, drives it by clicks, shortcuts and
// typing, and checks the data set's state, the questions asked and the commands left enabled. In
// the text, "inherited" blocks change components the base form already has and "object" blocks add
// new ones. Edits go from the DBEdits through dtsPadrao to cdsGrupo, whose state decides which
// buttons and menu items work. Questions and searches are answered by scripted services, so an
// answer must be queued before the input that needs it.
const char* const kTesteDfm = R"(
inherited frmTeste: TfrmTeste
  Caption = 'Grupos de Teste'
  inherited lblCodTela: TLabel
    Caption = 'TST00100'
  end
  inherited pgcPadrao: TPageControl
    inherited tshPadrao: TTabSheet
      object dbeCodigo: TDBEdit
        TabOrder = 0
        DataSource = dtsPadrao
        DataField = 'CDGRUPO'
      end
      object dbeNome: TDBEdit
        TabOrder = 1
        DataSource = dtsPadrao
        DataField = 'NMGRUPO'
      end
    end
  end
  object cdsGrupo: TClientDataSet
    object cdsGrupoCDGRUPO: TStringField
      FieldName = 'CDGRUPO'
      DisplayLabel = 'Código'
      Size = 2
    end
    object cdsGrupoNMGRUPO: TStringField
      FieldName = 'NMGRUPO'
      DisplayLabel = 'Nome'
      Size = 30
    end
  end
  inherited dtsPadrao: TDataSource
    DataSet = cdsGrupo
  end
end
)";

class TfrmTeste : public TfrmPadraoGrid {
 public:
  // The order matters: bind finds components by the names that the loaded text creates, and
  // createDataSet needs the fields declared there before rows can be appended. Values follow the
  // order of those fields, code then name. FormCreate comes last, when the data set is open on row
  // 01.
  explicit TfrmTeste(Component* owner) : TfrmPadraoGrid(owner) {
    resource::loadResourceText(*this, kTesteDfm, "frmTeste.dfm");
    cds = &resource::bind<DataSetComponent>(*this, "cdsGrupo").dataSet();
    dbeCodigo = &resource::bind<DBEdit>(*this, "dbeCodigo");
    dbeNome = &resource::bind<DBEdit>(*this, "dbeNome");
    cds->createDataSet();
    cds->appendRecord({Variant("01"), Variant("Nutricionistas")});
    cds->appendRecord({Variant("02"), Variant("Cozinheiros")});
    cds->appendRecord({Variant("03"), Variant("Estoquistas")});
    cds->first();
    FormCreate(*this);
  }
  ClientDataSet* cds = nullptr;
  DBEdit* dbeCodigo = nullptr;
  DBEdit* dbeNome = nullptr;
};

class BaseForm : public ::testing::Test {
 protected:
  // The search service is shared by the whole program, so it is set before the form exists and
  // taken out again in TearDown, or later tests would still see this fixture's script.
  void SetUp() override {
    host::setSearchService(search);
    form = &app.createForm<TfrmTeste>();
    form->showForm();
  }
  void TearDown() override { host::setSearchService(nullptr); }

  using C = TfrmPadraoGrid::Comando;
  // Gives one letter for each enabled command, in a fixed order, so a whole state compares as one
  // text: "IAELV" while browsing rows, "CO" while editing. A button that disagrees with its
  // command adds "!", which makes the comparison fail as well.
  std::string enabledCommands() const {
    std::string s;
    for (auto [c, name] : {std::pair{C::Incluir, "I"},
                           {C::Alterar, "A"},
                           {C::Excluir, "E"},
                           {C::Localizar, "L"},
                           {C::Verificar, "V"},
                           {C::Cancelar, "C"},
                           {C::Confirmar, "O"}}) {
      if (form->comandoHabilitado(c) != form->botao(c).enabled()) s += "!";  // buttons follow their items
      if (form->comandoHabilitado(c)) s += name;
    }
    return s;
  }

  // Members are destroyed in reverse order, so the application and its forms go before the
  // services and the search they may use.
  ScriptedServices services;
  std::shared_ptr<host::ScriptedSearch> search = std::make_shared<host::ScriptedSearch>();
  Application app;
  TfrmTeste* form = nullptr;
};

TEST_F(BaseForm, CommandsFollowTheStateOfTheCommonDataSource) {
  EXPECT_EQ(form->lblCodTela->caption(), "TST00100");
  EXPECT_EQ(form->pgcPadrao->activePage(), form->tshPadrao);
  EXPECT_EQ(enabledCommands(), "IAELV");
  // Editing swaps the whole set of commands: only cancel and confirm remain until the record is
  // posted, and then the browsing commands come back.
  ASSERT_TRUE(Input::click(*form->sbtAlterar));
  EXPECT_EQ(form->cds->state(), DataSetState::Edit);
  EXPECT_EQ(enabledCommands(), "CO");
  EXPECT_FALSE(Input::click(*form->sbtIncluir));  // disabled while editing

  ASSERT_TRUE(Input::replaceText(*form->dbeNome, "Nutricionistas Clínicas"));
  ASSERT_TRUE(Input::click(*form->sbtConfirmar));
  EXPECT_EQ(form->cds->state(), DataSetState::Browse);
  EXPECT_EQ(form->cds->fieldByName("NMGRUPO").asString(), "Nutricionistas Clínicas");
  EXPECT_EQ(enabledCommands(), "IAELV");

  // Without an open data set only verify is left. An open but empty one also allows include, since
  // there is no row to alter, delete or locate.
  form->cds->close();
  EXPECT_EQ(enabledCommands(), "V");
  form->cds->createDataSet();  // opened without rows
  EXPECT_EQ(enabledCommands(), "IV");
}

TEST_F(BaseForm, CancelAsksCancAndNoKeepsTheEdit) {
  ASSERT_TRUE(Input::press(keys::f3));  // alter by its shortcut
  ASSERT_EQ(form->cds->state(), DataSetState::Edit);
  ASSERT_TRUE(Input::replaceText(*form->dbeNome, "Outro nome"));

  // The answer is queued first because the question comes up during the click. On No the handler
  // stops by an abort, so the click reports false, no error is recorded and the typed name stays
  // in the edit.
  Input::answerNext(ModalResult::No);
  EXPECT_FALSE(Input::click(*form->sbtCancelar));  // aborted silently
  EXPECT_TRUE(services.errors().errors.empty());
  EXPECT_EQ(form->cds->state(), DataSetState::Edit);
  EXPECT_EQ(services.messages().asked.back().text, form->msgMensagensPadroes->msg("Canc"));

  // Yes drops the typed text, and the record shows its old name again. This time the command is
  // reached through the menu, which must ask the same question.
  Input::answerNext(ModalResult::Yes);
  ASSERT_TRUE(Input::clickMenu(*form->mnuCancelar));
  EXPECT_EQ(form->cds->state(), DataSetState::Browse);
  EXPECT_EQ(form->cds->fieldByName("NMGRUPO").asString(), "Nutricionistas");
}

TEST_F(BaseForm, DeleteAsksExclAndDeletesOnlyOnYes) {
  // Record numbers start at one, so this is the row with code 02, the one that must be gone at the
  // end.
  form->cds->setRecNo(2);
  Input::answerNext(ModalResult::No);
  EXPECT_FALSE(Input::click(*form->sbtExcluir));
  EXPECT_EQ(form->cds->recordCount(), 3);
  EXPECT_EQ(services.messages().asked.back().text, form->msgMensagensPadroes->msg("Excl"));
  EXPECT_EQ(services.messages().asked.back().buttons, DialogButton::Yes | DialogButton::No);

  Input::answerNext(ModalResult::Yes);
  // F4 runs the same delete as the button. One Yes removes one row, so three become two.
  ASSERT_TRUE(Input::press(keys::f4));
  EXPECT_EQ(form->cds->recordCount(), 2);
  EXPECT_FALSE(form->cds->locate("CDGRUPO", Variant("02")));
}

TEST_F(BaseForm, IncludeLocateAndEnterMovingToTheNextField) {
  // The scripted window picks by key, and locate then moves the data set to that row. The column's
  // label comes from the field's DisplayLabel, not from its name.
  search->pickKey("03");
  ASSERT_TRUE(Input::click(*form->sbtLocalizar));
  EXPECT_EQ(form->cds->fieldByName("NMGRUPO").asString(), "Estoquistas");
  EXPECT_EQ(search->last().columns[0].label, "Código");

  ASSERT_TRUE(Input::press(keys::f2));
  EXPECT_EQ(form->cds->state(), DataSetState::Insert);
  // Enter moves from the code to the name by tab order, 0 to 1, and F10 posts both. The fourth row
  // appears only if the typed values reached the record.
  ASSERT_TRUE(Input::type(*form->dbeCodigo, "04"));
  ASSERT_TRUE(Input::press(keys::enter));
  EXPECT_EQ(form->activeControl(), form->dbeNome);
  ASSERT_TRUE(Input::type(*form->dbeNome, "Copeiros"));
  ASSERT_TRUE(Input::press(keys::f10));
  EXPECT_EQ(form->cds->recordCount(), 4);
  EXPECT_TRUE(form->cds->locate("CDGRUPO", Variant("04")));
}

// A screen overrides the handlers: its button, menu item, shortcut and a
// program's click all reach the override; its own menu items' shortcuts
// work like the base's.
class TfrmComandos : public TfrmTeste {
 public:
  // The form owns the new item, while the parent puts it under the first entry of the inherited
  // menu. Its shortcut must work with no further registration by the screen.
  explicit TfrmComandos(Component* owner) : TfrmTeste(owner) {
    auto* mnuExportar = new MenuItem(this);
    mnuExportar->setCaption("Exportar");
    mnuExportar->setShortCut("Ctrl+E");
    mnuExportar->setParent(mnuPadrao->items().front());
    mnuExportar->onClick = [this](MenuItem&) { log += "exportar;"; };
  }
  // The base handler puts the data set in edit, which disables the alter command. Cancelling at
  // once returns it to browse, so the next way of calling the command in the test finds it
  // enabled.
  void sbtAlterarClick(Component& sender) override {
    log += "alterar;";
    TfrmTeste::sbtAlterarClick(sender);
    cds->cancel();
  }
  std::string log;
};

// Alter is reached by button, menu item, F3 and a click made by the program, then export by
// Ctrl+E. The log therefore holds four "alterar;" and one "exportar;", with no call lost or
// doubled.
TEST(BaseFormOverrides, EveryWayToACommandReachesTheScreensHandler) {
  ScriptedServices services;
  Application app;
  auto& f = app.createForm<TfrmComandos>();
  f.showForm();
  ASSERT_TRUE(Input::click(*f.sbtAlterar));
  ASSERT_TRUE(Input::clickMenu(*f.mnuAlterar));
  ASSERT_TRUE(Input::press(keys::f3));
  f.sbtAlterar->click();
  ASSERT_TRUE(Input::press('E', ShiftState::withCtrl()));
  EXPECT_EQ(f.log, "alterar;alterar;alterar;alterar;exportar;");
  EXPECT_TRUE(services.errors().errors.empty());
}

TEST(BaseFormVerify, RunsTheQueryBehindTheCommonSourceAgain) {
  test::SuiteDb suite;
  ScriptedServices services;
  Application app;
  auto& f = app.createForm<TfrmTeste>();
  TADOIBQuery query("qryNutriente");
  query.setSql("SELECT CDNUTRIENTE, NMNUTRIENTE FROM NUTRIENTE ORDER BY CDNUTRIENTE");
  query.addField(std::make_unique<StringField>("CDNUTRIENTE", 3));
  query.addField(std::make_unique<StringField>("NMNUTRIENTE", 40));
  query.open();
  // The query takes the place of cdsGrupo behind the common source, so the base form's commands
  // now act on it.
  f.dtsPadrao->setDataSet(&query);
  f.showForm();
  const int before = query.recordCount();
  // The row is added directly to the database, so the open query doesn't have it yet. F5 must run
  // the query again for the count to grow by one.
  suite.db().execute("INSERT INTO NUTRIENTE VALUES ('020', 'Ferro')");
  ASSERT_TRUE(Input::press(keys::f5));
  EXPECT_EQ(query.recordCount(), before + 1);
  // The refusal ends as a recorded error and a click that returns false, unlike the answer No to a
  // question, which records nothing.
  EXPECT_FALSE(Input::click(*f.sbtAlterar));  // a query is read-only
  EXPECT_EQ(services.errors().errors, std::vector<std::string>{"A consulta qryNutriente é somente leitura."});
  // The query is declared after the application and so is destroyed before it. Detaching it here
  // keeps the form's source from pointing at a query that is gone.
  f.dtsPadrao->setDataSet(nullptr);
}

TEST_F(BaseForm, ClosingFreesTheForm) {
  // After this call the pointer is only compared with the remaining forms, and must not be used to
  // reach the form.
  ASSERT_TRUE(Input::closeForm(*form));
  const auto forms = app.forms();
  EXPECT_TRUE(std::find(forms.begin(), forms.end(), form) == forms.end());
}

// Counts confirmations in place of a real routine, so the test can tell whether F10 and the button
// both reach the same onClick: one each makes two.
class TfrmRotina : public TfrmRotiGeral {
 public:
  explicit TfrmRotina(Component* owner) : TfrmRotiGeral(owner) {
    sbtConfirma->onClick = [this](Control&) { ++confirmations; };
    FormCreate(*this);
  }
  int confirmations = 0;
};

TEST(RotiGeral, F10ConfirmsAndEscClosesTheDialog) {
  ScriptedServices services;
  Application app;
  auto& dialog = app.createForm<TfrmRotina>();
  dialog.showForm();
  ASSERT_TRUE(Input::press(keys::f10));
  ASSERT_TRUE(Input::click(*dialog.sbtConfirma));
  EXPECT_EQ(dialog.confirmations, 2);
  ASSERT_TRUE(Input::press(keys::escape));
  const auto forms = app.forms();
  EXPECT_TRUE(std::find(forms.begin(), forms.end(), static_cast<Form*>(&dialog)) == forms.end());
}

}  // namespace
}  // namespace pp
