// Tab "Avaliação VET": the energy shares per service group edited as a
// user does it, each row saved as soon as it is posted or deleted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/client_dataset.h"
#include "forms/buttons.h"
#include "forms/grid/dbgrid.h"
#include "forms/input.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "forms/scripted_services.h"
#include "host/search_service.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/outro_operador.h"
#include "tests/screen/screen_fixture.h"

namespace pp {
namespace {

// Edits the list of energy shares on its tab of the planning screen and checks each result both in
// the grid's dataset and in AVALIACAOVET. New rows are typed cell by cell through digitaLinha,
// which may stop halfway with the refused row still open for the test to examine. A row is stored
// by its own confirm or delete, and its three shares must add up to 100. Messages are compared
// through the fixture's error list, which keeps growing during a test.
class AvaliacaoVetTab : public test::ScreenTest {
 protected:
  TfrmParamPla& abreAba() {
    TfrmParamPla& f = open();
    EXPECT_TRUE(Input::clickMenu(*f.mnuAvaliacaoVet)) << lastError();
    return f;
  }
  // Include, then group, description and the three shares typed cell by
  // cell; stops at the first cell the screen refuses to leave.
  void digitaLinha(TfrmParamPla& f, const std::vector<std::string>& celulas) {
    ASSERT_TRUE(Input::click(*f.sbtIncluir)) << lastError();
    DBGrid& g = *f.dbgAvaliacaoVet;
    // The row is read after Include, which has already moved the grid to the new line.
    const int linha = g.row();
    // The order matches the order of the texts in celulas, so a shorter list fills only the first
    // columns.
    const char* campos[] = {"CDGRUPSERV", "DSCAL", "VRPERCENTCHO", "VRPERCENTPTN", "VRPERCENTLIP"};
    for (std::size_t i = 0; i < celulas.size(); ++i) {
      // Leaving a cell runs its check. When the move is refused, the row is left as it stands so
      // that the caller can see the message, the column and the state.
      if (!Input::moveToCell(g, linha, campos[i])) return;
      // An empty text means the cell is visited but not typed in, so that leaving it meets the
      // check for a missing value.
      if (!celulas[i].empty()) Input::editCell(g, celulas[i]);
    }
  }
  std::string colunaAtual(TfrmParamPla& f) {
    const Field* campo = f.dbgAvaliacaoVet->selectedField();
    // With no field selected the answer is an empty name, which fails the comparison instead of
    // dereferencing null.
    return campo ? campo->fieldName() : "";
  }
  // The code must be given as stored, padded to three digits: 003, not 3.
  bool guardado(const std::string& grupo) {
    return hasRow("SELECT 1 FROM AVALIACAOVET WHERE CDGRUPSERV = '" + grupo + "'");
  }
  std::vector<double> percentuais(const std::string& grupo) {
    const auto rs = database()->query(
        "SELECT VRPERCENTCHO, VRPERCENTPTN, VRPERCENTLIP FROM AVALIACAOVET WHERE CDGRUPSERV = '" + grupo + "'");
    // A missing row answers an empty list, so the comparison of shares fails plainly. The order is
    // CHO, PTN, LIP.
    if (rs.rows.empty()) return {};
    return {rs.rows[0][0].asFloat(), rs.rows[0][1].asFloat(), rs.rows[0][2].asFloat()};
  }
};

TEST_F(AvaliacaoVetTab, EachCheckOfANewRowWithItsMessageAndFocus) {
  struct Case {
    std::vector<std::string> celulas;
    const char* mensagem;  // "" when stored
    const char* coluna;
    const char* grupo;  // the group stored, or "" for none
  };
  // The two rows that are stored must stay last, because each refused case checks that group 003
  // does not exist yet. For the sum, three times 33,33 is 99,99 and is refused, while 33,34 with
  // two of 33,33 makes exactly 100.
  const Case cases[] = {
      {{"", "Ceia", "30", "30", "40"}, "Grupo de serviço deve ser informado.", "CDGRUPSERV", ""},
      {{"9"}, "Grupo de serviço informado não cadastrado.", "CDGRUPSERV", ""},
      {{"1"}, "Grupo de serviço informado já cadastrado.", "CDGRUPSERV", ""},
      {{"3", "", "30", "30", "40"}, "Descrição deve ser informada.", "DSCAL", ""},
      {{"3", "Lanche", "", "30", "40"}, "Percentual CHO deve ser informado.", "VRPERCENTCHO", ""},
      {{"3", "Lanche", "0", "30", "40"}, "Percentual CHO deve ser maior que zero.", "VRPERCENTCHO", ""},
      {{"3", "Lanche", "30", "", "40"}, "Percentual PTN deve ser informado.", "VRPERCENTPTN", ""},
      {{"3", "Lanche", "30", "0", "40"}, "Percentual PTN deve ser maior que zero.", "VRPERCENTPTN", ""},
      {{"3", "Lanche", "30", "30", ""}, "Percentual LIP deve ser informado.", "VRPERCENTLIP", ""},
      {{"3", "Lanche", "30", "30", "-0"}, "Percentual LIP deve ser maior que zero.", "VRPERCENTLIP", ""},
      {{"3", "Lanche", "33,33", "33,33", "33,33"}, "Soma dos percentuais deve ser igual a 100%.", "VRPERCENTLIP", ""},
      {{"3", "Lanche", "33,,34", "33,33", "33,33"}, "", "", "003"},  // the second comma is dropped
      {{"4", "Ceia", "30", "30", "40"}, "", "", "004"},
  };
  TfrmParamPla& f = abreAba();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.celulas.front() + " " + c.mensagem);
    const std::size_t antes = errors().size();
    digitaLinha(f, c.celulas);
    // A case may already have been refused while it was typed. Confirming then would report an
    // error again, so it is done only when the count has not moved.
    if (errors().size() == antes) Input::click(*f.sbtConfirmar);
    // The last error may belong to an earlier case, so the count decides whether this one produced
    // any.
    EXPECT_EQ(errors().size() == antes ? "" : lastError(), c.mensagem);
    if (*c.mensagem) {
      // The focus is on the column at fault and the row is still being inserted, so the user can
      // correct it without typing it all again.
      EXPECT_EQ(colunaAtual(f), c.coluna);
      EXPECT_EQ(f.cdsAvaliacaoVet->state(), DataSetState::Insert);
      EXPECT_FALSE(guardado("003"));
      // Cancelling drops the refused row; otherwise the next case would begin with an insertion
      // still open.
      ASSERT_TRUE(Input::click(*f.sbtCancelar)) << lastError();
      EXPECT_EQ(f.cdsAvaliacaoVet->state(), DataSetState::Browse);
    } else {
      EXPECT_TRUE(guardado(c.grupo));
    }
  }
  EXPECT_EQ(percentuais("003"), (std::vector<double>{33.34, 33.33, 33.33}));
  EXPECT_EQ(percentuais("004"), (std::vector<double>{30, 30, 40}));
}

// The group column shows names while browsing and the code where it is
// edited; the search fills group and name; save, reopen, alter, delete.
TEST_F(AvaliacaoVetTab, GroupColumnSearchSaveReloadAlterAndDelete) {
  {
    TfrmParamPla& f = abreAba();
    DBGrid& g = *f.dbgAvaliacaoVet;
    const int grupo = g.columnOf("CDGRUPSERV");
    // With the selection on another column, both rows show the group's name. Once it moves to the
    // group column, only the current row turns to the code.
    ASSERT_TRUE(Input::moveToCell(g, 0, "DSCAL"));
    EXPECT_EQ(g.cellText(0, grupo), "Desjejum");
    EXPECT_EQ(g.cellText(1, grupo), "Almoço e Jantar");
    ASSERT_TRUE(Input::moveToCell(g, 0, "CDGRUPSERV"));
    EXPECT_EQ(g.cellText(0, grupo), "001");
    EXPECT_EQ(g.cellText(1, grupo), "Almoço e Jantar");
    // The group of a saved row cannot be typed over or erased.
    Input::editCell(g, "005");
    Input::key(g, keys::backspace);
    Input::key(g, keys::del);
    EXPECT_EQ(f.cdsAvaliacaoVet->fieldByName("CDGRUPSERV").asString(), "001");
    EXPECT_EQ(f.cdsAvaliacaoVet->state(), DataSetState::Browse);
    // The number of questions is noted first, so that even a deletion that was merely asked about
    // would be noticed.
    const std::size_t perguntas = services().messages().asked.size();
    Input::key(g, keys::del, ShiftState::withCtrl());  // no row is deleted from the keyboard
    EXPECT_EQ(f.cdsAvaliacaoVet->recordCount(), 2);
    EXPECT_EQ(services().messages().asked.size(), perguntas);

    ASSERT_TRUE(Input::click(*f.sbtIncluir));
    // The key is queued before the edit button opens the search. The code and the name are then
    // both filled from the row picked.
    search().pickKey("005");
    ASSERT_TRUE(Input::clickEditButton(g)) << lastError();
    EXPECT_EQ(search().last().title, "Grupo de Serviço");
    EXPECT_EQ(f.cdsAvaliacaoVet->fieldByName("CDGRUPSERV").asString(), "005");
    EXPECT_EQ(f.cdsAvaliacaoVet->fieldByName("NMGRUPSERV").asString(), "Merenda");
    const char* campos[] = {"DSCAL", "VRPERCENTCHO", "VRPERCENTPTN", "VRPERCENTLIP"};
    // The shares use a decimal comma and add up: 50 + 20,5 + 29,5 = 100.
    const char* valores[] = {"Merenda escolar", "50", "20,5", "29,5"};
    for (int i = 0; i < 4; ++i) {
      ASSERT_TRUE(Input::moveToCell(g, g.row(), campos[i])) << lastError();
      Input::editCell(g, valores[i]);
    }
    ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
    EXPECT_EQ(percentuais("005"), (std::vector<double>{50, 20.5, 29.5}));
    // Closing the screen makes the second half read the row back from the server. The form and
    // grid references end with this block, since they must not be used afterwards.
    ASSERT_TRUE(Input::closeForm(f));
  }
  TfrmParamPla& f = abreAba();
  ClientDataSet& ds = *f.cdsAvaliacaoVet;
  ASSERT_TRUE(ds.locate("CDGRUPSERV", Variant("005")));
  EXPECT_EQ(ds.fieldByName("NMGRUPSERV").asString(), "Merenda");
  EXPECT_EQ(ds.fieldByName("DSCAL").asString(), "Merenda escolar");
  EXPECT_EQ(ds.fieldByName("VRPERCENTPTN").displayText(), "20,50");

  ASSERT_TRUE(Input::click(*f.sbtAlterar)) << lastError();
  // The group of a saved row cannot be changed, and editing starts on the first share.
  EXPECT_EQ(colunaAtual(f), "VRPERCENTCHO");
  // Lowering CHO to 49,5 leaves a sum of 99,5, which is refused. The row stays in edit, and
  // raising LIP to 30 brings it back to 100.
  Input::editCell(*f.dbgAvaliacaoVet, "49,5");
  EXPECT_FALSE(Input::click(*f.sbtConfirmar));
  EXPECT_EQ(lastError(), "Soma dos percentuais deve ser igual a 100%.");
  ASSERT_TRUE(Input::moveToCell(*f.dbgAvaliacaoVet, f.dbgAvaliacaoVet->row(), "VRPERCENTLIP"));
  Input::editCell(*f.dbgAvaliacaoVet, "30");
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_EQ(percentuais("005"), (std::vector<double>{49.5, 20.5, 30}));

  // The answer has to be waiting before the click, since the question is asked while the click is
  // handled. No keeps the row, and the second round with Yes removes it.
  Input::answerNext(ModalResult::No);
  ASSERT_TRUE(Input::click(*f.sbtExcluir)) << lastError();
  EXPECT_TRUE(guardado("005"));
  EXPECT_EQ(services().messages().asked.back().text, "Confirma a exclusão do registro selecionado?");
  Input::answerNext(ModalResult::Yes);
  ASSERT_TRUE(Input::click(*f.sbtExcluir)) << lastError();
  EXPECT_FALSE(guardado("005"));
  // No change is left pending in the dataset: the deletion has already been applied to the
  // database.
  EXPECT_EQ(ds.changeCount(), 0);
}

// While the list edits, every other tab and page is locked; cancel
// discards the edit and gives them back.
TEST_F(AvaliacaoVetTab, LocksWhileEditingAndCancel) {
  TfrmParamPla& f = abreAba();
  EXPECT_TRUE(f.sbtIncluir->enabled());
  EXPECT_TRUE(f.sbtAlterar->enabled());
  ASSERT_TRUE(Input::click(*f.sbtAlterar)) << lastError();
  // The value is typed but not confirmed, so cancelling has something to discard and must bring
  // back 55.
  Input::editCell(*f.dbgAvaliacaoVet, "10");
  for (TabSheet* t : {f.tshFilial, f.tshCardapio, f.tshNDPCAL, f.tshSinSafra, f.tshMsgAviso, f.tshGrupoOperador})
    EXPECT_FALSE(t->enabled()) << t->name();
  EXPECT_TRUE(f.sbtCancelar->enabled());
  EXPECT_TRUE(f.sbtConfirmar->enabled());
  EXPECT_FALSE(f.sbtIncluir->enabled());
  ASSERT_TRUE(Input::click(*f.sbtCancelar)) << lastError();
  EXPECT_EQ(f.cdsAvaliacaoVet->state(), DataSetState::Browse);
  EXPECT_DOUBLE_EQ(f.cdsAvaliacaoVet->fieldByName("VRPERCENTCHO").asFloat(), 55);
  for (TabSheet* t : {f.tshFilial, f.tshCardapio, f.tshNDPCAL, f.tshSinSafra, f.tshMsgAviso, f.tshGrupoOperador})
    EXPECT_TRUE(t->enabled()) << t->name();
  // The stored row was never touched by the edit.
  EXPECT_EQ(percentuais("001"), (std::vector<double>{55, 15, 30}));
}

// Two operators change the same row: the second save is refused with the
// server's message and the first one's shares stay.
TEST_F(AvaliacaoVetTab, TheSecondOperatorsSaveIsRefused) {
  TfrmParamPla& f = abreAba();
  test::OutroOperador outro(server());
  // The other operator reads and writes through the same server while this screen keeps the list
  // it loaded earlier. The shares 60, 15 and 25 still make 100, so this save is accepted, as the
  // empty message shows.
  EXPECT_EQ(outro.altera("GetAvaliacaoVet", "SetAvaliacaoVet",
                         [](ClientDataSet& lista) {
                           ASSERT_TRUE(lista.locate("CDGRUPSERV", Variant("001")));
                           lista.edit();
                           lista.fieldByName("VRPERCENTCHO").setAsFloat(60);
                           lista.fieldByName("VRPERCENTLIP").setAsFloat(25);
                           lista.post();
                         }),
            "");
  ASSERT_TRUE(f.cdsAvaliacaoVet->locate("CDGRUPSERV", Variant("001")));
  ASSERT_TRUE(Input::click(*f.sbtAlterar)) << lastError();
  // With PTN at 15, the values 50 and 35 also make 100. The sum check therefore passes, and the
  // refusal can only come from the row having changed meanwhile.
  Input::editCell(*f.dbgAvaliacaoVet, "50");
  ASSERT_TRUE(Input::moveToCell(*f.dbgAvaliacaoVet, f.dbgAvaliacaoVet->row(), "VRPERCENTLIP"));
  Input::editCell(*f.dbgAvaliacaoVet, "35");
  EXPECT_FALSE(Input::click(*f.sbtConfirmar));
  EXPECT_NE(lastError().find("alterado ou excluído por outro usuário"), std::string::npos) << lastError();
  EXPECT_EQ(percentuais("001"), (std::vector<double>{60, 15, 25}));
  // Verificar drops the refused edit and reads the list again, so the first operator's 60 appears.
  ASSERT_TRUE(Input::click(*f.sbtVerificar)) << lastError();
  EXPECT_DOUBLE_EQ(f.cdsAvaliacaoVet->fieldByName("VRPERCENTCHO").asFloat(), 60);
}

}  // namespace
}  // namespace pp
