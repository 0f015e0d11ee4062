/*
 * Runs the operator group tab: seven boxes that each hold one group for a permission, a grid of
 * groups with their menu-change marks, and three group codes of the general record. The seven
 * boxes share one path through the table tipos_: entering a box makes its data set current, the
 * before-post step checks the group and the after-post step sends it. The grid goes through
 * Vd_CdGrupOper and gravaPermissoes, which reloads the tab after a save. The state of dtsPadrao
 * decides whether a box may become current, so one edit is not displaced by another.
 */
#include "general/grupo_operador.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/variant.h"
#include "data/client_dataset.h"
#include "data/code_lookup.h"
#include "data/data_source.h"
#include "forms/checklistbox.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/grid/dbgrid.h"
#include "forms/keys.h"
#include "forms/panels.h"
#include "general/coluna_atual.h"
#include "general/grava_lista.h"
#include "host/adoibquery.h"
#include "host/btn_pesquisa.h"
#include "host/consiste.h"
#include "host/messages.h"
#include "host/net_connection.h"
#include "host/pesquisa.h"
#include "shell/Cli_pla01900.h"
#include "shell/server_results.h"

namespace pp {

// Each row of tipos_ joins a kind to its data set, code edit and name edit, and tipo() finds the
// row again from the data set that raised an event. A new kind needs a row here, its events in the
// table below and a place in the request of carregaGrupos.
TabGrupoOperador::TabGrupoOperador(TfrmParamPla& form)
    : AbaParamPla(form, *form.tshGrupoOperador, form.mnuGrupoOperador),
      tipos_{{"ARRV", form.cdsAltRecLoc, form.dbeAltRecLoc, form.edtAltRecLoc},
             {"RCUS", form.cdsAutGrupOp, form.dbeGrOpRefCus, form.edtNmGrOpRefCus},
             {"RECC", form.cdsAutRecCus, form.dbeGrOpRecCus, form.edtGrOpRecCus},
             {"LCMR", form.cdsAltLibCard, form.dbeAltLibCard, form.edtAltLibCard},
             {"ACPS", form.cdsCustoPadrao, form.dbeCustoPadrao, form.edtCustoPadrao},
             {"LRCD", form.cdsCardDescentr, form.dbeCardDescentr, form.edtCardDescentr},
             {"SBTP", form.cdsSubsPrato, form.dbeSubsPrato, form.edtSubsPrato}} {
  using Caixa = void (TabGrupoOperador::*)(Control&);
  // The first three boxes share a handler because their codes are fields of the general record;
  // the other boxes each have a data set of their own.
  const std::pair<GroupBox*, Caixa> caixas[] = {
      {f.grbGrupOperServ, &TabGrupoOperador::grbGrupOperServEnter},
      {f.grbGrupOperExtr, &TabGrupoOperador::grbGrupOperServEnter},
      {f.grbGrupOperRepa, &TabGrupoOperador::grbGrupOperServEnter},
      {f.grbAltRecLoc, &TabGrupoOperador::grbAltRecLocEnter},
      {f.grbGrOpRefCus, &TabGrupoOperador::grbGrOpRefCusEnter},
      {f.grbGrOpRecCus, &TabGrupoOperador::grbGrOpRecCusEnter},
      {f.grbAltLibCard, &TabGrupoOperador::grbAltLibCardEnter},
      {f.grbCustoPadrao, &TabGrupoOperador::grbCustoPadraoEnter},
      {f.grbCardDescentr, &TabGrupoOperador::grbCardDescentrEnter},
      {f.grbSubsPrato, &TabGrupoOperador::grbSubsPratoEnter},
      {f.grbAltCard, &TabGrupoOperador::grbAltCardEnter},
  };
  // The table is local to the constructor, so the lambda keeps a copy of the member pointer. The
  // init capture is needed because C++17 does not let a lambda capture a structured binding by
  // name.
  for (auto [caixa, handler] : caixas) caixa->onEnter = [this, handler = handler](Control& s) { (this->*handler)(s); };

  using Evento = void (TabGrupoOperador::*)(ClientDataSet&);
  struct Eventos {
    ClientDataSet* ds;
    Evento beforePost, afterPost, afterCancel;
  };
  const Eventos eventos[] = {
      {f.cdsAltRecLoc, &TabGrupoOperador::cdsAltRecLocBeforePost, &TabGrupoOperador::cdsAltRecLocAfterPost,
       &TabGrupoOperador::cdsAltRecLocAfterCancel},
      {f.cdsAutGrupOp, &TabGrupoOperador::cdsAutGrupOpBeforePost, &TabGrupoOperador::cdsAutGrupOpAfterPost,
       &TabGrupoOperador::cdsAutGrupOpAfterCancel},
      {f.cdsAutRecCus, &TabGrupoOperador::cdsAutRecCusBeforePost, &TabGrupoOperador::cdsAutRecCusAfterPost,
       &TabGrupoOperador::cdsAutRecCusAfterCancel},
      {f.cdsAltLibCard, &TabGrupoOperador::cdsAltLibCardBeforePost, &TabGrupoOperador::cdsAltLibCardAfterPost,
       &TabGrupoOperador::cdsAltLibCardAfterCancel},
      {f.cdsCustoPadrao, &TabGrupoOperador::cdsCustoPadraoBeforePost, &TabGrupoOperador::cdsCustoPadraoAfterPost,
       &TabGrupoOperador::cdsCustoPadraoAfterCancel},
      {f.cdsCardDescentr, &TabGrupoOperador::cdsCardDescentrBeforePost, &TabGrupoOperador::cdsCardDescentrAfterPost,
       nullptr},
      {f.cdsSubsPrato, &TabGrupoOperador::cdsSubsPratoBeforePost, &TabGrupoOperador::cdsSubsPratoAfterPost, nullptr},
      {f.cdsAutAlterCard, &TabGrupoOperador::cdsAutAlterCardBeforePost, &TabGrupoOperador::cdsAutAlterCardAfterPost,
       &TabGrupoOperador::cdsAutAlterCardAfterCancel},
  };
  for (const Eventos& e : eventos) {
    // The pointer is copied into h, since the row that e refers to is gone once the constructor
    // returns.
    e.ds->beforePost = [this, h = e.beforePost](ClientDataSet& s) { (this->*h)(s); };
    e.ds->afterPost = [this, h = e.afterPost](ClientDataSet& s) { (this->*h)(s); };
    // A null entry leaves the event of that data set untouched.
    if (e.afterCancel) e.ds->afterCancel = [this, h = e.afterCancel](ClientDataSet& s) { (this->*h)(s); };
  }
  for (const Tipo& t : tipos_) t.ds->afterEdit = t.ds->afterInsert = [this](ClientDataSet& s) { tipoEmEdicao(s); };
  // A delete has its own handler because, beyond the save, the commands must change when the last
  // row is gone.
  f.cdsAutAlterCard->afterDelete = [this](ClientDataSet& s) { cdsAutAlterCardAfterDelete(s); };
  f.cdsAutAlterCard->afterScroll = [this](ClientDataSet&) { cdsAutAlterCardAfterScroll(); };
  f.dtsAutAlterCard->onStateChange = [this](DataSource& s) { dtsAutAlterCardStateChange(s); };
  f.dtsAltLibCard->onStateChange = [this](DataSource& s) { dtsAltLibCardStateChange(s); };
  DBGrid& grid = *f.dbgAltCard;
  grid.onEditButtonClick = [this](Control& s) { dbgAltCardEditButtonClick(s); };
  grid.onKeyPress = [this](Control& s, char32_t& key) { dbgAltCardKeyPress(s, key); };
  grid.onColExit = [this](Control& s) { dbgAltCardColExit(s); };
  grid.onExit = [this](Control& s) { dbgAltCardExit(s); };
  f.clbAutAlter->onClickCheck = [this](Control& s) { clbAutAlterClickCheck(s); };
  f.clbConfCopia->onClickCheck = [this](Control& s) { clbConfCopiaClickCheck(s); };
}

// --- the shell's rows for this tab

namespace {
// The group of `edit` looked up; the name edit shows its name ("" when
// the code is blank or unknown). With `rewrite` the code edit takes the
// code found.
void mostraGrupo(TfrmParamPla& f, DBEdit& edit, Edit& name, bool rewrite) {
  // A blank code needs no query, only an empty name.
  if (Consiste::EmptyString(edit.text())) {
    name.setText("");
    return;
  }
  // The query is shared by the lookups of this tab, so it is closed before its parameters change
  // and opened again for the new code.
  TADOIBQuery& q = *f.qryGrupOperServ;
  q.close();
  q.paramByName("P_CDGRUPOPER").setAsString(edit.text());
  q.paramByName("P_TCDGRUPOPER").setAsString("");
  q.open();
  const bool found = !q.isEmpty();
  // With rewrite an unknown code is erased together with its name; without it the code stays in
  // the edit and only the name goes blank.
  if (rewrite) edit.setText(found ? q.fieldByName("CDGRUPOPER").asString() : std::string());
  name.setText(found ? q.fieldByName("DSGRUPOPER").asString() : std::string());
}
}  // namespace

void TabGrupoOperador::entrar() { tshGrupoOperadorEnter(); }
void TabGrupoOperador::aoMudarAba() { ativaGrupoOper(); }

void TabGrupoOperador::incluir() {
  // The insert comes before the focus, because the group column accepts typing and shows its
  // search button only while a row is being inserted.
  f.cdsAutAlterCard->insert();
  focaColuna(*f.dbgAltCard, "CDGRUPOPER");
}

bool TabGrupoOperador::alterar() {
  if (f.dbeCdGrupOperServ->canFocus()) f.dbeCdGrupOperServ->setFocus();
  return true;
}

bool TabGrupoOperador::mudouEstado(bool navegando) {
  // While the general record or one of the seven kinds is edited, the grid and its list of
  // operations are closed. cdsAutAlterCard is left out of the test because its own edit needs both
  // controls.
  bool listas = false;
  for (ClientDataSet* ds : {f.cdsParamGeral, f.cdsAutGrupOp, f.cdsAltRecLoc, f.cdsCardDescentr, f.cdsAutRecCus,
                            f.cdsCustoPadrao, f.cdsAltLibCard, f.cdsSubsPrato})
    listas = listas || ds->editing();
  f.dbgAltCard->setEnabled(!listas);
  f.clbAutAlter->setEnabled(!listas);
  const ClientDataSet* atual = f.dataSetPadrao();
  // When the grid's data set is the current one, dtsAutAlterCardStateChange sets the commands
  // instead.
  if (atual && atual->name() != f.cdsAutAlterCard->name()) f.Habilita(false, navegando, false, false, navegando);
  return true;
}

bool TabGrupoOperador::confirmar() {
  // An edit may be open in a set other than the current one, so each set in the list is tested. A
  // post that raises ends the loop, and the sets after it stay in edit.
  for (ClientDataSet* ds : {f.cdsAutGrupOp, f.cdsAutAlterCard, f.cdsAltRecLoc, f.cdsAltLibCard, f.cdsCardDescentr,
                            f.cdsAutRecCus, f.cdsCustoPadrao, f.cdsParamGeral, f.cdsSubsPrato})
    if (ds->editing()) ds->post();
  return true;
}

// The ticks may still show clicks that were just cancelled, so they are drawn again from the row.
void TabGrupoOperador::depoisCancelar() { cdsAutAlterCardAfterScroll(); }
void TabGrupoOperador::verificar() { Atualiza_GrupoOper(); }

void TabGrupoOperador::tshGrupoOperadorEnter() {
  // Reading the record during an edit would lose what the user has typed, so it waits for
  // browsing.
  if (f.dtsPadrao->state() == DataSetState::Browse) f.carregaParamGeral();
}

void TabGrupoOperador::ativaGrupoOper() { carregaGrupos(false); }

// Activation and refresh differ in the order of the kinds asked, in
// whether the three record codes are rewritten, and in whether the first
// three kinds are reloaded when their box shows a code.
void TabGrupoOperador::carregaGrupos(bool atualiza) {
  // This comes first because the three edits below show codes of the general record.
  tshGrupoOperadorEnter();
  for (auto [edit, name] :
       {std::pair{f.dbeCdGrupOperServ, f.edtNmGrupOperServ}, std::pair{f.dbeCdGrupOperExtr, f.edtNmGrupOperExtr},
        std::pair{f.dbeCdGrupOperRepa, f.edtNmGrupOperRepa}})
    if (!Consiste::EmptyString(edit->text())) mostraGrupo(f, *edit, *name, !atualiza);
  // The answers are read back by their position in this list. On activation ARRV is 0 and RCUS is
  // 1; on a refresh RCUS is 0 and ARRV is 2. From LCMR at 3 onward both orders agree. A kind moved
  // or added here must be matched in the element numbers below.
  const char* const ordem[] = {atualiza ? "RCUS" : "ARRV",
                               atualiza ? "CARD" : "RCUS",
                               atualiza ? "ARRV" : "CARD",
                               "LCMR",
                               "GRUP",
                               "LRCD",
                               "RECC",
                               "ACPS",
                               "SBTP"};
  VariantArray kinds;
  for (const char* k : ordem) kinds.push_back(Variant(k));
  // The 9 matches the number of kinds asked for; the element numbers below run up to 8 and depend
  // on it.
  VariantArray list =
      resultadoLista(f.netParamPla->appServer().call("getGrupoOper", {Variant(kinds), Variant("000")}), 9);
  struct CaixaGrupo {
    std::size_t element;
    ClientDataSet* ds;
    DBEdit* edit;
    Edit* name;
  };
  // With sempre the data is always replaced and the name looked up, which clears the name of a
  // blank code. Otherwise a box that shows a code keeps its data and only has its code and name
  // refreshed, while a blank box is loaded first. The second test reads the edit again, so it sees
  // a code that the load has just brought in.
  auto carregaCaixa = [&](const CaixaGrupo& b, bool sempre) {
    if (sempre || Consiste::EmptyString(b.edit->text())) carregaElemento(*b.ds, list, b.element);
    if (sempre || !Consiste::EmptyString(b.edit->text())) mostraGrupo(f, *b.edit, *b.name, !sempre);
  };
  carregaCaixa({atualiza ? 2u : 0u, f.cdsAltRecLoc, f.dbeAltRecLoc, f.edtAltRecLoc}, atualiza);
  carregaCaixa({atualiza ? 0u : 1u, f.cdsAutGrupOp, f.dbeGrOpRefCus, f.edtNmGrOpRefCus}, atualiza);
  carregaCaixa({3, f.cdsAltLibCard, f.dbeAltLibCard, f.edtAltLibCard}, atualiza);
  // The same rows fill two data sets: the grid edits this one, and Vd_CdGrupOper searches the
  // other for groups already included.
  carregaPacote(*f.cdsAutAlterCard, list.at(4));  // a copy: the list's copy goes below
  carregaElemento(*f.cdsVdCdGrupOper, list, 4);
  // A box that already shows a code is left alone here, on activation and refresh alike, name
  // included.
  if (Consiste::EmptyString(f.dbeCardDescentr->text())) {
    carregaElemento(*f.cdsCardDescentr, list, 5);
    mostraGrupo(f, *f.dbeCardDescentr, *f.edtCardDescentr, false);
  }
  // This box and the two after it pass false even on a refresh, so a code already shown is not
  // replaced by the list just read.
  carregaCaixa({6, f.cdsAutRecCus, f.dbeGrOpRecCus, f.edtGrOpRecCus}, false);
  carregaCaixa({7, f.cdsCustoPadrao, f.dbeCustoPadrao, f.edtCustoPadrao}, false);
  carregaConfCopia();
  carregaCaixa({8, f.cdsSubsPrato, f.dbeSubsPrato, f.edtSubsPrato}, false);
  const ClientDataSet* atual = f.dataSetPadrao();
  // The commands are left alone while the grid is being edited or when its data set is the current
  // one, as the grid's own handlers look after them.
  if (f.cdsAutAlterCard->state() == DataSetState::Browse && atual && atual->name() != f.cdsAutAlterCard->name())
    f.Habilita(kAlterarVerificar);
}

void TabGrupoOperador::Atualiza_GrupoOper() {
  // A save made while another tab is shown asks the server for nothing here; the lists are read
  // when this tab is activated.
  if (f.naAba(&folha())) carregaGrupos(true);
}

// --- the tab's own handlers

namespace {

bool editando(const ClientDataSet& ds) {
  return ds.state() == DataSetState::Edit || ds.state() == DataSetState::Insert;
}

}  // namespace

const TabGrupoOperador::Tipo& TabGrupoOperador::tipo(const ClientDataSet& ds) const {
  for (const Tipo& t : tipos_)
    if (t.ds == &ds) return t;
  // The handlers that call this are bound to the seven sets of tipos_, so the error appears only
  // when the bindings and the table no longer agree. It marks a programming mistake, not bad
  // input.
  throw std::logic_error("conjunto de autorização desconhecido: " + ds.name());
}

// While another data set edits, entering a box changes nothing.
void TabGrupoOperador::entraCaixa(ClientDataSet& ds) {
  if (f.dtsPadrao->state() != DataSetState::Browse) return;
  // The switch comes before the commands, so that they are enabled for the box just entered.
  f.dtsPadrao->setDataSet(&ds);
  f.Habilita(kAlterarVerificar);
}

void TabGrupoOperador::grbGrupOperServEnter(Control&) { entraCaixa(*f.cdsParamGeral); }
void TabGrupoOperador::grbAltRecLocEnter(Control&) { entraCaixa(*f.cdsAltRecLoc); }
void TabGrupoOperador::grbGrOpRefCusEnter(Control&) { entraCaixa(*f.cdsAutGrupOp); }
void TabGrupoOperador::grbGrOpRecCusEnter(Control&) { entraCaixa(*f.cdsAutRecCus); }
void TabGrupoOperador::grbAltLibCardEnter(Control&) { entraCaixa(*f.cdsAltLibCard); }
void TabGrupoOperador::grbCustoPadraoEnter(Control&) { entraCaixa(*f.cdsCustoPadrao); }
void TabGrupoOperador::grbCardDescentrEnter(Control&) { entraCaixa(*f.cdsCardDescentr); }
void TabGrupoOperador::grbSubsPratoEnter(Control&) { entraCaixa(*f.cdsSubsPrato); }

// A kind typed into while the screen browses becomes the current data set,
// so cancel and confirm end its edit (the focus may have stayed in its box
// while another box was saved).
void TabGrupoOperador::tipoEmEdicao(ClientDataSet& ds) {
  // A set that is already current needs no switch, and one that is typed into while another edits
  // must not take its place.
  if (f.dtsPadrao->dataSet() == &ds || f.dtsPadrao->state() != DataSetState::Browse) return;
  f.dtsPadrao->setDataSet(&ds);
  // The edit began before the set was bound, so the state change is reported by hand.
  f.dtsPadraoStateChange(*f.dtsPadrao);
}

// An unknown group stops the post; a blank one is posted blank.
void TabGrupoOperador::antesDeGravarTipo(ClientDataSet& ds) {
  const Tipo& t = tipo(ds);
  // The kind, the code edit and the name edit come from the row of tipos_, which is why one
  // function serves seven data sets.
  data::saiuCodigoGrupoDoTipo(ds, t.kind, *f.qryGrupOperServ, *f.msgPadrao, *t.edit, *t.name);
  // Written on each post whatever the row held before; "000" is also the value that carregaGrupos
  // sends with its request.
  ds.fieldByName("NRAUTGRUPOP").setAsString("000");
  ds.fieldByName("CDSETOR").clear();
}

// A refused or failed save returns the row to what it was before the edit.
void TabGrupoOperador::gravaTipo(ClientDataSet& ds) {
  try {
    // False means that nothing was pending, so there is nothing to merge. After a refusal the
    // merge is skipped, which leaves the change in the log for the catch to undo.
    if (enviaAlteracoes(*f.netParamPla, ds, "SetAutGrupOp")) ds.mergeChangeLog();
  } catch (...) {
    ds.cancelUpdates();
    // Passed on so that confirmar stops as well, instead of going on to post the next set.
    throw;
  }
}

// The handlers from here down to the cancels have equal bodies because the sender alone tells
// which kind is being saved.
void TabGrupoOperador::cdsAltRecLocBeforePost(ClientDataSet& sender) { antesDeGravarTipo(sender); }
void TabGrupoOperador::cdsAutGrupOpBeforePost(ClientDataSet& sender) { antesDeGravarTipo(sender); }
void TabGrupoOperador::cdsAutRecCusBeforePost(ClientDataSet& sender) { antesDeGravarTipo(sender); }
void TabGrupoOperador::cdsAltLibCardBeforePost(ClientDataSet& sender) { antesDeGravarTipo(sender); }
void TabGrupoOperador::cdsCustoPadraoBeforePost(ClientDataSet& sender) { antesDeGravarTipo(sender); }
void TabGrupoOperador::cdsCardDescentrBeforePost(ClientDataSet& sender) { antesDeGravarTipo(sender); }
void TabGrupoOperador::cdsSubsPratoBeforePost(ClientDataSet& sender) { antesDeGravarTipo(sender); }
void TabGrupoOperador::cdsAltRecLocAfterPost(ClientDataSet& sender) { gravaTipo(sender); }
void TabGrupoOperador::cdsAutGrupOpAfterPost(ClientDataSet& sender) { gravaTipo(sender); }
void TabGrupoOperador::cdsAutRecCusAfterPost(ClientDataSet& sender) { gravaTipo(sender); }
void TabGrupoOperador::cdsAltLibCardAfterPost(ClientDataSet& sender) { gravaTipo(sender); }
void TabGrupoOperador::cdsCustoPadraoAfterPost(ClientDataSet& sender) { gravaTipo(sender); }
void TabGrupoOperador::cdsCardDescentrAfterPost(ClientDataSet& sender) { gravaTipo(sender); }
void TabGrupoOperador::cdsSubsPratoAfterPost(ClientDataSet& sender) { gravaTipo(sender); }
// Dropping the log as well keeps an earlier change that was never accepted from travelling with
// the next save.
void TabGrupoOperador::cdsAltRecLocAfterCancel(ClientDataSet& sender) { sender.cancelUpdates(); }
void TabGrupoOperador::cdsAutGrupOpAfterCancel(ClientDataSet& sender) { sender.cancelUpdates(); }
void TabGrupoOperador::cdsAutRecCusAfterCancel(ClientDataSet& sender) { sender.cancelUpdates(); }
void TabGrupoOperador::cdsAltLibCardAfterCancel(ClientDataSet& sender) { sender.cancelUpdates(); }
void TabGrupoOperador::cdsCustoPadraoAfterCancel(ClientDataSet& sender) { sender.cancelUpdates(); }

// --- the menu-change permissions

// Character i of IDPERMCARD is "1" when operation i is permitted; while the
// row is edited the marks are the user's.
void TabGrupoOperador::cdsAutAlterCardAfterScroll() {
  const ClientDataSet& ds = *f.cdsAutAlterCard;
  CheckListBox& lista = *f.clbAutAlter;
  const std::string marcas = ds.active() ? ds.fieldByName("IDPERMCARD").asString() : std::string();
  // A closed data set and a row without marks both clear the list. This comes before the test for
  // an edit, so a row just inserted starts with no operation ticked.
  if (Consiste::EmptyString(marcas)) {
    for (int i = 0; i < lista.count(); ++i) lista.setChecked(i, false);
    return;
  }
  if (editando(ds)) return;
  // With marks "101" and five operations, items 0 and 2 are ticked; items 3 and 4 lie past the end
  // of the string and count as not permitted.
  for (int i = 0; i < lista.count(); ++i)
    lista.setChecked(i, static_cast<std::size_t>(i) < marcas.size() && marcas[static_cast<std::size_t>(i)] == '1');
}

void TabGrupoOperador::clbAutAlterClickCheck(Control&) {
  ClientDataSet& ds = *f.cdsAutAlterCard;
  // A click while browsing opens the edit itself, since the field can be written only in an edited
  // row. The new tick survives because the scroll handler leaves the list alone during an edit.
  if (!editando(ds)) ds.edit();
  std::string marcas;
  // The string is rebuilt in full from the list, so its length is the number of items: three items
  // with the first and last ticked give "101".
  for (int i = 0; i < f.clbAutAlter->count(); ++i) marcas += f.clbAutAlter->checked(i) ? '1' : '0';
  ds.fieldByName("IDPERMCARD").setAsString(marcas);
}

void TabGrupoOperador::Vd_CdGrupOper(bool final) {
  ClientDataSet& ds = *f.cdsAutAlterCard;
  // The group of a stored row cannot change, so only a row being inserted is checked.
  if (ds.state() != DataSetState::Insert) return;
  Field& codigo = ds.fieldByName("CDGRUPOPER");
  // The checks of the group run inside focaSeFalhar, which is given the column to return to when
  // one raises. The check of the operations stands outside it, because its focus belongs in the
  // list.
  focaSeFalhar(*f.dbgAltCard, "CDGRUPOPER", [&] {
    if (Consiste::EmptyString(codigo.asString())) {
      if (final) Consiste::MensErro(f.msgPadrao->msg("GRUP_DEVE_SER"));
      return;
    }
    // Adjusted before the lookup and the search for duplicates, so that both compare the code in
    // the form in which it is stored.
    codigo.setAsString(Consiste::Ajusta(codigo.asString(), 2));
    const auto nome = data::buscaNomeGrupo(*f.qryGrupOperServ, codigo.asString(), true);
    if (!nome) Consiste::MensErro(f.msgPadrao->msg("GRUP_N_CAD"));
    ds.fieldByName("DSGRUPOPER").setAsString(*nome);
    // The search uses the copy of the loaded rows, because the grid's own set already holds the
    // row being inserted. The name filled in above is cleared again, as the group is not accepted.
    if (f.cdsVdCdGrupOper->active() && f.cdsVdCdGrupOper->locate("CDGRUPOPER", Variant(codigo.asString()))) {
      ds.fieldByName("DSGRUPOPER").clear();
      Consiste::MensErro(f.msgPadrao->msg("GRUP_JA_INCLU"));
    }
  });
  // Blank marks and "000" both lack a "1" and are refused. The test waits for the post, since the
  // user picks the group before ticking operations.
  if (final && ds.fieldByName("IDPERMCARD").asString().find('1') == std::string::npos) {
    // The user's next step is the list of operations.
    if (f.clbAutAlter->canFocus()) f.clbAutAlter->setFocus();
    Consiste::MensErro(f.msgPadrao->msg("TIPO_DEVE_SER"));
  }
}

void TabGrupoOperador::cdsAutAlterCardBeforePost(ClientDataSet&) {
  // The check moves the focus within this tab, so it runs only while the tab is shown.
  if (f.naAba(f.tshGrupoOperador)) Vd_CdGrupOper(true);
}

// A refused save keeps the posted row with its change pending.
void TabGrupoOperador::gravaPermissoes() {
  if (enviaAlteracoes(*f.netParamPla, *f.cdsAutAlterCard, "SetAutAlterCard")) f.cdsAutAlterCard->mergeChangeLog();
  // The reload also renews the copy used to find duplicates, so a group just added is known to the
  // next check. A save that raises never gets here, which keeps its pending row from being
  // overwritten.
  Atualiza_GrupoOper();
}

void TabGrupoOperador::cdsAutAlterCardAfterPost(ClientDataSet&) { gravaPermissoes(); }

void TabGrupoOperador::cdsAutAlterCardAfterDelete(ClientDataSet& sender) {
  gravaPermissoes();
  // The save above may have reloaded the list, so its state and rows are looked at only now. An
  // empty list gets its own commands; otherwise the marks are drawn for the row that has become
  // current.
  if (sender.state() != DataSetState::Browse) return;
  if (sender.isEmpty())
    f.Habilita_Vazio();
  else
    cdsAutAlterCardAfterScroll();
}

void TabGrupoOperador::cdsAutAlterCardAfterCancel(ClientDataSet& sender) {
  // This also discards a row that an earlier refused save had left pending.
  sender.cancelUpdates();
  if (sender.state() != DataSetState::Browse) return;
  if (sender.isEmpty())
    f.Habilita_Vazio();
  else
    f.Atualiza_DataSources();
}

// The group of a stored row cannot change, so its search button shows only
// while a row is inserted; while the list edits the single-group boxes
// are closed.
void TabGrupoOperador::dtsAutAlterCardStateChange(DataSource& sender) {
  // A negative index means that the grid has no such column, and the button is then skipped.
  const int coluna = f.dbgAltCard->columnOf("CDGRUPOPER");
  if (coluna >= 0)
    f.dbgAltCard->column(coluna).setButtonStyle(sender.state() == DataSetState::Insert ? ColumnButtonStyle::Ellipsis
                                                                                       : ColumnButtonStyle::None);
  const bool livre = !editando(*f.cdsAutAlterCard);
  const std::pair<TBtnPesquisa*, DBEdit*> caixas[] = {{f.btpGrupOperServ, f.dbeCdGrupOperServ},
                                                      {f.btpGrupOperExtr, f.dbeCdGrupOperExtr},
                                                      {f.btpCdGrupOperRepa, f.dbeCdGrupOperRepa},
                                                      {f.btpAltRecLoc, f.dbeAltRecLoc},
                                                      {f.btpGrOpRefCus, f.dbeGrOpRefCus},
                                                      {f.btpGrOpRecCus, f.dbeGrOpRecCus},
                                                      {f.btnLibCard, f.dbeAltLibCard},
                                                      {f.btnCustoPadrao, f.dbeCustoPadrao},
                                                      {f.btpCardDescentr, f.dbeCardDescentr},
                                                      {f.btpSubsPrato, f.dbeSubsPrato}};
  for (auto [botao, codigo] : caixas) {
    botao->setEnabled(livre);
    // The edit follows what the button reports after the call rather than livre, so the two cannot
    // disagree.
    codigo->setEnabled(botao->enabled());
  }
  // The commands depend on the current data set, which need not be the sender. All five switches
  // go on or off together, and a closed data set counts as browsing.
  const DataSetState atual = f.dtsPadrao->state();
  const bool navegando = atual != DataSetState::Edit && atual != DataSetState::Insert;
  f.Habilita(navegando, navegando, navegando, navegando, navegando);
}

void TabGrupoOperador::dtsAltLibCardStateChange(DataSource&) {
  // The same lock as in mudouEstado, tied here to the state of this one data set.
  const bool livre = !editando(*f.cdsAltLibCard);
  f.dbgAltCard->setEnabled(livre);
  f.clbAutAlter->setEnabled(livre);
}

void TabGrupoOperador::grbAltCardEnter(Control&) {
  // An edit open in one of the boxes stays current until it is confirmed or cancelled.
  if (f.dtsPadrao->state() != DataSetState::Browse) return;
  f.dtsPadrao->setDataSet(f.cdsAutAlterCard);
  if (f.cdsAutAlterCard->isEmpty()) f.Habilita_Vazio();
}

void TabGrupoOperador::dbgAltCardEditButtonClick(Control& sender) {
  auto* grid = dynamic_cast<DBGrid*>(&sender);
  // The search fills in a group, so it opens only from the group column of a row being inserted.
  if (!grid || campoAtual(*grid) != "CDGRUPOPER" || f.dtsAutAlterCard->state() != DataSetState::Insert) return;
  TADOIBQuery& q = *f.qryGrupOperServ;
  data::preparaTodosGrupos(q);
  q.open();
  // When the search returns false the new row keeps what it had.
  if (!Pesquisa::Pesquisar_Plus(f.dtsGrupOperServ, f.msgPadrao->msg("Grupo de Operador"), false, true)) return;
  ClientDataSet& ds = *f.cdsAutAlterCard;
  // The query stands on the row chosen in the search, and both data sets use the same field names,
  // so one loop copies code and name.
  for (const char* nome : {"CDGRUPOPER", "DSGRUPOPER"})
    ds.fieldByName(nome).setAsString(q.fieldByName(nome).asString());
}

// Only the permissions of a stored row can change, not its group.
void TabGrupoOperador::dbgAltCardKeyPress(Control&, char32_t& key) {
  if (!f.naAba(f.tshGrupoOperador)) return;
  const ClientDataSet* atual = f.dataSetPadrao();
  // With an empty list the key is swallowed, so that typing alone does not start a row; new rows
  // come from incluir.
  if (atual && atual->isEmpty()) {
    key = chars::none;
    return;
  }
  // Tab and Enter still pass, so the user can leave the column, while characters typed over a
  // stored group are dropped.
  if (campoAtual(*f.dbgAltCard) == "CDGRUPOPER" && f.cdsAutAlterCard->state() != DataSetState::Insert) {
    const bool passa = key == chars::tab || key == chars::enter || (key >= 37 && key <= 40);
    if (!passa) key = chars::none;
  }
}

// Leaving the column or the grid reports an unknown or repeated group at once, while a blank one
// is let through so that the user can move away; the post refuses it later.
void TabGrupoOperador::dbgAltCardColExit(Control&) { Vd_CdGrupOper(false); }
void TabGrupoOperador::dbgAltCardExit(Control&) { Vd_CdGrupOper(false); }

}  // namespace pp
