// Tab "Grupo de Operadores": the single-group authorisations of the left
// column and the menu-change permissions of the right one, edited as a
// user does it and saved on the server as soon as each row is posted.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/variant.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/buttons.h"
#include "forms/checklistbox.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/grid/dbgrid.h"
#include "forms/input.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "forms/scripted_services.h"
#include "host/btn_pesquisa.h"
#include "host/net_connection.h"
#include "host/search_service.h"
#include "shell/Cli_pla01900.h"
#include "tests/screen/screen_fixture.h"

namespace pp {
namespace {

class GrupoOperadorTab : public test::ScreenTest {
 protected:
  TfrmParamPla& abreAba() {
    TfrmParamPla& f = open();
    EXPECT_TRUE(Input::clickMenu(*f.mnuGrupoOperador)) << lastError();
    return f;
  }
  // The group stored for one kind ("" when the kind has no row).
  std::string grupoDoTipo(const std::string& kind) {
    const auto rs =
        database()->query("SELECT CDGRUPOPER, NRAUTGRUPOP, CDSETOR FROM AUTGRUPOP WHERE IDAUTGRUPOP = '" + kind + "'");
    if (rs.rows.empty()) return "";
    EXPECT_EQ(rs.rows.size(), 1u) << kind;
    EXPECT_EQ(rs.rows[0][1].asText(), "000") << kind;
    EXPECT_TRUE(rs.rows[0][2].isNull()) << kind;
    return rs.rows[0][0].asText();
  }
  std::string campoGeral(const std::string& campo) {
    const auto rs = database()->query("SELECT " + campo + " FROM PARAMGERAL");
    return rs.rows.at(0).at(0).isNull() ? "" : rs.rows.at(0).at(0).asText();
  }
  // The stored flags of one group's menu-change permissions (nullopt
  // text "-" when the group is not listed).
  std::string permissoes(const std::string& grupo) {
    const auto rs = database()->query(
        "SELECT IDPERMCARD FROM AUTGRUPOP WHERE IDAUTGRUPOP = 'GRUP' AND NRAUTGRUPOP = '000' AND CDGRUPOPER = '" +
        grupo + "'");
    if (rs.rows.empty()) return "-";
    return rs.rows[0][0].isNull() ? "" : rs.rows[0][0].asText();
  }
  // The check marks of the operation list as "1"/"0".
  std::string marcas(TfrmParamPla& f) {
    std::string s;
    for (int i = 0; i < f.clbAutAlter->count(); ++i) s += f.clbAutAlter->checked(i) ? '1' : '0';
    return s;
  }
  std::string colunaAtual(TfrmParamPla& f) {
    const Field* campo = f.dbgAltCard->selectedField();
    return campo ? campo->fieldName() : "";
  }
  std::string focado(TfrmParamPla& f) { return f.activeControl() ? f.activeControl()->name() : ""; }
  // Another workstation saving a delta of its own straight to the server.
  std::string outroGrava(const char* method, ClientDataSet& ds) {
    TNetConnection net;
    net.setServerName("PLA01900.rdmParamPla");
    net.setHost(server().host());
    const Variant r = net.appServer().call(method, {Variant(std::make_shared<DataPacket>(ds.delta()))});
    return r.isText() ? r.asText() : r.toString();
  }
  // Another workstation's read of one kind's list.
  void outroLe(const char* kind, ClientDataSet& ds) {
    TNetConnection net;
    net.setServerName("PLA01900.rdmParamPla");
    net.setHost(server().host());
    const Variant r = net.appServer().call("getGrupoOper", {Variant(VariantArray{Variant(kind)}), Variant("000")});
    ds.setData(*r.asArray().at(0).asPacket());
  }
};

// The code edits of the ten boxes: what is typed, the message, where the
// focus stays and what is stored.
TEST_F(GrupoOperadorTab, EachBoxsCodeCheckWithItsMessageFocusAndStoredRow) {
  struct Case {
    DBEdit* TfrmParamPla::*edit;
    const char* kind;  // "" for a field of the general record
    const char* field;
    const char* typed;
    const char* mensagem;  // "" when stored
    const char* stored;    // the value stored afterwards
  };
  const Case cases[] = {
      {&TfrmParamPla::dbeGrOpRecCus, "RECC", "", "9", "Grupo de operadores não cadastrado.", "02"},
      {&TfrmParamPla::dbeGrOpRecCus, "RECC", "", "3", "", "03"},
      {&TfrmParamPla::dbeAltRecLoc, "ARRV", "", "4", "", "04"},
      {&TfrmParamPla::dbeGrOpRefCus, "RCUS", "", "77", "Grupo de operadores não cadastrado.", "02"},
      {&TfrmParamPla::dbeGrOpRefCus, "RCUS", "", "05", "", "05"},
      {&TfrmParamPla::dbeAltLibCard, "LCMR", "", "6", "", "06"},
      {&TfrmParamPla::dbeCustoPadrao, "ACPS", "", "1", "", "01"},
      {&TfrmParamPla::dbeSubsPrato, "SBTP", "", "9", "Grupo de operadores não cadastrado.", "02"},
      {&TfrmParamPla::dbeSubsPrato, "SBTP", "", "4", "", "04"},
      {&TfrmParamPla::dbeCdGrupOperServ, "", "CDGROPERRESE", "9", "Grupo de operadores não cadastrado.", "03"},
      {&TfrmParamPla::dbeCdGrupOperServ, "", "CDGROPERRESE", "4", "", "04"},
      {&TfrmParamPla::dbeCdGrupOperExtr, "", "CDGROPERREEX", "1", "", "01"},
      {&TfrmParamPla::dbeCdGrupOperRepa, "", "CDGROPERREPA", "88", "Grupo de operadores não cadastrado.", "02"},
  };
  TfrmParamPla& f = abreAba();
  for (const Case& c : cases) {
    DBEdit& edit = *(f.*c.edit);
    SCOPED_TRACE(edit.name() + " <- " + c.typed);
    const std::size_t antes = errors().size();
    Input::replaceText(edit, c.typed);
    EXPECT_TRUE(f.sbtConfirmar->enabled());
    Input::click(*f.sbtConfirmar);
    EXPECT_EQ(errors().size() == antes ? "" : lastError(), c.mensagem);
    if (*c.mensagem) {
      EXPECT_EQ(focado(f), edit.name());
      ASSERT_TRUE(Input::click(*f.sbtCancelar)) << lastError();
    }
    EXPECT_EQ(f.dtsPadrao->state(), DataSetState::Browse);
    EXPECT_EQ(*c.kind ? grupoDoTipo(c.kind) : campoGeral(c.field), c.stored);
  }
  // A code typed short is shown normalised with its group's description.
  EXPECT_EQ(f.dbeGrOpRecCus->text(), "03");
  EXPECT_EQ(f.edtGrOpRecCus->text(), "Supervisores de Unidade");
  EXPECT_EQ(f.dbeCdGrupOperServ->text(), "04");
  EXPECT_EQ(f.edtNmGrupOperServ->text(), "Estoquistas");
}

// Leaving a kind's code edit with an unknown group blanks it at once.
TEST_F(GrupoOperadorTab, LeavingAKindsEditWithAnUnknownGroup) {
  TfrmParamPla& f = abreAba();
  Input::replaceText(*f.dbeAltLibCard, "7");
  EXPECT_EQ(f.edtAltLibCard->text(), "");
  EXPECT_FALSE(Input::focus(*f.dbeCustoPadrao));
  EXPECT_EQ(lastError(), "Grupo de operadores não cadastrado.");
  EXPECT_EQ(focado(f), "dbeAltLibCard");
  EXPECT_EQ(f.dbeAltLibCard->text(), "");
  EXPECT_EQ(f.cdsAltLibCard->state(), DataSetState::Edit);
  ASSERT_TRUE(Input::click(*f.sbtCancelar)) << lastError();
  EXPECT_EQ(f.dbeAltLibCard->text(), "02");
  EXPECT_EQ(grupoDoTipo("LCMR"), "02");
}

// A pick for a kind that has no row creates it; while it edits the other
// tabs, page "Filial" and the permission list are locked; the row is
// found as saved when the screen is opened again.
TEST_F(GrupoOperadorTab, PickForAKindWithoutRowLocksTheScreenAndIsSaved) {
  sql("DELETE FROM AUTGRUPOP WHERE IDAUTGRUPOP = 'LCMR'");
  {
    TfrmParamPla& f = abreAba();
    EXPECT_EQ(f.dbeAltLibCard->text(), "");
    EXPECT_TRUE(f.cdsAltLibCard->isEmpty());
    search().pickKey("05");
    ASSERT_TRUE(Input::click(*f.btnLibCard)) << lastError();
    EXPECT_EQ(search().last().title, "Grupo de Operadores");
    EXPECT_EQ(f.cdsAltLibCard->state(), DataSetState::Insert);
    EXPECT_EQ(f.dataSetPadrao(), f.cdsAltLibCard);
    EXPECT_EQ(f.dbeAltLibCard->text(), "05");
    EXPECT_EQ(f.edtAltLibCard->text(), "Compradores");
    for (TabSheet* t : {f.tshFilial, f.tshCardapio, f.tshNDPCAL, f.tshSinSafra, f.tshMsgAviso})
      EXPECT_FALSE(t->enabled()) << t->name();
    EXPECT_FALSE(f.dbgAltCard->enabled());
    EXPECT_FALSE(f.clbAutAlter->enabled());
    EXPECT_TRUE(f.sbtConfirmar->enabled());
    EXPECT_TRUE(f.sbtCancelar->enabled());
    EXPECT_FALSE(f.sbtIncluir->enabled());
    ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
    EXPECT_EQ(grupoDoTipo("LCMR"), "05");
    EXPECT_EQ(f.cdsAltLibCard->changeCount(), 0);
    for (TabSheet* t : {f.tshFilial, f.tshCardapio, f.tshNDPCAL, f.tshSinSafra, f.tshMsgAviso})
      EXPECT_TRUE(t->enabled()) << t->name();
    EXPECT_TRUE(f.dbgAltCard->enabled());
    EXPECT_TRUE(f.clbAutAlter->enabled());
    ASSERT_TRUE(Input::closeForm(f));
  }
  TfrmParamPla& f = abreAba();
  EXPECT_EQ(f.dbeAltLibCard->text(), "05");
  EXPECT_EQ(f.edtAltLibCard->text(), "Compradores");
  EXPECT_EQ(f.cdsAltLibCard->fieldByName("IDAUTGRUPOP").asString(), "LCMR");
}

// Cancel discards a kind's edit; a box entered while another data set
// edits does not take over the commands.
TEST_F(GrupoOperadorTab, CancelDiscardsAndBoxesWaitWhileAnotherEdits) {
  TfrmParamPla& f = abreAba();
  Input::replaceText(*f.dbeGrOpRefCus, "04");
  EXPECT_EQ(f.edtNmGrOpRefCus->text(), "Estoquistas");
  ASSERT_TRUE(Input::focus(*f.dbeGrOpRecCus)) << lastError();
  EXPECT_EQ(f.dataSetPadrao(), f.cdsAutGrupOp);
  EXPECT_EQ(f.cdsAutGrupOp->state(), DataSetState::Edit);
  ASSERT_TRUE(Input::click(*f.sbtCancelar)) << lastError();
  EXPECT_EQ(f.cdsAutGrupOp->state(), DataSetState::Browse);
  EXPECT_EQ(f.dbeGrOpRefCus->text(), "02");
  EXPECT_EQ(f.cdsAutGrupOp->changeCount(), 0);
  EXPECT_EQ(grupoDoTipo("RCUS"), "02");
}

// A box saved while the focus stays in another: typing there next edits
// that box's kind, with cancel and confirm to end it.
TEST_F(GrupoOperadorTab, TypingInTheFocusedBoxAfterAnotherBoxsSaveCanBeEnded) {
  TfrmParamPla& f = abreAba();
  ASSERT_TRUE(Input::focus(*f.dbeGrOpRefCus)) << lastError();
  ASSERT_EQ(f.dataSetPadrao(), f.cdsAutGrupOp);
  search().pickKey("05");
  ASSERT_TRUE(Input::click(*f.btpAltRecLoc)) << lastError();
  ASSERT_EQ(f.dataSetPadrao(), f.cdsAltRecLoc);
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_EQ(grupoDoTipo("ARRV"), "05");
  ASSERT_TRUE(f.dbeGrOpRefCus->focused());
  for (const bool confirmando : {false, true}) {
    SCOPED_TRACE(confirmando ? "confirm" : "cancel");
    ASSERT_TRUE(Input::replaceText(*f.dbeGrOpRefCus, "04"));
    ASSERT_EQ(f.cdsAutGrupOp->state(), DataSetState::Edit);
    EXPECT_TRUE(f.sbtConfirmar->enabled());
    EXPECT_TRUE(f.sbtCancelar->enabled());
    ASSERT_TRUE(Input::click(confirmando ? *f.sbtConfirmar : *f.sbtCancelar)) << lastError();
    EXPECT_EQ(f.cdsAutGrupOp->state(), DataSetState::Browse);
    EXPECT_EQ(grupoDoTipo("RCUS"), confirmando ? "04" : "02");
  }
}

// Two operators change the same kind: the second save is refused with a
// clear message, its row goes back to what it was and the first one's
// group stays.
TEST_F(GrupoOperadorTab, TheSecondOperatorsKindSaveIsRefused) {
  TfrmParamPla& f = abreAba();
  ClientDataSet outro("cdsOutro");
  outroLe("RCUS", outro);
  outro.edit();
  outro.fieldByName("CDGRUPOPER").setAsString("06");
  outro.post();
  ASSERT_EQ(outroGrava("SetAutGrupOp", outro), "");
  Input::replaceText(*f.dbeGrOpRefCus, "3");
  EXPECT_FALSE(Input::click(*f.sbtConfirmar));
  EXPECT_NE(lastError().find("alterado ou excluído por outro usuário"), std::string::npos) << lastError();
  EXPECT_EQ(grupoDoTipo("RCUS"), "06");
  EXPECT_EQ(f.cdsAutGrupOp->changeCount(), 0);
  EXPECT_EQ(f.cdsAutGrupOp->fieldByName("CDGRUPOPER").asString(), "02");
  // Verify always reads this kind again.
  EXPECT_EQ(f.cdsAutGrupOp->state(), DataSetState::Browse);
  ASSERT_TRUE(Input::click(*f.sbtVerificar)) << lastError();
  EXPECT_EQ(f.dbeGrOpRefCus->text(), "06");
  EXPECT_EQ(f.edtNmGrOpRefCus->text(), "Gerentes de Contrato");
}

// Verify always reads "RCUS", "ARRV" and "LCMR" again; a box of the other
// kinds keeps the row it shows.
TEST_F(GrupoOperadorTab, VerifyReloadsOnlyTheKindsItAlwaysReads) {
  TfrmParamPla& f = abreAba();
  sql("UPDATE AUTGRUPOP SET CDGRUPOPER = '05' WHERE IDAUTGRUPOP IN ('RCUS', 'ARRV', 'LCMR', 'RECC', 'ACPS', 'SBTP')");
  ASSERT_TRUE(Input::click(*f.sbtVerificar)) << lastError();
  for (DBEdit* e : {f.dbeGrOpRefCus, f.dbeAltRecLoc, f.dbeAltLibCard}) EXPECT_EQ(e->text(), "05") << e->name();
  for (DBEdit* e : {f.dbeGrOpRecCus, f.dbeCustoPadrao, f.dbeSubsPrato}) EXPECT_EQ(e->text(), "02") << e->name();
  EXPECT_EQ(f.edtAltLibCard->text(), "Compradores");
  EXPECT_EQ(f.edtGrOpRecCus->text(), "Nutricionistas");
}

// --- the menu-change permissions

// Each check of a new permission row: group typed, operations marked,
// the message, the control left with the focus and the rows stored.
TEST_F(GrupoOperadorTab, EachCheckOfANewPermissionRow) {
  struct Case {
    const char* grupo;
    std::vector<int> marcados;
    const char* mensagem;   // "" when stored
    const char* foco;       // the control with the focus after a refusal
    const char* descricao;  // the row's description then
  };
  const Case cases[] = {
      {"", {}, "Grupo de Operadores deve ser informado.", "dbgAltCard", ""},
      {"9", {0}, "Grupo de Operadores não cadastrado.", "dbgAltCard", ""},
      {"1", {0}, "Grupo de Operadores já cadastrado.", "dbgAltCard", ""},
      {"3", {}, "Tipo de Permissão deve ser informada.", "clbAutAlter", "Supervisores de Unidade"},
      {"3", {0, 15}, "", "", ""},
  };
  TfrmParamPla& f = abreAba();
  ASSERT_TRUE(Input::focus(*f.dbgAltCard)) << lastError();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.grupo) + " " + c.mensagem);
    const std::size_t antes = errors().size();
    ASSERT_TRUE(Input::click(*f.sbtIncluir)) << lastError();
    EXPECT_EQ(colunaAtual(f), "CDGRUPOPER");
    EXPECT_EQ(f.cdsAutAlterCard->state(), DataSetState::Insert);
    if (*c.grupo) Input::editCell(*f.dbgAltCard, c.grupo);
    for (int i : c.marcados)
      if (errors().size() == antes) Input::toggleCheck(*f.clbAutAlter, i);
    if (errors().size() == antes) Input::click(*f.sbtConfirmar);
    EXPECT_EQ(errors().size() == antes ? "" : lastError(), c.mensagem);
    if (*c.mensagem) {
      EXPECT_EQ(focado(f), c.foco);
      if (std::string(c.foco) == "dbgAltCard") {
        EXPECT_EQ(colunaAtual(f), "CDGRUPOPER");
      }
      EXPECT_EQ(f.cdsAutAlterCard->state(), DataSetState::Insert);
      EXPECT_EQ(f.cdsAutAlterCard->fieldByName("DSGRUPOPER").asString(), c.descricao);
      ASSERT_TRUE(Input::click(*f.sbtCancelar)) << lastError();
      EXPECT_EQ(f.cdsAutAlterCard->state(), DataSetState::Browse);
      EXPECT_EQ(permissoes("03"), "-");
    }
  }
  EXPECT_EQ(permissoes("03"), "1000000000000001");
  EXPECT_EQ(permissoes("01"), "1111111111111111");
  // The save refreshed the list from the server, with the new group's name.
  ASSERT_TRUE(f.cdsAutAlterCard->locate("CDGRUPOPER", Variant("03")));
  EXPECT_EQ(f.cdsAutAlterCard->fieldByName("DSGRUPOPER").asString(), "Supervisores de Unidade");
  EXPECT_TRUE(f.cdsVdCdGrupOper->locate("CDGRUPOPER", Variant("03")));
}

// The flags text in and out: a short text shows its missing positions
// unchecked, a blank one none; toggling rewrites all sixteen positions,
// which are stored and read back when the screen is opened again.
TEST_F(GrupoOperadorTab, PermissionFlagsRoundTrip) {
  sql("UPDATE AUTGRUPOP SET IDPERMCARD = '101' WHERE IDAUTGRUPOP = 'GRUP' AND CDGRUPOPER = '01'");
  sql("INSERT INTO AUTGRUPOP (IDAUTGRUPOP, NRAUTGRUPOP, CDGRUPOPER) VALUES ('GRUP', '000', '04')");
  {
    TfrmParamPla& f = abreAba();
    DBGrid& g = *f.dbgAltCard;
    ASSERT_EQ(f.cdsAutAlterCard->recordCount(), 3);
    ASSERT_TRUE(Input::moveToCell(g, 1, "DSGRUPOPER")) << lastError();
    EXPECT_EQ(marcas(f), "1101100111000010");
    ASSERT_TRUE(Input::moveToCell(g, 2, "DSGRUPOPER")) << lastError();
    EXPECT_EQ(marcas(f), "0000000000000000");
    ASSERT_TRUE(Input::moveToCell(g, 0, "DSGRUPOPER")) << lastError();
    EXPECT_EQ(marcas(f), "1010000000000000");

    // Toggling while browsing edits the row and closes the single-group boxes.
    ASSERT_TRUE(Input::toggleCheck(*f.clbAutAlter, 1)) << lastError();
    EXPECT_EQ(f.cdsAutAlterCard->state(), DataSetState::Edit);
    EXPECT_EQ(f.cdsAutAlterCard->fieldByName("IDPERMCARD").asString(), "1110000000000000");
    for (TBtnPesquisa* b : {f.btpGrupOperServ, f.btpAltRecLoc, f.btnLibCard, f.btpSubsPrato})
      EXPECT_FALSE(b->enabled());
    for (DBEdit* e : {f.dbeCdGrupOperServ, f.dbeGrOpRefCus, f.dbeCardDescentr}) EXPECT_FALSE(e->enabled());
    for (TabSheet* t : {f.tshFilial, f.tshCardapio, f.tshNDPCAL, f.tshSinSafra, f.tshMsgAviso})
      EXPECT_FALSE(t->enabled()) << t->name();
    EXPECT_TRUE(f.sbtConfirmar->enabled());
    ASSERT_TRUE(Input::toggleCheck(*f.clbAutAlter, 15)) << lastError();
    ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
    EXPECT_EQ(permissoes("01"), "1110000000000001");
    EXPECT_EQ(f.cdsAutAlterCard->state(), DataSetState::Browse);
    for (TBtnPesquisa* b : {f.btpGrupOperServ, f.btpAltRecLoc, f.btnLibCard, f.btpSubsPrato}) EXPECT_TRUE(b->enabled());
    for (DBEdit* e : {f.dbeCdGrupOperServ, f.dbeGrOpRefCus, f.dbeCardDescentr}) EXPECT_TRUE(e->enabled());
    EXPECT_TRUE(f.tshFilial->enabled());
    ASSERT_TRUE(Input::closeForm(f));
  }
  TfrmParamPla& f = abreAba();
  ASSERT_TRUE(f.cdsAutAlterCard->locate("CDGRUPOPER", Variant("01")));
  f.cdsAutAlterCard->first();
  EXPECT_EQ(marcas(f), "1110000000000001");
}

// An untouched new row dropped by the grid (the user clicks the operation
// list, or moves down and back up) leaves the row it was made at current,
// and the list shows that row's permissions again: the next click changes
// only the operation clicked.
TEST_F(GrupoOperadorTab, ADroppedNewPermissionRowShowsTheCurrentRowAgain) {
  enum class Saida { CliqueNaLista, BaixoECima };
  for (Saida saida : {Saida::CliqueNaLista, Saida::BaixoECima}) {
    SCOPED_TRACE(saida == Saida::CliqueNaLista ? "click on the list" : "Down, Up");
    TfrmParamPla& f = abreAba();
    DBGrid& g = *f.dbgAltCard;
    ASSERT_TRUE(Input::moveToCell(g, 1, "DSGRUPOPER")) << lastError();
    ASSERT_TRUE(Input::click(*f.sbtIncluir)) << lastError();
    ASSERT_EQ(f.cdsAutAlterCard->state(), DataSetState::Insert);
    EXPECT_EQ(marcas(f), "0000000000000000");
    if (saida == Saida::BaixoECima) {
      ASSERT_TRUE(Input::key(g, keys::down));
      ASSERT_TRUE(Input::key(g, keys::up));
      ASSERT_EQ(f.cdsAutAlterCard->state(), DataSetState::Browse);
      const std::string grupo = f.cdsAutAlterCard->fieldByName("CDGRUPOPER").asString();
      EXPECT_EQ(marcas(f), permissoes(grupo));
    }
    ASSERT_TRUE(Input::toggleCheck(*f.clbAutAlter, 1)) << lastError();
    const std::string grupo = f.cdsAutAlterCard->fieldByName("CDGRUPOPER").asString();
    std::string esperado = permissoes(grupo);
    ASSERT_EQ(esperado.size(), 16u) << grupo;
    esperado[1] = esperado[1] == '1' ? '0' : '1';
    ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
    EXPECT_EQ(permissoes(grupo), esperado) << grupo;
    ASSERT_TRUE(Input::closeForm(f));
    app().processReleases();
  }
}

// In a stored row the group cannot be typed over; the search button shows
// only on a row being inserted and fills its group and name; delete asks
// and removes the row on the server.
TEST_F(GrupoOperadorTab, GroupOfAStoredRowSearchAndDelete) {
  TfrmParamPla& f = abreAba();
  DBGrid& g = *f.dbgAltCard;
  const int coluna = g.columnOf("CDGRUPOPER");
  ASSERT_TRUE(Input::moveToCell(g, 0, "CDGRUPOPER")) << lastError();
  EXPECT_EQ(g.column(coluna).buttonStyle(), ColumnButtonStyle::None);
  Input::editCell(g, "5");
  EXPECT_EQ(f.cdsAutAlterCard->fieldByName("CDGRUPOPER").asString(), "01");
  EXPECT_EQ(f.cdsAutAlterCard->state(), DataSetState::Browse);

  ASSERT_TRUE(Input::click(*f.sbtIncluir)) << lastError();
  EXPECT_EQ(g.column(coluna).buttonStyle(), ColumnButtonStyle::Ellipsis);
  search().pickKey("05");
  ASSERT_TRUE(Input::clickEditButton(g)) << lastError();
  EXPECT_EQ(search().last().title, "Grupo de Operadores");
  EXPECT_EQ(f.cdsAutAlterCard->fieldByName("CDGRUPOPER").asString(), "05");
  EXPECT_EQ(f.cdsAutAlterCard->fieldByName("DSGRUPOPER").asString(), "Compradores");
  ASSERT_TRUE(Input::toggleCheck(*f.clbAutAlter, 2)) << lastError();
  ASSERT_TRUE(Input::click(*f.sbtConfirmar)) << lastError();
  EXPECT_EQ(permissoes("05"), "0010000000000000");
  EXPECT_EQ(g.column(coluna).buttonStyle(), ColumnButtonStyle::None);

  ASSERT_TRUE(f.cdsAutAlterCard->locate("CDGRUPOPER", Variant("05")));
  ASSERT_TRUE(Input::focus(g)) << lastError();
  Input::answerNext(ModalResult::No);
  Input::click(*f.sbtExcluir);
  EXPECT_EQ(services().messages().asked.back().text, "Confirma a exclusão do registro selecionado?");
  EXPECT_EQ(permissoes("05"), "0010000000000000");
  Input::answerNext(ModalResult::Yes);
  ASSERT_TRUE(Input::click(*f.sbtExcluir)) << lastError();
  EXPECT_EQ(permissoes("05"), "-");
  EXPECT_EQ(f.cdsAutAlterCard->recordCount(), 2);
  EXPECT_FALSE(f.cdsVdCdGrupOper->locate("CDGRUPOPER", Variant("05")));
}

// Two operators change the same group's permissions: the second save is
// refused with a clear message and the first one's flags stay.
TEST_F(GrupoOperadorTab, TheSecondOperatorsPermissionSaveIsRefused) {
  TfrmParamPla& f = abreAba();
  ClientDataSet outro("cdsOutro");
  outroLe("GRUP", outro);
  ASSERT_TRUE(outro.locate("CDGRUPOPER", Variant("02")));
  outro.edit();
  outro.fieldByName("IDPERMCARD").setAsString("0000000000000011");
  outro.post();
  ASSERT_EQ(outroGrava("SetAutAlterCard", outro), "");

  ASSERT_TRUE(Input::moveToCell(*f.dbgAltCard, 1, "DSGRUPOPER")) << lastError();
  ASSERT_TRUE(Input::toggleCheck(*f.clbAutAlter, 0)) << lastError();
  EXPECT_FALSE(Input::click(*f.sbtConfirmar));
  EXPECT_NE(lastError().find("alterado ou excluído por outro usuário"), std::string::npos) << lastError();
  EXPECT_EQ(permissoes("02"), "0000000000000011");
  // The refused row stays posted with its change pending until reloaded.
  EXPECT_EQ(f.cdsAutAlterCard->state(), DataSetState::Browse);
  EXPECT_EQ(f.cdsAutAlterCard->changeCount(), 1);
  ASSERT_TRUE(Input::click(*f.sbtVerificar)) << lastError();
  EXPECT_EQ(f.cdsAutAlterCard->changeCount(), 0);
  ASSERT_TRUE(f.cdsAutAlterCard->locate("CDGRUPOPER", Variant("02")));
  EXPECT_EQ(f.cdsAutAlterCard->fieldByName("IDPERMCARD").asString(), "0000000000000011");
}

}  // namespace
}  // namespace pp
