// The change-history window driven as a user drives it, through the input
// API, against the real server objects on both databases: what a save of the
// screen records of its session, the filters and pages of the batches, the
// fields of a batch under the screen's captions, the undo with its question
// and its conflicts, and a branch as it was.
#include <gtest/gtest.h>

#include <string>

#include "data/client_dataset.h"
#include "db/connection.h"
#include "forms/buttons.h"
#include "forms/combobox.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/grid/dbgrid.h"
#include "forms/input.h"
#include "forms/label.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "historico/Cli_pla01902.h"
#include "host/btn_pesquisa.h"
#include "host/context.h"
#include "host/search_service.h"
#include "server/history/batch.h"
#include "server/history/session.h"
#include "shell/Cli_pla01900.h"
#include "test_database.h"
#include "tests/screen/screen_fixture.h"

namespace pp {
namespace {

namespace history = server::history;

// Drives the change-history window on each database named by the test parameter. The first test
// saves through the planning screen; the others write their batches with lote on the fixture's own
// connection, open the window with abreHistorico and act on it through Input. Results are read
// from the window's datasets and captions, from the scripted dialogs and from PARAMPLANEJA. The
// batch grid lists the newest first, so row 0 is the last batch made and a test's earlier batch is
// found on row 1. Answers to dialogs must be queued with responde before the click that asks.
class Historico : public test::ScreenTest, public ::testing::WithParamInterface<const char*> {
 protected:
  Historico() : ScreenTest(GetParam()) {}
  // The availability check comes first, before anything touches the session. The context is set
  // here because abreHistorico opens the window without the planning screen having been opened.
  void SetUp() override {
    if (!available()) PP_WITHOUT_POSTGRES();
    host::setContext(session());
  }

  // A save of `op` made by the server's own history: `statement` run under
  // a batch of branch `branch`, as the save methods do; answers the batch.
  // With `cause`, the copy that completes that batch's save.
  std::int64_t lote(const std::string& op, const std::string& branch, const std::string& statement,
                    std::int64_t cause = 0) {
    // The values go in the order operator, module, tab and method, and match what the first test
    // finds recorded by a real save. The tab is what later appears in the grid as "Gravação em
    // Filial / Mens. Cardápio Diário".
    const history::SessionScope s({op, "43", "Filial / Mens. Cardápio Diário", "PLA01900.rdmParamPla.SetParamPlaneja"});
    db::Connection& c = *database();
    db::Connection::Transaction tx(c);
    // The batch is created inside the transaction and finished before the commit, so the history
    // and the change it describes are written as one unit. An empty branch gives a batch whose
    // description has no "da filial" part.
    history::Batch batch(c, history::BatchOrigin(branch, cause));
    c.execute(statement);
    batch.finish();
    tx.commit();
    return batch.id();
  }
  // A branch without a row and a branch with an empty message both answer an empty string.
  std::string mensagem(const std::string& branch) {
    const db::ResultSet r =
        database()->query("SELECT TXMENSCARDIA FROM PARAMPLANEJA WHERE CDFILIAL = :F", {{"F", branch}});
    return r.empty() ? std::string() : r.rows[0][0].toString();
  }
  // Only the first column of the first row is read, so a query that wants several values has to
  // join them into one.
  std::string valor(const std::string& query) {
    const db::ResultSet r = database()->query(query);
    return r.empty() ? std::string() : r.rows[0][0].toString();
  }

  // With no branch given the window lists the batches of all branches; with one given, its filter
  // starts on that branch.
  TfrmHistorico& abreHistorico(const std::string& branch = {}) {
    EXPECT_TRUE(app().runAction([&] { CriaHistorico(branch); })) << lastError();
    return *frmHistorico;
  }
  // The row counts from 0. The text is copied out inside the callback, because the field stands
  // for that row only while withDisplayRow is running.
  static std::string coluna(const ClientDataSet& cds, int row, const char* field) {
    std::string out;
    cds.withDisplayRow(row, [&] { out = cds.fieldByName(field).asString(); });
    return out;
  }
  // The batch ids of the grid, top to bottom.
  static std::vector<std::int64_t> lotes(TfrmHistorico& w) {
    std::vector<std::int64_t> out;
    // recordCount covers just the page loaded in the grid, so the result is never longer than one
    // page.
    for (int i = 0; i < w.cdsLotes->recordCount(); ++i) out.push_back(std::stoll(coluna(*w.cdsLotes, i, "IDLOTE")));
    return out;
  }
  // The list keeps growing through a test and holds closing notices as well as questions, so index
  // 0 is the first dialog of the test and back() the latest.
  const std::vector<ScriptedMessageDialog::Asked>& perguntas() { return services().messages().asked; }
  void responde(std::initializer_list<ModalResult> answers) {
    // Answers are used up in the order queued, one for each dialog, and a notice with only an Ok
    // button needs its own.
    for (ModalResult r : answers) services().messages().answers.push_back(r);
  }
};

TEST_P(Historico, ASaveOfTheScreenRecordsItsSessionAndTheWindowShowsItUnderTheScreensCaptions) {
  TfrmParamPla& f = open();
  ASSERT_TRUE(Input::clickMenu(*f.mnuMsgDiario)) << lastError();
  ASSERT_TRUE(Input::focus(*f.dbmCardaDia)) << lastError();
  ASSERT_TRUE(Input::click(*f.sbtAlterar)) << lastError();
  ASSERT_TRUE(Input::replaceText(*f.dbmCardaDia, "Cardápio revisto")) << lastError();
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  // The highest IDLOTE is the batch just saved. Joining the four columns lets one comparison check
  // operator, module, tab and method together.
  EXPECT_EQ(valor("SELECT CDOPERADOR || ' ' || NMMODULO || ' ' || NMABA || ' ' || NMMETODO FROM HISTLOTE WHERE "
                  "IDLOTE = (SELECT MAX(IDLOTE) FROM HISTLOTE)"),
            "ADMIN 43 Filial / Mens. Cardápio Diário PLA01900.rdmParamPla.SetParamPlaneja");

  ASSERT_TRUE(Input::click(*f.sbtHistorico)) << lastError();
  ASSERT_NE(frmHistorico, nullptr);
  TfrmHistorico& w = *frmHistorico;
  EXPECT_EQ(w.formStyle(), FormStyle::MDIChild);
  // The branch was not typed here: the window took it over from the planning screen.
  EXPECT_EQ(w.medCdFilial->text(), "0004");
  ASSERT_GE(w.cdsLotes->recordCount(), 1);
  EXPECT_EQ(coluna(*w.cdsLotes, 0, "CDOPERADOR"), "ADMIN");
  EXPECT_EQ(coluna(*w.cdsLotes, 0, "DSALTERACAO"), "Gravação em Filial / Mens. Cardápio Diário da filial 0004");
  ASSERT_EQ(w.cdsAlteracoes->recordCount(), 1);
  EXPECT_EQ(coluna(*w.cdsAlteracoes, 0, "CDFILIAL"), "0004");
  EXPECT_EQ(coluna(*w.cdsAlteracoes, 0, "DSCAMPO"), "Mens. Cardápio Diário");
  EXPECT_EQ(coluna(*w.cdsAlteracoes, 0, "VLNOVO"), "Cardápio revisto");
  // The menu item brings the same window back.
  ASSERT_TRUE(Input::clickMenu(*f.mnuHistorico)) << lastError();
  // Comparing addresses proves that the open form was reused, where a second instance with equal
  // contents would fail.
  EXPECT_EQ(frmHistorico, &w);
  EXPECT_TRUE(errors().empty()) << lastError();
}

TEST_P(Historico, TheFiltersNarrowTheBatchesAndThePagesGoBackInTime) {
  std::vector<std::int64_t> made;
  // Rounds 5, 10, up to 55 belong to MARIA, which makes 11 batches, and the other 44 to ADMIN.
  // NRCORSAFRA takes a new value each round, so every update differs from the one before it.
  for (int i = 1; i <= 55; ++i)
    made.push_back(lote(i % 5 ? "ADMIN" : "MARIA", "0004",
                        "UPDATE PARAMPLANEJA SET NRCORSAFRA = " + std::to_string(i) + " WHERE CDFILIAL = '0004'"));
  // One more batch that stands apart in operator, branch and field, so that a filter on any of the
  // three can single it out.
  const std::int64_t message =
      lote("JOAO", "0006", "UPDATE PARAMPLANEJA SET TXMENSCARDIA = 'Outra' WHERE CDFILIAL = '0006'");
  TfrmHistorico& w = abreHistorico();
  // There are 56 batches in all. The first page holds the message batch and the 49 newest of the
  // loop.
  ASSERT_EQ(w.cdsLotes->recordCount(), TfrmHistorico::kLotesPorPagina);
  EXPECT_EQ(lotes(w).front(), message);  // newest first
  EXPECT_EQ(w.lblPaginaLotes->caption(), "Página 1");
  EXPECT_FALSE(w.sbtLotesRecentes->enabled());
  ASSERT_TRUE(Input::click(*w.sbtLotesAnteriores)) << lastError();
  // Skipping 49 from the newest end leaves the batches of rounds 6 down to 1, which are the six
  // that did not fit on the first page.
  EXPECT_EQ(lotes(w), std::vector<std::int64_t>(made.rbegin() + 49, made.rend()));
  EXPECT_EQ(w.lblPaginaLotes->caption(), "Página 2");
  EXPECT_FALSE(w.sbtLotesAnteriores->enabled());
  ASSERT_TRUE(Input::click(*w.sbtLotesRecentes)) << lastError();
  EXPECT_EQ(lotes(w).front(), message);

  struct Filtro {
    const char* filial;
    const char* grupo;
    const char* operador;
    const char* de;
    std::size_t lotes;
  };
  // Filters combine: branch 0004, the harvest group and MARIA together still give her 11 batches.
  // The counts are compared with a single page, so an expected number above the page size could
  // not be met.
  const Filtro filtros[] = {
      {"", "(Todos)", "JOAO", "", 1},
      {"", "(Todos)", "MARIA", "", 11},
      {"0006", "(Todos)", "", "", 1},
      {"", "Mens. Cardápio Diário", "", "", 1},
      {"0004", "Safra e Cardápio", "MARIA", "", 11},
      {"", "(Todos)", "", "01/01/2999", 0},
  };
  // Every round writes all four filters, so nothing typed for the previous case carries over into
  // the next.
  for (const Filtro& t : filtros) {
    SCOPED_TRACE(std::string(t.filial) + "|" + t.grupo + "|" + t.operador + "|" + t.de);
    ASSERT_TRUE(Input::replaceText(*w.medCdFilial, t.filial)) << lastError();
    ASSERT_TRUE(Input::pickItem(*w.cbbGrupo, std::string(t.grupo))) << lastError();
    ASSERT_TRUE(Input::replaceText(*w.edtOperador, t.operador)) << lastError();
    ASSERT_TRUE(Input::replaceText(*w.medDataIni, t.de)) << lastError();
    ASSERT_TRUE(Input::click(*w.sbtConfirma)) << lastError();
    EXPECT_EQ(lotes(w).size(), t.lotes);
    // With no batch found, the label that normally shows the page number carries the message.
    if (!t.lotes) {
      EXPECT_EQ(w.lblPaginaLotes->caption(), "Nenhum lote de alterações encontrado.");
    }
  }
  // The branch as the screen's lookups give it, and checked as the screen checks it.
  search().pickKey("0006");
  // The key was queued just before, and the scripted search hands it over when this button opens
  // it.
  ASSERT_TRUE(Input::click(*w.btnFilial)) << lastError();
  EXPECT_EQ(w.medCdFilial->text(), "0006");
  EXPECT_EQ(w.edtNmFilial->text(), valor("SELECT NMFILIAL FROM FILIAL WHERE CDFILIAL = '0006'"));
  ASSERT_TRUE(Input::focus(*w.medCdFilial)) << lastError();
  ASSERT_TRUE(Input::replaceText(*w.medCdFilial, "9999")) << lastError();
  // The branch is checked when the focus leaves its field, so the attempt to move on fails and the
  // focus stays where the bad code is.
  EXPECT_FALSE(Input::focus(*w.edtOperador));
  EXPECT_EQ(lastError(), "Filial 9999 não cadastrada.");
  EXPECT_TRUE(w.medCdFilial->focused());
  // The unknown branch is cleared so that the date is the only bad value left when the filters are
  // confirmed.
  ASSERT_TRUE(Input::replaceText(*w.medCdFilial, "")) << lastError();
  ASSERT_TRUE(Input::replaceText(*w.medDataIni, "31/02/2026")) << lastError();
  EXPECT_FALSE(Input::click(*w.sbtConfirma));
  EXPECT_EQ(lastError(), "Data inválida: 31/02/2026.");
}

TEST_P(Historico, UndoAsksWhatChangesBackAndPutsTheOldValuesBackUnderTheBusyIndicator) {
  // The old message has to be read before the batch overwrites it; it is what the undo must bring
  // back.
  const std::string before = mensagem("0007");
  // One batch changes one field in each of three branches, which gives the three rows below and
  // the "3 filiais e 3 campos" of the question.
  const std::int64_t batch =
      lote("ADMIN", "", "UPDATE PARAMPLANEJA SET TXMENSCARDIA = 'Todas' WHERE CDFILIAL IN ('0004', '0006', '0007')");
  TfrmHistorico& w = abreHistorico();
  ASSERT_EQ(lotes(w).front(), batch);
  EXPECT_EQ(w.cdsAlteracoes->recordCount(), 3);

  // Refusing shows that the question comes before any change: afterwards the branch still has the
  // new text.
  responde({ModalResult::No});
  ASSERT_TRUE(Input::click(*w.sbtDesfazer)) << lastError();
  ASSERT_EQ(perguntas().size(), 1u);
  EXPECT_EQ(perguntas()[0].text, "Desfazer o lote " + std::to_string(batch) +
                                     " (Gravação em Filial / Mens. Cardápio Diário)? 3 filiais e 3 campos voltarão "
                                     "aos valores anteriores.");
  EXPECT_EQ(mensagem("0007"), "Todas");

  // Yes answers the question and Ok closes the notice that the batch was undone.
  responde({ModalResult::Yes, ModalResult::Ok});
  ASSERT_TRUE(Input::click(*w.sbtDesfazer)) << lastError();
  EXPECT_EQ(perguntas().back().text, "O lote " + std::to_string(batch) + " foi desfeito.");
  EXPECT_EQ(mensagem("0007"), before);
  // The log is searched for the entry, so other uses of the busy indicator do not disturb the
  // check.
  const auto& busy = services().busy().log;
  EXPECT_NE(std::find(busy.begin(), busy.end(), "show:6:Aguarde, desfazendo as alterações de 3 filiais..."),
            busy.end());
  // The undo is the newest batch; the undone one can no longer be undone.
  EXPECT_EQ(coluna(*w.cdsLotes, 0, "DSALTERACAO"), "Desfazimento do lote " + std::to_string(batch));
  // The undo was itself recorded as a batch on row 0, which pushed the undone one down to row 1.
  ASSERT_TRUE(Input::moveToCell(*w.dbgLotes, 1, "DSALTERACAO")) << lastError();
  EXPECT_EQ(w.loteAtual(), batch);
  // The click fails and yet no error is reported, as the next check confirms, so the refusal is
  // silent.
  EXPECT_FALSE(Input::click(*w.sbtDesfazer));
  EXPECT_TRUE(errors().empty()) << lastError();
}

// A default branch's save and the copy to its dependents go back together,
// and the question counts both.
TEST_P(Historico, TheQuestionOfAnUndoCountsTheCopyItsSaveCaused) {
  const std::int64_t save =
      lote("ADMIN", "0002", "UPDATE PARAMPLANEJA SET TXMENSCARDIA = 'Padrão' WHERE CDFILIAL = '0002'");
  // Passing the first batch's id as cause ties the copy to the save, which is how the two come to
  // be undone together.
  lote("ADMIN", "0002", "UPDATE PARAMPLANEJA SET TXMENSCARDIA = 'Padrão' WHERE CDFILIAL IN ('0005', '0006')", save);
  TfrmHistorico& w = abreHistorico();
  EXPECT_EQ(coluna(*w.cdsLotes, 0, "DSALTERACAO"), "Cópia da filial padrão 0002 para 2 filiais");
  // Row 0 is the copy, being newer; the undo is asked on the save that caused it.
  ASSERT_TRUE(Input::moveToCell(*w.dbgLotes, 1, "DSALTERACAO")) << lastError();
  responde({ModalResult::Yes, ModalResult::Ok});
  ASSERT_TRUE(Input::click(*w.sbtDesfazer)) << lastError();
  ASSERT_EQ(perguntas().size(), 2u) << lastError();
  // The save changed branch 0002 and the copy 0005 and 0006, so one and two make the three
  // branches and three fields named here.
  EXPECT_EQ(perguntas()[0].text, "Desfazer o lote " + std::to_string(save) +
                                     " (Gravação em Filial / Mens. Cardápio Diário da filial 0002)? 3 filiais e 3 "
                                     "campos voltarão aos valores anteriores.");
  // The earlier texts were not kept, so these checks only show that both batches' value is gone.
  EXPECT_NE(mensagem("0006"), "Padrão");
  EXPECT_NE(mensagem("0002"), "Padrão");
}

TEST_P(Historico, AnUndoOverALaterChangeNamesTheConflictsAndUndoesOnlyTheFreeFieldsWhenAsked) {
  const std::string before = mensagem("0006");
  const std::int64_t first =
      lote("ADMIN", "", "UPDATE PARAMPLANEJA SET TXMENSCARDIA = 'Primeira' WHERE CDFILIAL IN ('0004', '0006')");
  // This overwrites branch 0004 after the first batch, so its field is in conflict while that of
  // 0006 stays free to go back.
  const std::int64_t later =
      lote("MARIA", "0004", "UPDATE PARAMPLANEJA SET TXMENSCARDIA = 'Depois' WHERE CDFILIAL = '0004'");
  TfrmHistorico& w = abreHistorico();
  ASSERT_TRUE(Input::moveToCell(*w.dbgLotes, 1, "DSALTERACAO")) << lastError();
  ASSERT_EQ(w.loteAtual(), first);

  // Yes agrees to the undo and No declines the partial one offered after the conflict. No notice
  // follows, hence exactly two dialogs.
  responde({ModalResult::Yes, ModalResult::No});
  ASSERT_TRUE(Input::click(*w.sbtDesfazer)) << lastError();
  ASSERT_EQ(perguntas().size(), 2u);
  EXPECT_EQ(perguntas()[1].text, "O lote de alterações " + std::to_string(first) +
                                     " não pode ser desfeito: campos alterados depois por outros lotes. Nada foi "
                                     "alterado.\n\nFilial 0004: Mens. Cardápio Diário (alterado depois pelo lote " +
                                     std::to_string(later) + ")\n\nDesfazer somente os campos sem conflito?");
  EXPECT_EQ(mensagem("0006"), "Primeira");

  // Three dialogs this time: the undo, the offer to undo only the free fields, and the closing
  // notice.
  responde({ModalResult::Yes, ModalResult::Yes, ModalResult::Ok});
  // The refused undo recorded no batch, so the first one is still on row 1.
  ASSERT_TRUE(Input::moveToCell(*w.dbgLotes, 1, "DSALTERACAO")) << lastError();
  ASSERT_TRUE(Input::click(*w.sbtDesfazer)) << lastError();
  EXPECT_EQ(perguntas().back().text, "O lote " + std::to_string(first) +
                                         " foi desfeito, menos os campos com conflito (1 campo), que ficaram como "
                                         "estão.");
  EXPECT_EQ(mensagem("0006"), before);
  // The field in conflict keeps the later operator's text, while branch 0006 has its old one
  // again.
  EXPECT_EQ(mensagem("0004"), "Depois");
  EXPECT_TRUE(errors().empty()) << lastError();
}

TEST_P(Historico, SeeingHowItWasShowsTheBranchOfTheSelectedFieldAsItWasAfterTheBatch) {
  const std::int64_t first =
      lote("ADMIN", "0004", "UPDATE PARAMPLANEJA SET TXMENSCARDIA = 'Como era' WHERE CDFILIAL = '0004'");
  DateTime earlier = history::now();
  // Milliseconds: 3600 times 1000 is one hour. Both batches are made moments apart, so the first
  // is dated back to separate clearly the state after it from the state after the second.
  earlier.ms -= 3600 * 1000;
  database()->execute("UPDATE HISTLOTE SET DTLOTE = :D WHERE IDLOTE = :L", {{"D", earlier}, {"L", first}});
  lote("ADMIN", "0004", "UPDATE PARAMPLANEJA SET TXMENSCARDIA = 'Como é' WHERE CDFILIAL = '0004'");

  TfrmHistorico& w = abreHistorico("0004");
  EXPECT_FALSE(w.edtNmFilial->text().empty());
  ASSERT_TRUE(Input::moveToCell(*w.dbgLotes, 1, "DSALTERACAO")) << lastError();
  ASSERT_EQ(w.loteAtual(), first);
  ASSERT_TRUE(Input::click(*w.sbtVerComoEstava)) << lastError();
  EXPECT_EQ(w.pgcHistorico->activePage(), w.tshComoEstava);
  // Finding the text at position 0 means the caption starts with it. What follows is the moment
  // shown, which changes from run to run.
  EXPECT_EQ(w.lblComoEstava->caption().rfind("Parâmetros da filial 0004 em ", 0), 0u) << w.lblComoEstava->caption();
  // The values are given in the same order as the field names; both are needed to single out one
  // field of one table.
  ASSERT_TRUE(w.cdsComoEstava->locate("NMTABELA;NMCAMPO", {Variant("PARAMPLANEJA"), Variant("TXMENSCARDIA")}));
  EXPECT_EQ(w.cdsComoEstava->fieldByName("VALOR").asString(), "Como era");
  EXPECT_EQ(w.cdsComoEstava->fieldByName("DSCAMPO").asString(), "Mens. Cardápio Diário");
  // Looking at the past state writes nothing: the branch still holds the later text.
  EXPECT_EQ(mensagem("0004"), "Como é");
  EXPECT_TRUE(errors().empty()) << lastError();
}

INSTANTIATE_TEST_SUITE_P(Backends, Historico, ::testing::Values(test::kSqlite, test::kPostgres));

}  // namespace
}  // namespace pp
