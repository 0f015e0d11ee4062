// Tab "Avisos para Aprovação de Cardápio": the day messages and the
// blocked-menu message edited as a user does it, each saved at once.
#include <gtest/gtest.h>

#include <string>

#include "data/client_dataset.h"
#include "forms/buttons.h"
#include "forms/db/db_controls.h"
#include "forms/grid/dbgrid.h"
#include "forms/input.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "forms/scripted_services.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/outro_operador.h"
#include "tests/screen/screen_fixture.h"

namespace pp {
namespace {

class MsgAvisoTab : public test::ScreenTest {
 protected:
  TfrmParamPla& abreAba() {
    TfrmParamPla& f = open();
    EXPECT_TRUE(Input::clickMenu(*f.mnuAvisos)) << lastError();
    return f;
  }
  // Include, then the days and the message typed into their cells.
  void digitaAviso(TfrmParamPla& f, const std::string& dias, const std::string& mensagem) {
    ASSERT_TRUE(Input::click(*f.sbtIncluir)) << lastError();
    DBGrid& g = *f.dbgMsgAviso;
    const int linha = g.row();
    if (!dias.empty()) Input::editCell(g, dias);
    if (!Input::moveToCell(g, linha, "DSMENSAPROVCARD")) return;
    if (!mensagem.empty()) Input::editCell(g, mensagem);
  }
  std::string colunaAtual(TfrmParamPla& f) {
    const Field* campo = f.dbgMsgAviso->selectedField();
    return campo ? campo->fieldName() : "";
  }
  std::string mensagemDe(int dias) {
    const auto rs =
        database()->query("SELECT DSMENSAPROVCARD FROM MENSAPROVCARD WHERE QTDIAMENS = " + std::to_string(dias));
    return rs.rows.empty() ? "(nenhuma)" : rs.rows.at(0).at(0).asText();
  }
};

TEST_F(MsgAvisoTab, EachCheckOfANewMessageWithItsMessageAndFocus) {
  sql("DELETE FROM MENSAPROVCARD WHERE QTDIAMENS = 0");
  struct Case {
    const char* dias;
    const char* texto;
    const char* mensagem;  // "" when stored
    const char* coluna;
    int guardado;  // the days stored, -2 for none
  };
  const Case cases[] = {
      {"", "Sem dias", "Quantidade de dias deve ser informada.", "QTDIAMENS", -2},
      {"2", "", "Quantidade de dias já cadastrada.", "QTDIAMENS", -2},  // as soon as the cell is left
      {"100", "", "Quantidade de dias deve estar entre 0 e 99.", "QTDIAMENS", -2},
      {"-1", "", "Quantidade de dias deve estar entre 0 e 99.", "QTDIAMENS", -2},
      {"99", "", "Mensagem deve ser informada.", "DSMENSAPROVCARD", -2},
      {"99", "Prazo longo", "", "", 99},
      {"0", "Hoje", "", "", 0},
      {"1,5", "Comma dropped", "", "", 15},
  };
  TfrmParamPla& f = abreAba();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dias) + " / " + c.texto);
    const std::size_t antes = errors().size();
    digitaAviso(f, c.dias, c.texto);
    if (errors().size() == antes) Input::click(*f.sbtConfirmar);
    EXPECT_EQ(errors().size() == antes ? "" : lastError(), c.mensagem);
    if (*c.mensagem) {
      EXPECT_EQ(colunaAtual(f), c.coluna);
      EXPECT_EQ(f.cdsMensAprovCard->state(), DataSetState::Insert);
      Input::answerNext(ModalResult::Yes);
      ASSERT_TRUE(Input::click(*f.sbtCancelar));
    } else {
      EXPECT_EQ(mensagemDe(c.guardado), c.texto);
    }
  }
  // The list shows the largest number of days first.
  ClientDataSet& ds = *f.cdsMensAprovCard;
  ds.first();
  EXPECT_DOUBLE_EQ(ds.fieldByName("QTDIAMENS").asFloat(), 99);
  ds.last();
  EXPECT_DOUBLE_EQ(ds.fieldByName("QTDIAMENS").asFloat(), 0);
}

// A message saved, read back after the screen is opened again; alter
// changes the text only and refuses a blank one; delete keeps the
// blocked-menu message.
TEST_F(MsgAvisoTab, SaveReloadAlterAndDelete) {
  {
    TfrmParamPla& f = abreAba();
    digitaAviso(f, "30", "Um mês antes");
    ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
    EXPECT_EQ(mensagemDe(30), "Um mês antes");
    ASSERT_TRUE(Input::closeForm(f));
  }
  TfrmParamPla& f = abreAba();
  ClientDataSet& ds = *f.cdsMensAprovCard;
  DBGrid& g = *f.dbgMsgAviso;
  ASSERT_TRUE(ds.locate("QTDIAMENS", Variant(30.0)));
  EXPECT_EQ(ds.fieldByName("DSMENSAPROVCARD").asString(), "Um mês antes");
  ASSERT_TRUE(Input::moveToCell(g, g.row(), "QTDIAMENS"));
  ASSERT_TRUE(Input::click(*f.sbtAlterar)) << lastError();
  EXPECT_EQ(colunaAtual(f), "DSMENSAPROVCARD");
  ASSERT_TRUE(Input::moveToCell(g, g.row(), "QTDIAMENS"));
  Input::editCell(g, "31");
  EXPECT_DOUBLE_EQ(ds.fieldByName("QTDIAMENS").asFloat(), 30);
  ASSERT_TRUE(Input::moveToCell(g, g.row(), "DSMENSAPROVCARD"));
  Input::editCell(g, "");
  EXPECT_FALSE(Input::click(*f.sbtConfirmar));
  EXPECT_EQ(lastError(), "Mensagem deve ser informada.");
  Input::editCell(g, "Trinta dias");
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_EQ(mensagemDe(30), "Trinta dias");

  while (!ds.isEmpty()) {
    Input::answerNext(ModalResult::Yes);
    ASSERT_TRUE(Input::moveToCell(g, 0, "DSMENSAPROVCARD"));
    ASSERT_TRUE(Input::click(*f.sbtExcluir)) << lastError();
  }
  EXPECT_FALSE(hasRow("SELECT 1 FROM MENSAPROVCARD WHERE QTDIAMENS >= 0"));
  EXPECT_TRUE(hasRow("SELECT 1 FROM MENSAPROVCARD WHERE QTDIAMENS = -1"));
  // An empty list offers include only; verify is off too.
  EXPECT_TRUE(f.sbtIncluir->enabled());
  for (SpeedButton* b : {f.sbtAlterar, f.sbtExcluir, f.sbtVerificar}) EXPECT_FALSE(b->enabled()) << b->name();
}

// Typing into the empty blocked-menu edit creates its row with -1 days;
// saving it reloads the tab. While one of the two edits, the other's
// control is disabled, and the other tabs are locked.
TEST_F(MsgAvisoTab, TheBlockedMenuMessageAndTheLocks) {
  sql("DELETE FROM MENSAPROVCARD WHERE QTDIAMENS = -1");
  TfrmParamPla& f = abreAba();
  EXPECT_TRUE(f.cdsMsgCardBloq->isEmpty());
  ASSERT_TRUE(Input::type(*f.dbeMsgCardBloq, "Bloqueado")) << lastError();
  EXPECT_EQ(f.cdsMsgCardBloq->state(), DataSetState::Insert);
  EXPECT_DOUBLE_EQ(f.cdsMsgCardBloq->fieldByName("QTDIAMENS").asFloat(), -1);
  EXPECT_FALSE(f.dbgMsgAviso->enabled());
  for (TabSheet* t : {f.tshFilial, f.tshCardapio, f.tshNDPCAL, f.tshSinSafra, f.tshGrupoOperador, f.tshAvaliacaoVet})
    EXPECT_FALSE(t->enabled()) << t->name();
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_EQ(mensagemDe(-1), "Bloqueado");
  EXPECT_TRUE(f.dbgMsgAviso->enabled());
  EXPECT_EQ(f.cdsVdMensAprov->recordCount(), f.cdsMensAprovCard->recordCount());
  EXPECT_EQ(f.cdsMsgCardBloq->fieldByName("DSMENSAPROVCARD").asString(), "Bloqueado");

  // A blank blocked-menu message is refused.
  ASSERT_TRUE(Input::focus(*f.dbeMsgCardBloq));
  ASSERT_TRUE(Input::click(*f.sbtAlterar)) << lastError();
  ASSERT_TRUE(Input::replaceText(*f.dbeMsgCardBloq, ""));
  EXPECT_FALSE(Input::click(*f.sbtConfirmar));
  EXPECT_EQ(lastError(), "Mensagem deve ser informada.");
  Input::answerNext(ModalResult::Yes);
  ASSERT_TRUE(Input::click(*f.sbtCancelar)) << lastError();
  EXPECT_EQ(mensagemDe(-1), "Bloqueado");

  // Include is the day messages' command: back in their grid, a new one
  // disables the blocked-menu edit and locks the other tabs.
  EXPECT_FALSE(f.sbtIncluir->enabled());
  ASSERT_TRUE(Input::focus(*f.dbgMsgAviso));
  ASSERT_TRUE(Input::click(*f.sbtIncluir)) << lastError();
  EXPECT_FALSE(f.dbeMsgCardBloq->enabled());
  for (TabSheet* t : {f.tshFilial, f.tshCardapio, f.tshNDPCAL, f.tshSinSafra, f.tshGrupoOperador, f.tshAvaliacaoVet})
    EXPECT_FALSE(t->enabled()) << t->name();
  Input::answerNext(ModalResult::Yes);
  ASSERT_TRUE(Input::click(*f.sbtCancelar)) << lastError();
  EXPECT_TRUE(f.dbeMsgCardBloq->enabled());
  EXPECT_TRUE(f.tshFilial->enabled());
}

// Deleting the blocked-menu message leaves the commands of the tab's data
// as it now stands: include adds a day message, with or without others.
TEST_F(MsgAvisoTab, AfterDeletingTheBlockedMenuMessageIncludeAddsADayMessage) {
  for (bool semAvisos : {false, true}) {
    SCOPED_TRACE(semAvisos ? "no day messages" : "with day messages");
    if (semAvisos) sql("DELETE FROM MENSAPROVCARD WHERE QTDIAMENS >= 0");
    TfrmParamPla& f = abreAba();
    ASSERT_EQ(f.cdsMensAprovCard->isEmpty(), semAvisos);
    ASSERT_TRUE(Input::focus(*f.dbeMsgCardBloq)) << lastError();
    Input::answerNext(ModalResult::Yes);
    ASSERT_TRUE(Input::click(*f.sbtExcluir)) << lastError();
    EXPECT_FALSE(hasRow("SELECT 1 FROM MENSAPROVCARD WHERE QTDIAMENS = -1"));
    EXPECT_TRUE(f.sbtIncluir->enabled());
    digitaAviso(f, "45", "Quarenta e cinco dias");
    ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
    EXPECT_EQ(mensagemDe(45), "Quarenta e cinco dias");
    ASSERT_TRUE(Input::closeForm(f));
    app().processReleases();
    sql("DELETE FROM MENSAPROVCARD WHERE QTDIAMENS = 45");
    sql("INSERT INTO MENSAPROVCARD (QTDIAMENS, DSMENSAPROVCARD) VALUES (-1, 'Bloqueado')");
  }
}

// Two operators change the same day message: the second save is refused
// with the server's message and the first one's text stays.
TEST_F(MsgAvisoTab, TheSecondOperatorsSaveIsRefused) {
  TfrmParamPla& f = abreAba();
  test::OutroOperador outro(server());
  EXPECT_EQ(outro.altera("GetMensAprovCard", "SetMensAprovCard",
                         [](ClientDataSet& lista) {
                           ASSERT_TRUE(lista.locate("QTDIAMENS", Variant(2.0)));
                           lista.edit();
                           lista.fieldByName("DSMENSAPROVCARD").setAsString("Do primeiro operador");
                           lista.post();
                         }),
            "");
  ClientDataSet& ds = *f.cdsMensAprovCard;
  ASSERT_TRUE(ds.locate("QTDIAMENS", Variant(2.0)));
  ASSERT_TRUE(Input::click(*f.sbtAlterar)) << lastError();
  Input::editCell(*f.dbgMsgAviso, "Do segundo operador");
  EXPECT_FALSE(Input::click(*f.sbtConfirmar));
  EXPECT_NE(lastError().find("alterado ou excluído por outro usuário"), std::string::npos) << lastError();
  EXPECT_EQ(mensagemDe(2), "Do primeiro operador");
  // Verify reads both messages and the copy back from the server.
  sql("UPDATE MENSAPROVCARD SET DSMENSAPROVCARD = 'Lido de novo' WHERE QTDIAMENS = -1");
  ASSERT_TRUE(Input::click(*f.sbtVerificar)) << lastError();
  ASSERT_TRUE(ds.locate("QTDIAMENS", Variant(2.0)));
  EXPECT_EQ(ds.fieldByName("DSMENSAPROVCARD").asString(), "Do primeiro operador");
  EXPECT_EQ(ds.changeCount(), 0);
  EXPECT_EQ(f.cdsVdMensAprov->recordCount(), ds.recordCount());
  EXPECT_EQ(f.cdsMsgCardBloq->fieldByName("DSMENSAPROVCARD").asString(), "Lido de novo");
}

}  // namespace
}  // namespace pp
