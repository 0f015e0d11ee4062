/*
 * Keeps the warnings shown at menu approval in two data sets: a list of messages keyed by a number
 * of days (QTDIAMENS), and a separate blocked-menu message. The shell's commands act on whichever
 * set dtsPadrao points at, so entering the grid or the panel moves dtsPadrao there, and leaving it
 * gives the controls back their own sources. Edits run through the before-post checks, and the
 * after-post handlers send them to the server at once. While one set is being edited, the controls
 * of the other are disabled, so the two are not edited together.
 */
#include "general/msg_aviso.h"

#include <cmath>
#include <string>

#include "core/errors.h"
#include "core/variant.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/buttons.h"
#include "forms/db/db_controls.h"
#include "forms/grid/dbgrid.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "forms/panels.h"
#include "general/coluna_atual.h"
#include "general/grava_lista.h"
#include "host/consiste.h"
#include "host/messages.h"
#include "host/net_connection.h"
#include "shell/Cli_pla01900.h"
#include "shell/aguarde.h"
#include "shell/server_results.h"

namespace pp {

TabMsgAviso::TabMsgAviso(TfrmParamPla& form) : AbaParamPla(form, *form.tshMsgAviso, form.mnuAvisos) {
  f.tshMsgAviso->onEnter = [this](Control&) { tshMsgAvisoEnter(); };
  DBGrid& grid = *f.dbgMsgAviso;
  grid.onEnter = [this](Control& s) { dbgMsgAvisoEnter(s); };
  grid.onExit = [this](Control& s) { dbgMsgAvisoExit(s); };
  grid.onColExit = [this](Control& s) { dbgMsgAvisoColExit(s); };
  grid.onKeyPress = [this](Control& s, char32_t& key) { dbgMsgAvisoKeyPress(s, key); };
  f.pnlMsgCardBloq->onEnter = [this](Control& s) { pnlMsgCardBloqEnter(s); };
  f.pnlMsgCardBloq->onExit = [this](Control& s) { pnlMsgCardBloqExit(s); };
  f.dbeMsgCardBloq->onKeyPress = [this](Control& s, char32_t& key) { dbeMsgCardBloqKeyPress(s, key); };
  ClientDataSet& avisos = *f.cdsMensAprovCard;
  avisos.onNewRecord = [this](ClientDataSet& s) { cdsMensAprovCardNewRecord(s); };
  avisos.beforePost = [this](ClientDataSet& s) { cdsMensAprovCardBeforePost(s); };
  // A deletion has to reach the server just as a post does, so both events share one handler; the
  // blocked-menu message below does the same.
  avisos.afterPost = avisos.afterDelete = [this](ClientDataSet& s) { cdsMensAprovCardAfterPost(s); };
  avisos.afterCancel = [this](ClientDataSet& s) { cdsMensAprovCardAfterCancel(s); };
  ClientDataSet& bloqueio = *f.cdsMsgCardBloq;
  bloqueio.beforePost = [this](ClientDataSet& s) { cdsMsgCardBloqBeforePost(s); };
  bloqueio.afterPost = bloqueio.afterDelete = [this](ClientDataSet& s) { cdsMsgCardBloqAfterPost(s); };
  bloqueio.afterCancel = [this](ClientDataSet& s) { cdsMsgCardBloqAfterCancel(s); };
  f.dtsMensAprovCard->onStateChange = [this](DataSource& s) { dtsMensAprovCardStateChange(s); };
  f.dtsMsgCardBloq->onStateChange = [this](DataSource& s) { dtsMsgCardBloqStateChange(s); };
}

// --- the shell's rows for this tab

void TabMsgAviso::entrar() { tshMsgAvisoEnter(); }
void TabMsgAviso::aoEntrarPagina() { tshMsgAvisoEnter(); }

// Both sets are loaded before the commands are decided. The blocked-menu message is made current
// last, so it stays current when there are no day messages; with rows in the list,
// habilitaPelosAvisos goes through tshMsgAvisoEnter, which turns dtsPadrao back to the day
// messages.
void TabMsgAviso::aoMudarAba() {
  carregaPacote(*f.cdsMensAprovCard, f.netParamPla->appServer().call("GetMensAprovCard"));
  f.dtsPadrao->setDataSet(f.cdsMensAprovCard);
  carregaPacote(*f.cdsMsgCardBloq, f.netParamPla->appServer().call("GetMsgCardBloq"));
  f.dtsPadrao->setDataSet(f.cdsMsgCardBloq);
  habilitaPelosAvisos();
}

// The commands as the day messages stand: include alone for none, every
// command with the list current otherwise.
void TabMsgAviso::habilitaPelosAvisos() {
  // A closed list or one being edited says nothing about which commands fit, so they are left as
  // they stand.
  if (f.cdsMensAprovCard->state() != DataSetState::Browse) return;
  if (f.cdsMensAprovCard->isEmpty()) {
    f.dbgMsgAviso->setEnabled(false);
    f.Habilita_Vazio();
  } else {
    tshMsgAvisoEnter();
    f.Habilita(kTodosComandos);
  }
}

// The blocked-menu message deleted, the day messages decide the commands:
// include stays the way to add one. (A deleted day message leaves them to
// the list's own state change.)
void TabMsgAviso::depoisExcluir() {
  if (f.dataSetPadrao() == f.cdsMsgCardBloq) habilitaPelosAvisos();
}

void TabMsgAviso::incluir() {
  // habilitaPelosAvisos turns the grid off for an empty list, so it is turned on again before the
  // focus goes to it and the row is inserted.
  f.dbgMsgAviso->setEnabled(true);
  focaColuna(*f.dbgMsgAviso, "QTDIAMENS");
  f.cdsMensAprovCard->insert();
}

// Only places the focus. In the grid it goes to the text, because the number of days of a saved
// message is locked by the key handler.
bool TabMsgAviso::alterar() {
  if (f.dbeMsgCardBloq->focused())
    f.dbeMsgCardBloq->setFocus();
  else
    focaColuna(*f.dbgMsgAviso, "DSMENSAPROVCARD");
  return true;
}

// The day messages set their commands in their own state handler. For the blocked-menu message the
// flags are given here: the second and third follow browsing only when there is a message to act
// on.
bool TabMsgAviso::mudouEstado(bool navegando) {
  const ClientDataSet* atual = f.dataSetPadrao();
  if (atual == f.cdsMensAprovCard) dtsMensAprovCardStateChange(*f.dtsMensAprovCard);
  if (!atual || atual->name() != f.cdsMsgCardBloq->name()) return true;
  if (f.cdsMsgCardBloq->isEmpty())
    f.Habilita(false, false, false, false, navegando);
  else
    f.Habilita(false, navegando, navegando, false, navegando);
  return true;
}

// Posting is enough to save: the before-post handlers check the row and the after-post handlers
// send it.
bool TabMsgAviso::confirmar() {
  for (ClientDataSet* ds : {f.cdsMensAprovCard, f.cdsMsgCardBloq})
    if (ds->editing()) ds->post();
  return true;
}

// One server reply fills both the list shown and cdsVdMensAprov, the copy searched for duplicate
// days, so the two start out equal.
void TabMsgAviso::verificar() {
  const Variant avisos = f.netParamPla->appServer().call("GetMensAprovCard");
  carregaPacote(*f.cdsMensAprovCard, avisos);
  carregaPacote(*f.cdsVdMensAprov, avisos);
  carregaPacote(*f.cdsMsgCardBloq, f.netParamPla->appServer().call("GetMsgCardBloq"));
}

void TabMsgAviso::tshMsgAvisoEnter() {
  f.Atualiza_DataSources();
  if (!f.naGeral()) return;
  Aguarde aguarde(&f, 6);
  auto carrega = [this] { carregaPacote(*f.cdsMensAprovCard, f.netParamPla->appServer().call("GetMensAprovCard")); };
  if (!f.cdsMensAprovCard->active()) carrega();
  // An edit in progress in either set keeps dtsPadrao where it is; moving it would point the
  // commands away from the row being edited. An empty list does not become current here either.
  if (!f.cdsMensAprovCard->isEmpty() && !(f.dataSetPadrao() && f.dataSetPadrao()->editing())) {
    f.dtsPadrao->setDataSet(f.cdsMensAprovCard);
    f.dbgMsgAviso->setDataSource(f.dtsPadrao);
  }
  if (f.dtsPadrao->state() == DataSetState::Inactive) carrega();
}

// --- the tab's own handlers

void TabMsgAviso::dbgMsgAvisoEnter(Control&) {
  f.dtsPadrao->setDataSet(f.cdsMensAprovCard);
  // Called by hand because changing the current set does not change the state of the day messages,
  // yet the commands have to follow them now.
  dtsMensAprovCardStateChange(*f.dtsMensAprovCard);
}

void TabMsgAviso::dbgMsgAvisoExit(Control&) { religaControles(); }

// Leaving a column checks with `final` false: a blank number of days or text is let through so the
// user can move about, while a repeated or out-of-range number is refused at once.
void TabMsgAviso::dbgMsgAvisoColExit(Control&) { Vd_MsgAviso(false); }

void TabMsgAviso::dbgMsgAvisoKeyPress(Control&, char32_t& key) {
  if (!f.naAba(f.tshMsgAviso)) return;
  const ClientDataSet* atual = f.dataSetPadrao();
  if (!atual || atual->isEmpty()) {
    key = chars::none;
    return;
  }
  if (campoAtual(*f.dbgMsgAviso) != "QTDIAMENS") return;
  if (f.cdsMensAprovCard->state() != DataSetState::Insert) {
    // The number of days of a saved message cannot change.
    if (key != chars::tab && key != chars::enter && !(key >= 37 && key <= 40)) key = chars::none;
  } else if (key == ',') {
    // No decimal comma in the number of days of a new message.
    key = chars::none;
  }
}

void TabMsgAviso::pnlMsgCardBloqEnter(Control&) {
  f.Atualiza_DataSources();
  // During an edit dtsPadrao must stay on its set, so the panel takes over only when nothing is
  // being edited or inserted.
  if (f.dtsPadrao->state() == DataSetState::Edit || f.dtsPadrao->state() == DataSetState::Insert) return;
  f.dtsPadrao->setDataSet(f.cdsMsgCardBloq);
  // The edit works through dtsPadrao while the panel has the focus; religaControles puts it back
  // on dtsMsgCardBloq on the way out.
  f.dbeMsgCardBloq->setDataSource(f.dtsPadrao);
  if (!f.cdsMsgCardBloq->active()) carregaPacote(*f.cdsMsgCardBloq, f.netParamPla->appServer().call("GetMsgCardBloq"));
  // The commands follow the blocked-menu message now.
  f.dtsPadraoStateChange(*f.dtsPadrao);
  if (f.dbeMsgCardBloq->canFocus()) f.dbeMsgCardBloq->setFocus();
}

void TabMsgAviso::pnlMsgCardBloqExit(Control&) { religaControles(); }

// Typing into the empty edit creates the blocked-menu message.
void TabMsgAviso::dbeMsgCardBloqKeyPress(Control&, char32_t&) {
  ClientDataSet& bloqueio = *f.cdsMsgCardBloq;
  if (!bloqueio.active()) carregaPacote(bloqueio, f.netParamPla->appServer().call("GetMsgCardBloq"));
  if (!bloqueio.isEmpty()) return;
  bloqueio.insert();
  // Marks the row as the blocked-menu message: -1 lies outside the 0 to 99 that Vd_MsgAviso
  // accepts for day messages.
  bloqueio.fieldByName("QTDIAMENS").setAsFloat(-1);
}

void TabMsgAviso::cdsMensAprovCardNewRecord(ClientDataSet&) { focaColuna(*f.dbgMsgAviso, "QTDIAMENS"); }

void TabMsgAviso::cdsMensAprovCardBeforePost(ClientDataSet&) { Vd_MsgAviso(true); }

// A refused save keeps the message as posted, with its change pending.
void TabMsgAviso::cdsMensAprovCardAfterPost(ClientDataSet& sender) {
  if (enviaAlteracoes(*f.netParamPla, sender, "SetMensAprovCard")) sender.mergeChangeLog();
  // Done whether or not the save was accepted, so the copy matches the list as shown.
  f.cdsVdMensAprov->copyFrom(sender);
  // A delete leaves the list browsing: its commands follow what is left.
  dtsMensAprovCardStateChange(*f.dtsMensAprovCard);
}

void TabMsgAviso::cdsMensAprovCardAfterCancel(ClientDataSet& sender) {
  // Discards the whole change log, so a change left pending by an earlier refused save goes as
  // well, not just the row being cancelled.
  sender.cancelUpdates();
  dtsMensAprovCardStateChange(*f.dtsMensAprovCard);
}

void TabMsgAviso::cdsMsgCardBloqBeforePost(ClientDataSet& sender) {
  // A message without text is not posted; the focus goes back to the edit before the error is
  // raised.
  if (!sender.editing() || !Consiste::EmptyString(sender.fieldByName("DSMENSAPROVCARD").asString())) return;
  if (f.dbeMsgCardBloq->canFocus()) f.dbeMsgCardBloq->setFocus();
  Consiste::MensErro(f.msgPadrao->msg("INF_MSG"));
}

// After a save the whole tab is read again.
void TabMsgAviso::cdsMsgCardBloqAfterPost(ClientDataSet& sender) {
  if (enviaAlteracoes(*f.netParamPla, sender, "SetMsgCardBloq")) sender.mergeChangeLog();
  f.sbtVerificarClick(*f.sbtVerificar);
}

void TabMsgAviso::cdsMsgCardBloqAfterCancel(ClientDataSet& sender) { sender.cancelUpdates(); }

void TabMsgAviso::dtsMensAprovCardStateChange(DataSource&) {
  const ClientDataSet& avisos = *f.cdsMensAprovCard;
  // Set before the tab test, so the blocked-menu edit follows the state of the list even while
  // another tab is shown. dtsMsgCardBloqStateChange does the reverse for the grid.
  f.dbeMsgCardBloq->setEnabled(!avisos.editing());
  if (!f.naAba(f.tshMsgAviso)) return;
  const bool navegando = avisos.state() == DataSetState::Browse;
  // Changing, deleting, finding and verifying need a row. Browsing an empty list therefore leaves
  // only include enabled, and during an edit only the saving commands are.
  const bool alterar = navegando && !avisos.isEmpty();
  f.habilitaComando(TfrmPadraoGrid::Comando::Incluir, navegando);
  f.habilitaComando(TfrmPadraoGrid::Comando::Alterar, alterar);
  f.habilitaComando(TfrmPadraoGrid::Comando::Excluir, alterar);
  f.habilitaComando(TfrmPadraoGrid::Comando::Localizar, alterar);
  f.habilitaComando(TfrmPadraoGrid::Comando::Verificar, alterar);
  f.habilitaGravacao(avisos.editing());
}

void TabMsgAviso::dtsMsgCardBloqStateChange(DataSource&) { f.dbgMsgAviso->setEnabled(!f.cdsMsgCardBloq->editing()); }

void TabMsgAviso::Vd_MsgAviso(bool final) {
  ClientDataSet& avisos = *f.cdsMensAprovCard;
  DBGrid& grid = *f.dbgMsgAviso;
  auto recusa = [&](const char* coluna, const char* chave) {
    focaColuna(grid, coluna);
    Consiste::MensErro(f.msgPadrao->msg(chave));
  };
  // The number of days is checked for new rows only, since it cannot change afterwards; the text
  // is checked for edited rows too.
  if (avisos.state() == DataSetState::Insert) {
    Field& dias = avisos.fieldByName("QTDIAMENS");
    if (dias.isNull()) {
      if (final) recusa("QTDIAMENS", "INF_QTDIA");
    } else {
      // Adjusted before the lookup, so the duplicate search compares the value as it will be
      // stored.
      dias.setAsString(Consiste::Ajusta(dias.asString(), 2));
      // The stored messages are read again so that days saved elsewhere since the tab was loaded
      // count as duplicates. They go into the copy, because loading them into the list would lose
      // the row being inserted.
      carregaPacote(*f.cdsVdMensAprov, f.netParamPla->appServer().call("GetMensAprovCard"));
      if (f.cdsVdMensAprov->locate("QTDIAMENS", dias.value())) recusa("QTDIAMENS", "QTDIA_CAD");
      // The range is tested on the whole part: 0 and 99 pass, -1 and 100 are refused.
      const double inteiro = std::trunc(dias.asFloat());
      if (inteiro < 0 || inteiro >= 100) recusa("QTDIAMENS", "QTDIA_DEV");
    }
  }
  if (avisos.editing() && final && Consiste::EmptyString(avisos.fieldByName("DSMENSAPROVCARD").asString()))
    recusa("DSMENSAPROVCARD", "INF_MSG");
}

void TabMsgAviso::religaControles() {
  // Both exit handlers end here. With each control back on its own source, the grid and the edit
  // keep showing their own data whichever set dtsPadrao turns to next.
  if (f.dtsPadrao->state() != DataSetState::Browse) return;
  f.dbgMsgAviso->setDataSource(f.dtsMensAprovCard);
  f.dbeMsgCardBloq->setDataSource(f.dtsMsgCardBloq);
}

}  // namespace pp
