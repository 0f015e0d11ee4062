/*
 * Maintains a grid in which each row gives a group three percentages that must add up to 100. The
 * tab works on the form's own data set, data source and grid: its constructor attaches the
 * handlers, and the shell's actions (incluir, alterar, confirmar) then drive the data set. Posting
 * a row runs the checks in the before-post handler, and the after-post handler sends the change to
 * the server. HabAvalVet derives the form's buttons from the data set's state. The grid's tag
 * carries the current record number, on which the text of the group column depends.
 */
#include "general/avaliacao_vet.h"

#include <string>

#include "core/errors.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/grid/dbgrid.h"
#include "forms/services.h"
#include "general/coluna_atual.h"
#include "general/grava_lista.h"
#include "host/consiste.h"
#include "host/messages.h"
#include "host/net_connection.h"
#include "host/pesquisa.h"
#include "shell/Cli_pla01900.h"
#include "shell/aguarde.h"
#include "shell/server_results.h"

namespace pp {

// The handlers capture this and sit on components of the form, so the tab has to live as long as
// they can fire. CDGRUPSERV must already be declared in the data set when the tab is built.
TabAvaliacaoVet::TabAvaliacaoVet(TfrmParamPla& form) : AbaParamPla(form, *form.tshAvaliacaoVet, form.mnuAvaliacaoVet) {
  ClientDataSet& ds = *f.cdsAvaliacaoVet;
  Field& grupo = ds.fieldByName("CDGRUPSERV");
  grupo.onGetText = [this](Field& s, std::string& text, bool display) {
    cdsAvaliacaoVetCDGRUPSERVGetText(s, text, display);
  };
  grupo.onChange = [this](Field& s) { cdsAvaliacaoVetCDGRUPSERVChange(s); };
  ds.afterOpen = [this](ClientDataSet& s) { cdsAvaliacaoVetAfterOpen(s); };
  ds.beforePost = [this](ClientDataSet& s) { cdsAvaliacaoVetBeforePost(s); };
  // Deletions share the handler of posts, so excluir reaches the server at once, without a
  // separate confirmation step.
  ds.afterPost = ds.afterDelete = [this](ClientDataSet& s) { cdsAvaliacaoVetAfterPost(s); };
  ds.afterCancel = [this](ClientDataSet& s) { cdsAvaliacaoVetAfterCancel(s); };
  ds.afterScroll = [this](ClientDataSet& s) { cdsAvaliacaoVetAfterScroll(s); };
  f.dtsAvaliacaoVet->onStateChange = [this](DataSource& s) { dtsAvaliacaoVetStateChange(s); };
  DBGrid& grid = *f.dbgAvaliacaoVet;
  grid.onColEnter = [this](Control& s) { dbgAvaliacaoVetColEnter(s); };
  grid.onColExit = [this](Control& s) { dbgAvaliacaoVetColExit(s); };
  grid.onEditButtonClick = [this](Control& s) { dbgAvaliacaoVetEditButtonClick(s); };
  grid.onKeyDown = [this](Control& s, Key& key, ShiftState shift) { dbgAvaliacaoVetKeyDown(s, key, shift); };
  grid.onKeyPress = [this](Control& s, char32_t& key) { dbgAvaliacaoVetKeyPress(s, key); };
}

// --- the shell's rows for this tab

void TabAvaliacaoVet::aoMudarAba() { GetAvaliacaoVet(); }

void TabAvaliacaoVet::incluir() {
  f.cdsAvaliacaoVet->insert();
  focaColuna(*f.dbgAvaliacaoVet, "CDGRUPSERV");
}

bool TabAvaliacaoVet::alterar() {
  f.cdsAvaliacaoVet->edit();
  // An edit starts at the first percentage because the group of a saved row cannot change; a new
  // row starts at the group.
  focaColuna(*f.dbgAvaliacaoVet, "VRPERCENTCHO");
  return true;
}

void TabAvaliacaoVet::excluir() {
  if (f.msgMensagensPadroes->showMsg("Excl", DialogType::Confirmation, DialogButton::Yes | DialogButton::No) ==
      ModalResult::Yes)
    f.cdsAvaliacaoVet->deleteRecord();
}

bool TabAvaliacaoVet::confirmar() {
  // A row refused by the before-post checks leaves through an exception, so true is returned only
  // when the post went through or nothing was being edited.
  if (f.cdsAvaliacaoVet->editing()) f.cdsAvaliacaoVet->post();
  return true;
}

void TabAvaliacaoVet::depoisCancelar() {
  if (f.cdsAvaliacaoVet->editing()) f.cdsAvaliacaoVet->cancel();
}

void TabAvaliacaoVet::verificar() { GetAvaliacaoVet(); }

void TabAvaliacaoVet::GetAvaliacaoVet() {
  {
    // The inner block ends the wait before the buttons are set.
    Aguarde aguarde(&f, 1);
    carregaPacote(*f.cdsAvaliacaoVet, f.netParamPla->appServer().call("GetAvaliacaoVet"));
  }
  HabAvalVet();
}

void TabAvaliacaoVet::HabAvalVet() {
  // Row actions need both browsing and at least one row. An empty list in Browse gives
  // Habilita(true, false, false, false, true); while a row is edited all five are false and saving
  // is enabled instead.
  const bool navegando = f.cdsAvaliacaoVet->state() == DataSetState::Browse;
  const bool linhas = navegando && !f.cdsAvaliacaoVet->isEmpty();
  f.Habilita(navegando, linhas, linhas, linhas, navegando);
  f.habilitaGravacao(f.cdsAvaliacaoVet->editing());
  f.Habilita_Pagina(*f.dtsAvaliacaoVet);
}

// --- the tab's own handlers

namespace {

bool colunaDePercentual(const DBGrid& grid) {
  const std::string campo = campoAtual(grid);
  return campo == "VRPERCENTCHO" || campo == "VRPERCENTPTN" || campo == "VRPERCENTLIP";
}

}  // namespace

// The group column shows the group's name, and the code where the user
// edits it: in the current row while the column is selected.
void TabAvaliacaoVet::cdsAvaliacaoVetCDGRUPSERVGetText(Field& sender, std::string& text, bool) {
  const ClientDataSet& ds = *sender.dataSet();
  const DBGrid& grid = *f.dbgAvaliacaoVet;
  // The tag is written by the scroll and column-enter handlers, so rows other than the current one
  // get the name.
  const bool editada = ds.recNo() == grid.tag() && campoAtual(grid) == "CDGRUPSERV";
  text = editada ? sender.asString() : ds.fieldByName("NMGRUPSERV").asString();
}

void TabAvaliacaoVet::cdsAvaliacaoVetCDGRUPSERVChange(Field& sender) {
  // A changed code makes the stored name stale. Code that sets both fields must therefore set the
  // name last.
  if (sender.dataSet()->editing()) sender.dataSet()->fieldByName("NMGRUPSERV").clear();
}

void TabAvaliacaoVet::cdsAvaliacaoVetAfterOpen(ClientDataSet&) { HabAvalVet(); }

void TabAvaliacaoVet::cdsAvaliacaoVetBeforePost(ClientDataSet& sender) {
  // Checks the group of a new row first; for a row already saved it returns at once.
  Vd_GrupServ(true);
  auto recusa = [this](const char* campo, const char* chave) {
    if (campo) focaColuna(*f.dbgAvaliacaoVet, campo);
    Consiste::MensErro(f.msgPadrao->msg(chave));
  };
  if (Consiste::EmptyString(sender.fieldByName("DSCAL").asString())) recusa("DSCAL", "DESCCAL_N_INF");
  double soma = 0;
  for (const char* nutriente : {"CHO", "PTN", "LIP"}) {
    const std::string campo = std::string("VRPERCENT") + nutriente;
    const Field& percentual = sender.fieldByName(campo);
    // Null is tested before the sign, so a missing value gets its own message rather than the one
    // for a value that is zero or negative.
    if (percentual.isNull()) recusa(campo.c_str(), (std::string("VALOR_N_INF_") + nutriente).c_str());
    if (percentual.asFloat() <= 0) recusa(campo.c_str(), (std::string("VALOR_NEG_") + nutriente).c_str());
    soma += percentual.asFloat();
  }
  // Rounding to two decimals removes the small residue of binary fractions. 50 + 30 + 20 passes,
  // while 33.33 three times gives 99.99 and is refused. No column gets the focus, since the error
  // lies in the sum.
  if (Consiste::RoundDec(soma, 2) != 100) recusa(nullptr, "SOMA_DIF_100");
}

// A refused save still merges the change log: the list keeps the row as
// posted until it is read again.
void TabAvaliacaoVet::cdsAvaliacaoVetAfterPost(ClientDataSet& sender) {
  // With no pending change there is nothing to send, and the server is not called.
  if (sender.changeCount() == 0) return;
  try {
    Aguarde aguarde(&f, 1);
    enviaAlteracoes(*f.netParamPla, sender, "SetAvaliacaoVet");
  } catch (...) {
    sender.mergeChangeLog();
    throw;
  }
  sender.mergeChangeLog();
}

void TabAvaliacaoVet::cdsAvaliacaoVetAfterCancel(ClientDataSet&) { HabAvalVet(); }

void TabAvaliacaoVet::cdsAvaliacaoVetAfterScroll(ClientDataSet& sender) { f.dbgAvaliacaoVet->setTag(sender.recNo()); }

void TabAvaliacaoVet::dtsAvaliacaoVetStateChange(DataSource&) {
  // The buttons belong to the form, so a change of state here must not set them while another tab
  // is showing.
  if (f.naAba(f.tshAvaliacaoVet)) HabAvalVet();
}

void TabAvaliacaoVet::dbgAvaliacaoVetColEnter(Control&) { f.dbgAvaliacaoVet->setTag(f.cdsAvaliacaoVet->recNo()); }

// Leaving a column accepts a group still empty; only posting insists on one.
void TabAvaliacaoVet::dbgAvaliacaoVetColExit(Control&) { Vd_GrupServ(false); }

void TabAvaliacaoVet::dbgAvaliacaoVetEditButtonClick(Control&) {
  ClientDataSet& ds = *f.cdsAvaliacaoVet;
  // The search opens only for a new row or an empty list, because the group of a saved row is
  // fixed.
  if (!ds.isEmpty() && ds.state() != DataSetState::Insert) return;
  carregaPacote(*f.cdsGrupServ, f.netParamPla->appServer().call("GetGrupServ", {Variant("T")}));
  const std::string titulo = f.msgPadrao->msg("GRUPSERV") + "|" + f.msgPadrao->msg("N_HA_GRUPSERV");
  if (!Pesquisa::Pesquisar(f.dtsGrupServ, titulo, false, true)) return;
  // On an empty list the data set may still be browsing, and its fields can be written only in an
  // edit state.
  if (ds.state() == DataSetState::Browse) ds.edit();
  // The code goes first: its change handler clears NMGRUPSERV, which would wipe a name set
  // earlier.
  ds.fieldByName("CDGRUPSERV").setAsString(f.cdsGrupServ->fieldByName("CDGRUPSERV").asString());
  ds.fieldByName("NMGRUPSERV").setAsString(f.cdsGrupServ->fieldByName("NMGRUPSERV").asString());
}

void TabAvaliacaoVet::dbgAvaliacaoVetKeyDown(Control&, Key& key, ShiftState shift) {
  if (key == keys::del && shift.ctrl) {
    key = keys::none;  // no row is deleted from the keyboard
    return;
  }
  const ClientDataSet& ds = *f.cdsAvaliacaoVet;
  // Blocks the two erasing keys on the group of a saved row; typed characters are handled in the
  // key-press handler.
  if (campoAtual(*f.dbgAvaliacaoVet) == "CDGRUPSERV" && !ds.isEmpty() && ds.state() != DataSetState::Insert &&
      (key == keys::backspace || key == keys::del))
    key = keys::none;
}

void TabAvaliacaoVet::dbgAvaliacaoVetKeyPress(Control&, char32_t& key) {
  const DBGrid& grid = *f.dbgAvaliacaoVet;
  const ClientDataSet& ds = *f.cdsAvaliacaoVet;
  if (colunaDePercentual(grid)) {
    // The comma is the decimal separator here, so the point, the minus sign and the exponent
    // letter are dropped. A second comma is dropped too: with "12,5" in the editor, another one
    // has no effect.
    if (key == '-' || key == '.' || key == 'E' || key == 'e') key = chars::none;
    if (key == ',' && grid.editorText().find(',') != std::string::npos) key = chars::none;
  } else if (campoAtual(grid) == "CDGRUPSERV" && !ds.isEmpty() && ds.state() != DataSetState::Insert) {
    // The group of a saved row cannot change.
    if (key != chars::tab && key != chars::enter && !(key >= 37 && key <= 40)) key = chars::none;
  }
}

// Checks the group of a row being inserted and fills in its name. It runs on leaving a column
// (final false) and before posting (final true); the flag only decides whether an empty code is
// refused.
void TabAvaliacaoVet::Vd_GrupServ(bool final) {
  ClientDataSet& ds = *f.cdsAvaliacaoVet;
  if (ds.state() != DataSetState::Insert) return;
  auto recusa = [this](const char* chave) {
    focaColuna(*f.dbgAvaliacaoVet, "CDGRUPSERV");
    Consiste::MensErro(f.msgPadrao->msg(chave));
  };
  Field& grupo = ds.fieldByName("CDGRUPSERV");
  if (Consiste::EmptyString(grupo.asString())) {
    if (final) recusa("GRUPSERV_N_INF");
    return;
  }
  // The adjusted code is stored before the lookup, so the row and the server call use the same
  // form. Storing it can clear the name, which the last line fills again.
  grupo.setAsString(Consiste::Ajusta(grupo.asString(), 3));
  ClientDataSet& grupos = *f.cdsGrupServ;
  carregaPacote(grupos, f.netParamPla->appServer().call("GetGrupServ", {Variant(grupo.asString())}));
  // No row back means an unknown code, and a filled EXISTE_AVAL means the group is already in use.
  // The second test reads the row found, so it relies on the first refusal not returning.
  if (grupos.isEmpty()) recusa("GRUPSERV_N_CAD");
  if (!Consiste::EmptyString(grupos.fieldByName("EXISTE_AVAL").asString())) recusa("GRUPSERV_JA_CAD");
  ds.fieldByName("NMGRUPSERV").setAsString(grupos.fieldByName("NMGRUPSERV").asString());
}

}  // namespace pp
