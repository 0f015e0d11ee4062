// A default branch's record edited on page "Filial": the line that says how
// many branches receive what is saved, the preview of the copy with its
// confirm (refused when the parameters changed since) and the confirmation
// an operator group may ask for, driven through the input API against the
// real server objects over the small demo company (0002 is the default
// branch of 0005 and 0008).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/client_dataset.h"
#include "forms/buttons.h"
#include "forms/checklistbox.h"
#include "forms/db/db_controls.h"
#include "forms/input.h"
#include "forms/label.h"
#include "forms/menu.h"
#include "forms/panels.h"
#include "forms/scripted_services.h"
#include "host/net_connection.h"
#include "shell/Cli_pla01900.h"
#include "test_database.h"
#include "tests/screen/records_fixture.h"
#include "visualizacao/visualizacao.h"

namespace pp {
namespace {

constexpr const char* kStale = "Os parâmetros mudaram desde a visualização. Visualize novamente antes de confirmar.";

class DefaultBranchCopy : public test::RecordsTest, public ::testing::WithParamInterface<const char*> {
 protected:
  DefaultBranchCopy() : RecordsTest(GetParam()) { sql("UPDATE PARAMPLANEJA SET TXMENSCARDIA = 'Antes'"); }

  // Branch 0002 on tab "Mens. Cardápio Diário".
  TfrmParamPla& abreMatriz() {
    session().filiProc = "0002";
    TfrmParamPla& f = open();
    abreFilial(*f.tshDia);
    return f;
  }
  // Runs `steps` in each preview window the next action opens.
  void naVisualizacao(const std::function<void(TfrmVisualizacao&)>& steps) {
    app().setModalLoop([steps](Form& form) {
      steps(dynamic_cast<TfrmVisualizacao&>(form));
      if (!form.modalEnded()) Input::closeForm(form);
    });
  }
  std::string mensagem(const std::string& branch) {
    return cell("SELECT TXMENSCARDIA FROM PARAMPLANEJA WHERE CDFILIAL = '" + branch + "'");
  }
  std::vector<std::string> asked() {
    std::vector<std::string> out;
    for (const auto& m : services().messages().asked) out.push_back(m.text);
    return out;
  }
};

// Only while the record is edited, and only for a default branch: the
// line and the button show, and leave with the edit.
TEST_P(DefaultBranchCopy, TheLineShowsWhileADefaultBranchIsEdited) {
  TfrmParamPla& f = abreMatriz();
  EXPECT_FALSE(f.panFilialPadrao->visible());
  ASSERT_TRUE(altera()) << lastError();
  EXPECT_TRUE(f.panFilialPadrao->visible());
  EXPECT_EQ(f.lblFilialPadrao->caption(), "Filial padrão de 2 filiais: o que for gravado será copiado");
  EXPECT_TRUE(f.sbtVisualizaCopia->enabled());
  // Counted by the server, as its copy reaches them, once per edit.
  const auto& calls = f.netParamPla->callLog();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "GetQtFiliaisCopia"), 1);
  ASSERT_TRUE(cancela()) << lastError();
  EXPECT_FALSE(f.panFilialPadrao->visible());

  // A rescinded dependent receives nothing and is not counted.
  sql("UPDATE FILIAL SET IDCNTRRESC = 'S' WHERE CDFILIAL = '0008'");
  ASSERT_TRUE(altera()) << lastError();
  EXPECT_EQ(f.lblFilialPadrao->caption(), "Filial padrão de 1 filial: o que for gravado será copiado");
  ASSERT_TRUE(cancela()) << lastError();

  // A branch that is no one's default branch shows nothing.
  ASSERT_TRUE(Input::replaceText(*f.medCdFilial, "0004"));
  ASSERT_TRUE(Input::focus(*f.dbmCardaDia)) << lastError();
  ASSERT_TRUE(altera()) << lastError();
  EXPECT_FALSE(f.panFilialPadrao->visible());
}

// "Visualizar cópia" shows the pending change at the branch and at each
// dependent; "Voltar" keeps the edit, "Confirmar" saves exactly that.
TEST_P(DefaultBranchCopy, TheCopyIsPreviewedThenConfirmed) {
  TfrmParamPla& f = abreMatriz();
  ASSERT_TRUE(altera()) << lastError();
  ASSERT_TRUE(Input::replaceText(*f.dbmCardaDia, "Depois"));
  std::vector<std::string> shown;
  naVisualizacao([&](TfrmVisualizacao& v) {
    EXPECT_EQ(v.lblResumo->caption(), "3 filiais, 1 campo, 0 linhas de listas");
    ClientDataSet& ds = *v.cdsAlteracoes;
    for (ds.first(); !ds.eof(); ds.next())
      shown.push_back(ds.fieldByName("CDFILIAL").asString() + "|" + ds.fieldByName("DSCAMPO").asString() + "|" +
                      ds.fieldByName("VRANTERIOR").asString() + "|" + ds.fieldByName("VRNOVO").asString());
    EXPECT_TRUE(Input::click(*v.sbtFechar));
  });
  ASSERT_TRUE(Input::click(*f.sbtVisualizaCopia)) << lastError();
  EXPECT_EQ(shown, (std::vector<std::string>{"0002|Mens. Cardápio Diário|Antes|Depois",
                                             "0005|Mens. Cardápio Diário|Antes|Depois",
                                             "0008|Mens. Cardápio Diário|Antes|Depois"}));
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Edit) << "going back keeps the edit";
  EXPECT_EQ(mensagem("0005"), "Antes");

  naVisualizacao([&](TfrmVisualizacao& v) { EXPECT_TRUE(Input::click(*v.sbtConfirma)); });
  ASSERT_TRUE(Input::click(*f.sbtVisualizaCopia)) << lastError();
  for (const char* b : {"0002", "0005", "0008"}) EXPECT_EQ(mensagem(b), "Depois") << b;
  EXPECT_EQ(f.cdsParamPlaneja->state(), DataSetState::Browse);
  EXPECT_FALSE(f.panFilialPadrao->visible());
  EXPECT_TRUE(errors().empty());
}

// On tab "Planejamento", whose confirm writes more fields from its boxes,
// the preview's confirm saves what was shown.
TEST_P(DefaultBranchCopy, TheCopyOfTabPlanejamentoIsConfirmedFromItsPreview) {
  session().filiProc = "0002";
  TfrmParamPla& f = open();
  abreFilial(*f.tshPlanejamento);
  const std::string before = cell("SELECT IDBLPRCUSZER FROM PARAMPLANEJA WHERE CDFILIAL = '0008'");
  ASSERT_TRUE(altera()) << lastError();
  ASSERT_TRUE(Input::click(*f.dckZeroCusto));
  naVisualizacao([&](TfrmVisualizacao& v) {
    // What the tab's confirm writes from its boxes shows too.
    EXPECT_EQ(v.lblResumo->caption().substr(0, 10), "3 filiais,");
    EXPECT_TRUE(v.cdsAlteracoes->locate("CDFILIAL;DSCAMPO",
                                        {Variant("0008"), Variant("Consiste Produto com Preço Zero na Receita")}));
    EXPECT_TRUE(Input::click(*v.sbtConfirma));
  });
  ASSERT_TRUE(Input::click(*f.sbtVisualizaCopia)) << lastError();
  EXPECT_NE(cell("SELECT IDBLPRCUSZER FROM PARAMPLANEJA WHERE CDFILIAL = '0008'"), before);
  EXPECT_TRUE(errors().empty());
}

// A dependent changed after the preview: the confirm is refused with the
// server's message and nothing is stored.
TEST_P(DefaultBranchCopy, AConfirmAfterADependentChangedIsRefused) {
  TfrmParamPla& f = abreMatriz();
  ASSERT_TRUE(altera()) << lastError();
  ASSERT_TRUE(Input::replaceText(*f.dbmCardaDia, "Depois"));
  naVisualizacao([&](TfrmVisualizacao& v) {
    sql("UPDATE PARAMPLANEJA SET TXMENSCARDIA = 'Outro' WHERE CDFILIAL = '0005'");
    EXPECT_TRUE(Input::click(*v.sbtConfirma));
  });
  EXPECT_FALSE(Input::click(*f.sbtVisualizaCopia));
  EXPECT_EQ(lastError(), kStale);
  EXPECT_EQ(mensagem("0002"), "Antes");
  EXPECT_EQ(mensagem("0008"), "Antes");
}

// The confirmation before the copy is the operator group's setting: off by
// default (the save goes as before); on, it names the fields and the
// branches, and "Não" keeps the record in edit with nothing stored.
TEST_P(DefaultBranchCopy, TheOperatorGroupsSettingAsksBeforeTheCopy) {
  struct Case {
    const char* name;
    const char* setting;  // GRUPOPER.IDCONFCOPIPADR of the operator's group
    ModalResult answer;   // None: nothing is asked
    bool stored;
  };
  const Case cases[] = {{"off", nullptr, ModalResult::None, true},
                        {"onYes", "S", ModalResult::Yes, true},
                        {"onNo", "S", ModalResult::No, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sql("UPDATE PARAMPLANEJA SET TXMENSCARDIA = 'Antes'");
    sql(std::string("UPDATE GRUPOPER SET IDCONFCOPIPADR = ") + (c.setting ? "'S'" : "NULL"));
    if (frmParamPla) {
      ASSERT_TRUE(Input::closeForm(form()));
    }
    services().messages().asked.clear();
    TfrmParamPla& f = abreMatriz();
    ASSERT_TRUE(altera()) << lastError();
    ASSERT_TRUE(Input::replaceText(*f.dbmCardaDia, "Depois"));
    if (c.answer != ModalResult::None) Input::answerNext(c.answer);
    EXPECT_EQ(confirma(), c.stored) << lastError();
    EXPECT_EQ(asked(),
              c.answer == ModalResult::None
                  ? std::vector<std::string>{}
                  : std::vector<std::string>{"O campo Mens. Cardápio Diário será copiado para 2 filiais. Continuar?"});
    EXPECT_EQ(mensagem("0008"), c.stored ? "Depois" : "Antes");
    EXPECT_EQ(f.cdsParamPlaneja->state(), c.stored ? DataSetState::Browse : DataSetState::Edit);
    if (!c.stored) {
      ASSERT_TRUE(cancela());
    }
  }
}

// The setting is ticked per group on tab "Grupo de Operadores", stored as
// it is ticked; the operator of a ticked group is then asked.
TEST_P(DefaultBranchCopy, TheSettingIsTickedOnTheOperatorGroupsTab) {
  TfrmParamPla& f = open();
  ASSERT_TRUE(Input::clickMenu(*f.mnuGrupoOperador)) << lastError();
  CheckListBox& box = *f.clbConfCopia;
  ASSERT_GE(box.count(), 2);
  EXPECT_EQ(box.items()[0], "01 - Administradores do Sistema");
  for (int i = 0; i < box.count(); ++i) EXPECT_FALSE(box.checked(i)) << "off by default";
  ASSERT_TRUE(Input::toggleCheck(box, 0)) << lastError();
  EXPECT_EQ(cell("SELECT IDCONFCOPIPADR FROM GRUPOPER WHERE CDGRUPOPER = '01'"), "S");
  EXPECT_EQ(cell("SELECT COUNT(*) FROM GRUPOPER WHERE IDCONFCOPIPADR = 'S'"), "1");
  ASSERT_TRUE(Input::toggleCheck(box, 0)) << lastError();
  EXPECT_EQ(cell("SELECT IDCONFCOPIPADR FROM GRUPOPER WHERE CDGRUPOPER = '01'"), "N");
  ASSERT_TRUE(Input::toggleCheck(box, 0)) << lastError();
  ASSERT_TRUE(Input::closeForm(f));

  TfrmParamPla& g = abreMatriz();  // ADMIN is of group 01
  ASSERT_TRUE(altera()) << lastError();
  ASSERT_TRUE(Input::replaceText(*g.dbmCardaDia, "Depois"));
  Input::answerNext(ModalResult::Yes);
  ASSERT_TRUE(confirma()) << lastError();
  EXPECT_EQ(asked(), std::vector<std::string>{"O campo Mens. Cardápio Diário será copiado para 2 filiais. Continuar?"});
  EXPECT_EQ(mensagem("0005"), "Depois");
}

INSTANTIATE_TEST_SUITE_P(Backends, DefaultBranchCopy, ::testing::Values(test::kSqlite, test::kPostgres),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace pp
