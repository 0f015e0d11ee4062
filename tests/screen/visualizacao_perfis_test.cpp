// The export dialog's preview and profiles driven as a user drives them,
// through the input API, against the real server objects over the small
// demo company: what the preview window shows page by page and filtered,
// the export confirmed from it (refused when the parameters changed since),
// and the profiles saved, picked and deleted.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "data/client_dataset.h"
#include "db/connection.h"
#include "export/Cli_pla01901.h"
#include "forms/application.h"
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "forms/combobox.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/input.h"
#include "forms/label.h"
#include "forms/panels.h"
#include "host/btn_pesquisa.h"
#include "host/context.h"
#include "host/net_connection.h"
#include "host/search_service.h"
#include "test_database.h"
#include "tests/screen/screen_fixture.h"
#include "visualizacao/visualizacao.h"

namespace pp {
namespace {

constexpr const char* kSource = "0004";
constexpr const char* kStale = "Os parâmetros mudaram desde a visualização. Visualize novamente antes de confirmar.";

class PreviewDialog : public test::ScreenTest, public ::testing::WithParamInterface<const char*> {
 protected:
  PreviewDialog() : ScreenTest(GetParam()) {
    // The source's own value in a column of "Planejamento" and one of
    // "Mens. Cardápio Diário": an export changes them at every other branch.
    sql("UPDATE PARAMPLANEJA SET IDBLPRCUSZER = 'N', TXMENSCARDIA = 'Outro texto' WHERE CDFILIAL <> '0004'");
    sql("UPDATE PARAMPLANEJA SET IDBLPRCUSZER = 'S', TXMENSCARDIA = 'Cardápio do dia' WHERE CDFILIAL = '0004'");
    host::setContext(session());
  }

  // Opens the dialog for the source and runs `steps` in it; `preview` runs
  // in each preview window the dialog opens. Windows still open afterwards
  // are closed.
  bool withDialog(const std::function<void(TfrmExpParam&)>& steps,
                  const std::function<void(TfrmVisualizacao&)>& preview = {}) {
    app().setModalLoop([&, preview](Form& form) {
      if (auto* v = dynamic_cast<TfrmVisualizacao*>(&form)) {
        ++previews_;
        if (preview) preview(*v);
      } else {
        auto& dialog = dynamic_cast<TfrmExpParam&>(form);
        steps(dialog);
        calls_ = dialog.netExpParam->callLog();
      }
      if (!form.modalEnded()) Input::closeForm(form);
    });
    return app().runAction([] { CriaExpParam(kSource, "Escola Municipal"); });
  }

  // Ten more columns apart at the source: an export of every group makes
  // more than a page of changes.
  void maisDeUmaPagina() {
    sql("UPDATE PARAMPLANEJA SET NRCORSAFRA = 11, NRCORINICSAF = 12, NRCORENTRSAF = 13, NRCORNUTIL = 14, "
        "NRCORNALTE = 15, TXMENSCARSEM = 'Semana', TXMENSCARMES = 'Mês', QTDIAVALPRODA = '9', CDTIPOCUSTOPLA = '01', "
        "TXLAYOUTCATR = '  999999 334455 66 77 22 ' WHERE CDFILIAL = '0004'");
  }

  // Previews an export of every group with more than a page of changes;
  // `preview` runs in the window.
  bool previewOfEveryGroup(const std::function<void(TfrmVisualizacao&)>& preview) {
    maisDeUmaPagina();
    return withDialog(
        [&](TfrmExpParam& d) {
          for (DBCheckBox* c : d.caixasDosGrupos()) ASSERT_TRUE(Input::click(*c));
          EXPECT_TRUE(Input::click(*d.sbtVisualiza));
        },
        preview);
  }

  int count(const std::string& method) const {
    return static_cast<int>(std::count(calls_.begin(), calls_.end(), method));
  }

  int branchesOtherThanSource() {
    return static_cast<int>(
        database()->query("SELECT 1 FROM FILIAL WHERE CDFILIAL <> '0004' AND IDCNTRRESC = 'N'").rows.size());
  }
  int exported() {
    return static_cast<int>(
        database()->query("SELECT 1 FROM PARAMPLANEJA WHERE CDFILIAL <> '0004' AND IDBLPRCUSZER = 'S'").rows.size());
  }

  // The grid's rows: "BRANCH|caption|old|new".
  static std::vector<std::string> rows(TfrmVisualizacao& v) {
    std::vector<std::string> out;
    ClientDataSet& ds = *v.cdsAlteracoes;
    for (ds.first(); !ds.eof(); ds.next())
      out.push_back(ds.fieldByName("CDFILIAL").asString() + "|" + ds.fieldByName("DSCAMPO").asString() + "|" +
                    ds.fieldByName("VRANTERIOR").asString() + "|" + ds.fieldByName("VRNOVO").asString());
    return out;
  }

  std::string lastMessage() {
    return services().messages().asked.empty() ? std::string() : services().messages().asked.back().text;
  }

  int previews_ = 0;
  std::vector<std::string> calls_;
};

// "Visualizar" shows the summary and the first page, each change under the
// caption the screen gives its field, old -> new; "Confirmar" there exports
// exactly that, with the preview's fingerprint.
TEST_P(PreviewDialog, ThePreviewShowsTheChangesAndItsConfirmExports) {
  const int others = branchesOtherThanSource();
  ASSERT_TRUE(withDialog(
      [&](TfrmExpParam& d) {
        ASSERT_TRUE(Input::click(*d.chbPlanejamento));
        ASSERT_TRUE(Input::click(*d.chbMsgCardaDia));
        EXPECT_TRUE(Input::click(*d.sbtVisualiza));
        EXPECT_EQ(lastMessage(), "Exportação realizada com sucesso.");
      },
      [&](TfrmVisualizacao& v) {
        EXPECT_EQ(v.lblResumo->caption().substr(0, std::to_string(others).size() + 9),
                  std::to_string(others) + " filiais,");
        const std::vector<std::string> r = rows(v);
        EXPECT_LE(r.size(), 100u);
        EXPECT_NE(std::find(r.begin(), r.end(), "0001|Consiste Produto com Preço Zero na Receita|N|S"), r.end());
        EXPECT_NE(std::find(r.begin(), r.end(), "0001|Mens. Cardápio Diário|Outro texto|Cardápio do dia"), r.end());
        EXPECT_EQ(exported(), 0) << "the preview writes nothing";
        EXPECT_FALSE(v.impressao().empty());
        EXPECT_TRUE(Input::click(*v.sbtConfirma));
      }));
  EXPECT_EQ(previews_, 1);
  EXPECT_EQ(count("PreviewExpParam"), 1);
  EXPECT_EQ(exported(), others);
  EXPECT_TRUE(errors().empty());
}

// The pages go forward and back a page at a time; the filter keeps only
// one branch's changes, and a branch the export does not change shows none.
TEST_P(PreviewDialog, ThePreviewPagesAndFiltersByBranch) {
  ASSERT_TRUE(previewOfEveryGroup([&](TfrmVisualizacao& v) {
    ASSERT_GT(v.paginas(), 1);
    EXPECT_EQ(v.lblPagina->caption(), "Página 1 de " + std::to_string(v.paginas()));
    EXPECT_FALSE(v.sbtAnterior->enabled());
    const std::vector<std::string> first = rows(v);
    EXPECT_EQ(first.size(), 100u);
    ASSERT_TRUE(Input::click(*v.sbtProxima));
    EXPECT_EQ(v.pagina(), 1);
    EXPECT_EQ(v.lblPagina->caption(), "Página 2 de " + std::to_string(v.paginas()));
    EXPECT_NE(rows(v), first);
    ASSERT_TRUE(Input::click(*v.sbtAnterior));
    EXPECT_EQ(rows(v), first);

    ASSERT_TRUE(Input::replaceText(*v.medFiltroFilial, "0009"));
    ASSERT_TRUE(Input::click(*v.sbtFiltra));
    const std::vector<std::string> only = rows(v);
    ASSERT_FALSE(only.empty());
    for (const std::string& r : only) EXPECT_EQ(r.substr(0, 5), "0009|") << r;
    EXPECT_EQ(v.lblPagina->caption(), "Página 1 de 1");

    ASSERT_TRUE(Input::replaceText(*v.medFiltroFilial, kSource));
    ASSERT_TRUE(Input::click(*v.sbtFiltra));
    EXPECT_TRUE(rows(v).empty());
    EXPECT_EQ(v.lblPagina->caption(), "Nenhuma alteração.");

    ASSERT_TRUE(Input::replaceText(*v.medFiltroFilial, ""));
    ASSERT_TRUE(Input::click(*v.sbtFiltra));
    EXPECT_EQ(rows(v), first);
    EXPECT_TRUE(Input::click(*v.sbtFechar));
  }));
  EXPECT_EQ(count("ExpParam"), 0) << "going back exports nothing";
  EXPECT_EQ(exported(), 0);
  EXPECT_TRUE(errors().empty());
}

// A change at a destination after the preview: its confirm is refused with
// the server's message and nothing is exported.
TEST_P(PreviewDialog, AConfirmAfterTheParametersChangedIsRefused) {
  ASSERT_TRUE(withDialog(
      [&](TfrmExpParam& d) {
        ASSERT_TRUE(Input::click(*d.chbPlanejamento));
        EXPECT_FALSE(Input::click(*d.sbtVisualiza));
      },
      [&](TfrmVisualizacao& v) {
        sql("UPDATE PARAMPLANEJA SET IDBLPRCUSZER = 'S' WHERE CDFILIAL = '0009'");
        EXPECT_TRUE(Input::click(*v.sbtConfirma));
      }));
  EXPECT_EQ(errors(), std::vector<std::string>{kStale});
  EXPECT_EQ(exported(), 1) << "only the branch changed meanwhile";
}

// A page read after the parameters changed belongs to another preview: the
// window says so and takes no confirm.
TEST_P(PreviewDialog, APageReadAfterTheParametersChangedStopsTheConfirm) {
  ASSERT_TRUE(previewOfEveryGroup([&](TfrmVisualizacao& v) {
    ASSERT_GT(v.paginas(), 1);
    sql("UPDATE PARAMPLANEJA SET IDBLPRCUSZER = 'S' WHERE CDFILIAL = '0009'");
    EXPECT_FALSE(Input::click(*v.sbtProxima));
    EXPECT_EQ(lastError(), "Os parâmetros mudaram durante a visualização. Volte e visualize novamente.");
    EXPECT_FALSE(Input::click(*v.sbtConfirma)) << "refused while disabled";
    EXPECT_TRUE(Input::click(*v.sbtFechar));
  }));
  EXPECT_EQ(count("ExpParam"), 0);
}

// A preview the server refuses shows why, and no window opens.
TEST_P(PreviewDialog, ARefusedPreviewOpensNoWindow) {
  ASSERT_TRUE(withDialog([&](TfrmExpParam& d) {
    ASSERT_TRUE(Input::click(*d.chbPlanejamento));
    ASSERT_TRUE(Input::click(*d.rbtListaFili));
    search().markKeys({"0006"});
    ASSERT_TRUE(Input::click(*d.btnFiliDest));
    sql("UPDATE FILIAL SET IDCNTRRESC = 'S' WHERE CDFILIAL = '0006'");
    EXPECT_FALSE(Input::click(*d.sbtVisualiza));
  }));
  EXPECT_EQ(previews_, 0);
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_NE(errors()[0].find("0006"), std::string::npos) << errors()[0];
}

// "Salvar perfil…" asks the name in a dialog that offers the one written in
// "Perfil": a cancel stores nothing, an empty name or one too long is
// refused, the name answered is saved and listed. Picking the profile fills
// the groups and the destination; one naming a branch rescinded since says
// so and leaves it out; "Excluir perfil" deletes it.
TEST_P(PreviewDialog, ProfilesAreSavedPickedAndDeleted) {
  const auto& asked = services().texts().asked;
  ASSERT_TRUE(withDialog([&](TfrmExpParam& d) {
    EXPECT_TRUE(d.grbPerfil->enabled());
    EXPECT_TRUE(d.cmbPerfil->items().empty());
    ASSERT_TRUE(Input::click(*d.chbSafraCard));
    ASSERT_TRUE(Input::click(*d.chbEfetivos));
    ASSERT_TRUE(Input::click(*d.rbtListaFili));
    search().markKeys({"0006", "0009"});
    ASSERT_TRUE(Input::click(*d.btnFiliDest));
    ASSERT_TRUE(Input::type(*d.cmbPerfil, "Safra"));

    Input::answerNextText("Safra das escolas", false);
    ASSERT_TRUE(Input::click(*d.sbtSalvaPerfil)) << "cancelled";
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Salvar perfil");
    EXPECT_EQ(asked[0].prompt, "Nome do perfil:");
    EXPECT_EQ(asked[0].value, "Safra");
    EXPECT_FALSE(hasRow("SELECT 1 FROM EXPPERFIL"));

    const struct {
      std::string nome, erro;
    } recusados[] = {
        {"   ", "Escreva o nome do perfil."},
        {std::string(38, 'x') + "ção", "O nome do perfil tem 41 caracteres; o máximo é 40."},
    };
    for (const auto& r : recusados) {
      Input::answerNextText(r.nome);
      EXPECT_FALSE(Input::click(*d.sbtSalvaPerfil)) << r.nome;
      EXPECT_EQ(lastError(), r.erro);
    }
    EXPECT_FALSE(hasRow("SELECT 1 FROM EXPPERFIL"));

    // The name is saved without its end blanks.
    Input::answerNextText(" Safra das escolas ");
    ASSERT_TRUE(Input::click(*d.sbtSalvaPerfil));
    EXPECT_EQ(d.cmbPerfil->items(), std::vector<std::string>{"Safra das escolas"});
    EXPECT_EQ(d.cmbPerfil->text(), "Safra das escolas");
    // Forty characters, accents counted as one, are taken.
    Input::answerNextText(std::string(37, 'x') + "ção");
    ASSERT_TRUE(Input::click(*d.sbtSalvaPerfil));
    EXPECT_EQ(d.cmbPerfil->items().size(), 2u);
    Input::answerNext(ModalResult::Yes);
    ASSERT_TRUE(Input::click(*d.sbtExcluiPerfil));

    // Back to another choice, then the profile picked again.
    ASSERT_TRUE(Input::click(*d.chbSafraCard));
    ASSERT_TRUE(Input::click(*d.chbPlanejamento));
    ASSERT_TRUE(Input::click(*d.rbtTodosFili));
    sql("UPDATE FILIAL SET IDCNTRRESC = 'S' WHERE CDFILIAL = '0006'");
  }));
  EXPECT_EQ(asked.size(), 5u);
  ASSERT_TRUE(
      hasRow("SELECT 1 FROM EXPPERFIL WHERE CDGRUPOPER = '01' AND NMPERFIL = 'Safra das escolas' AND "
             "DSGRUPOS = 'SAFRACARD,EFETIVOS' AND DSDESTINO = '0006,0009'"));
  EXPECT_FALSE(hasRow("SELECT 1 FROM EXPPERFIL WHERE NMPERFIL <> 'Safra das escolas'"));

  ASSERT_TRUE(withDialog([&](TfrmExpParam& d) {
    ASSERT_TRUE(Input::pickItem(*d.cmbPerfil, "Safra das escolas"));
    EXPECT_EQ(lastMessage(), "Filiais deixadas de fora do perfil: 0006 (contrato rescindido).");
    std::set<std::string> ticked;
    for (DBCheckBox* c : d.caixasDosGrupos())
      if (c->checked()) ticked.insert(c->name());
    EXPECT_EQ(ticked, (std::set<std::string>{"chbSafraCard", "chbEfetivos"}));
    EXPECT_TRUE(d.rbtListaFili->checked());
    EXPECT_TRUE(d.btnFiliDest->enabled());
    EXPECT_EQ(d.stFiliDest, "0009");
    // The user may still change the choice.
    ASSERT_TRUE(Input::click(*d.chbPlanejamento));
    EXPECT_TRUE(d.chbPlanejamento->checked());

    // Saving again under the name offered asks before replacing it.
    Input::answerNextText("Safra das escolas");
    Input::answerNext(ModalResult::No);
    ASSERT_TRUE(Input::click(*d.sbtSalvaPerfil));
    EXPECT_EQ(asked.back().value, "Safra das escolas");
    EXPECT_EQ(lastMessage(), "Substituir o perfil Safra das escolas?");

    Input::answerNext(ModalResult::Yes);
    ASSERT_TRUE(Input::click(*d.sbtExcluiPerfil));
    EXPECT_TRUE(d.cmbPerfil->items().empty());
  }));
  EXPECT_FALSE(hasRow("SELECT 1 FROM EXPPERFIL"));
  EXPECT_EQ(errors().size(), 2u) << "only the two names refused";
}

INSTANTIATE_TEST_SUITE_P(Backends, PreviewDialog, ::testing::Values(test::kSqlite, test::kPostgres),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

}  // namespace
}  // namespace pp
