/*
 * Keeps the planning options of a branch, which live in several data sets with separate ways of
 * saving. Entering the tab binds the branch record to dtsPadrao and the nutrient boxes. confirmar
 * posts the consumption, withdrawal and diners data sets; the afterPost handlers of the first two
 * pass their changes on to gravaDelta, which calls the server. cancelar undoes those data sets and
 * the current one. Much of the flow runs from the events hooked in ligaEventos, so an edit, post
 * or cancel here has effects beyond the data set it is called on.
 */
#include "branch/planejamento.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "branch/el_cardapio.h"
#include "branch/registro_filial.h"
#include "core/errors.h"
#include "core/packet.h"
#include "core/variant.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "forms/combobox.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/grid/dbgrid.h"
#include "forms/label.h"
#include "forms/pagecontrol.h"
#include "forms/panels.h"
#include "forms/services.h"
#include "host/consiste.h"
#include "host/messages.h"
#include "host/net_connection.h"
#include "shell/Cli_pla01900.h"
#include "shell/server_results.h"

namespace pp {

TabPlanejamento::TabPlanejamento(TfrmParamPla& form)
    : AbaParamPla(form, *form.tshPlanejamento, form.mnuPlaneja),
      consumo_(form, *form.dbgConsumo, *form.cdsConsumo, *form.cdsAuxConsumo, "IDCONSSERVCA", 1) {
  ligaEventos();
}

// The handlers go before the form's components are destroyed.
TabPlanejamento::~TabPlanejamento() {
  f.dckVerifCustCalc->onClick = nullptr;
  f.cdsUtilRetiMere->beforePost = nullptr;
}

// --- the shell's rows for this tab

namespace {
std::string apara(const std::string& s) {
  // Blanks and tabs go from both ends: "  07 " gives b = 2 and a length of 3 - 2 + 1 = 2, so "07".
  // A text of blanks alone gives an empty string.
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}
}  // namespace

void TabPlanejamento::entrar() { tshPlanejamentoEnter(); }
void TabPlanejamento::aoEntrarPagina() { tshPlanejamentoEnter(); }

void TabPlanejamento::filialCarregada() {
  const ClientDataSet& registro = *f.cdsParamPlaneja;
  // A branch without a row passes an empty code, which selects nothing; the box is cleared when
  // the server lists no type.
  if (!LoadTipoReti(registro.isEmpty() ? std::string() : registro.fieldByName("CDTPRETIPADR").asString()))
    f.cbbTpRetiPadr->clearItems();
}

void TabPlanejamento::aoMudarPagina() {
  // With the focus in the branch code box nothing is reloaded or cancelled, and the tab's entry
  // below is not run either.
  if (f.medCdFilial->focused()) return;
  f.carregaFilial();
  f.mostraNutrientesFilial();
  if (!f.cdsParamPlaneja->isEmpty()) {
    f.coloreAmostras();
    // The pending edit has to end here: tshPlanejamentoEnter returns early while the current data
    // set is editing.
    if (ClientDataSet* ds = f.dataSetPadrao(); ds && ds->editing()) ds->cancel();
    if (!f.medCdFilial->enabled()) {
      if (f.dbeCdNutriente1->canFocus()) f.dbeCdNutriente1->setFocus();
      // The box is disabled, so its exit handler is called directly instead of waiting for a focus
      // change.
      f.medCdFilialExit(*f.medCdFilial);
    }
  }
  tshPlanejamentoEnter();
}

// Posting is also what saves: cdsAuxConsumoAfterPost and cdsUtilRetiMereAfterPost start the server
// calls. Data sets that are not being edited are skipped.
bool TabPlanejamento::confirmar() {
  for (ClientDataSet* ds : {f.cdsAuxConsumo, f.cdsUtilRetiMere, f.cdsIdComCusPerc})
    if (ds->editing()) ds->post();
  return true;
}

// Has three outcomes. With the consumption list in edit it undoes the changes and returns true.
// With another data set in edit it asks first and leaves through Abort whichever the answer, so
// the caller gets no result. It returns false only when none of the data sets tested is in edit.
bool TabPlanejamento::cancelar() {
  ClientDataSet* atual = f.dataSetPadrao();
  // Taken before anything is cancelled. The later tests ask editing() again, because an earlier
  // cancel may already have ended that edit.
  const bool atualEditando = atual && atual->editing();
  if (f.cdsAuxConsumo->editing()) {
    f.confirmaCancelamento();
    for (ClientDataSet* ds : {f.cdsConsumo, f.cdsAuxConsumo}) {
      // cancel() drops only the row being edited; cancelUpdates() then drops the changes already
      // posted to the local log.
      if (ds->editing()) ds->cancel();
      if (ds->active()) ds->cancelUpdates();
    }
    if (atualEditando || f.cdsUtilRetiMere->editing()) {
      if (f.cdsUtilRetiMere->editing()) f.cdsUtilRetiMere->cancel();
      if (f.cdsUtilRetiMere->active()) f.cdsUtilRetiMere->cancelUpdates();
      if (atual && atual->editing()) atual->cancel();
    }
    if (f.cdsIdComCusPerc->editing()) f.aba<TabElCardapio>().desfazComensais();
    restauraTipoCusto();
    return true;
  }
  if (atualEditando || f.cdsUtilRetiMere->editing() || f.cdsIdComCusPerc->editing()) {
    if (f.msgMensagensPadroes->showMsg("Canc", DialogType::Confirmation, DialogButton::Yes | DialogButton::No) !=
        ModalResult::Yes) {
      // A refusal puts the screen back into its edit state before Abort ends the command, with the
      // typed data untouched.
      f.sbtAlterarClick(*f.sbtAlterar);
      throw Abort();
    }
    if (f.cdsUtilRetiMere->editing()) f.cdsUtilRetiMere->cancel();
    if (f.cdsUtilRetiMere->active()) f.cdsUtilRetiMere->cancelUpdates();
    f.aba<TabElCardapio>().desfazComensais();
    if (atual && atual->editing()) atual->cancel();
    restauraTipoCusto();
    throw Abort();
  }
  return false;
}

void TabPlanejamento::atualizaMarcas() {
  if (!f.cdsParamPlaneja->active() || f.cdsParamPlaneja->isEmpty()) return;
  const std::pair<CheckBox*, const char*> marcas[] = {
      {f.dckZeroCusto, "IDBLPRCUSZER"},    {f.dckBloqCar, "IDCARDIAUTIL"},        {f.dckCusPadCar, "IDCUSPADCAR"},
      {f.dckRestrCard, "IDRESTRCARD"},     {f.dckRestrAprov, "IDRESTRAPROVCARD"}, {f.dckCompCust, "IDACOMPCUSTO"},
      {f.dckGrupPratCard, "IDCONSGRPRAT"}, {f.dckSomaComest, "IDSOMACOMEST"},     {f.dckCopiaServ, "IDSERVINCFILAGR"},
      {f.dckIdCarDifReti, "IDCARDIFRETI"},
  };
  // Only "S" checks a box; "N", an empty value or any other text leaves it unchecked.
  for (const auto& [box, field] : marcas) box->setChecked(f.cdsParamPlaneja->fieldByName(field).asString() == "S");
}

void TabPlanejamento::tshPlanejamentoEnter() {
  f.Atualiza_DataSources();
  // An edit in progress keeps its own data set on dtsPadrao; replacing it here would detach the
  // controls from the row being edited.
  if (!f.naFilial() || (f.dataSetPadrao() && f.dataSetPadrao()->editing())) return;
  f.dtsPadrao->setDataSet(f.cdsParamPlaneja);
  for (DBEdit* e : {f.dbeCdNutriente1, f.dbeCdNutriente2, f.dbeCdNutriente3, f.dbeCdNutriente4})
    e->setDataSource(f.dtsPadrao);
  // The order matters: after setDataSet the state is that of the branch record, so Inactive means
  // that the record itself is closed.
  if (f.dtsPadrao->state() == DataSetState::Inactive) f.carregaFilial();
  f.Habilita(kAlterarVerificar);
}

bool TabPlanejamento::LoadTipoReti(const std::string& code) {
  carregaPacote(*f.cdsTipoReti, f.netParamPla->appServer().call("getTipoReti", {Variant(0)}));
  f.slTipoReti.clear();
  std::vector<std::string> nomes;
  for (f.cdsTipoReti->first(); !f.cdsTipoReti->eof(); f.cdsTipoReti->next()) {
    // Codes and names are added in the same pass, so a position in slTipoReti is also the position
    // in the box. mostraTipoReti depends on this match. The code is trimmed because it is compared
    // there as exact text.
    f.slTipoReti.push_back(apara(f.cdsTipoReti->fieldByName("CDTIPORETI").asString()));
    nomes.push_back(apara(f.cdsTipoReti->fieldByName("NMTIPORETI").asString()));
  }
  f.cbbTpRetiPadr->setItems(std::move(nomes));
  mostraTipoReti(code);
  return !f.slTipoReti.empty();
}

// The box keeps no earlier choice: a code that is empty or no longer listed
// selects nothing, so the next post clears it.
void TabPlanejamento::mostraTipoReti(const std::string& code) {
  const auto it = std::find(f.slTipoReti.begin(), f.slTipoReti.end(), code);
  // With the codes 01, 02 and 05 listed, "05" gives index 2, while "09" or an empty code gives -1.
  f.cbbTpRetiPadr->setItemIndex(code.empty() || it == f.slTipoReti.end() ? -1 : int(it - f.slTipoReti.begin()));
  f.stTipoReti = code;
}

void TabPlanejamento::restauraTipoCusto() {
  // Without the check box, or without loaded cost types, there is nothing to restore and the
  // selection stays as it is.
  if (!f.dckVerifCustCalc->checked() || !f.cdsTipoCusto->active() || f.cdsTipoCusto->isEmpty()) return;
  f.registroFilial->selecionaTipoCustoCmp();
}

// --- the tab's own handlers

void TabPlanejamento::ligaEventos() {
  f.tshPlanejamento->onExit = [this](Control& c) { tshPlanejamentoExit(c); };
  // Both boxes share one handler, which tells them apart by the address of the sender.
  f.cbbComensais->onChange = f.cbbTipoCustoCmp->onChange = [this](Control& c) { cbbComensaisChange(c); };
  f.dckVerifCustCalc->onClick = [this](Control& c) { dckVerifCustCalcClick(c); };
  f.grbRequisicoes->onEnter = [this](Control& c) { grbRequisicoesEnter(c); };
  f.cbbTpRetiPadr->onChange = [this](Control& c) { cbbTpRetiPadrChange(c); };
  f.edtServReti->onChange = [this](Control& c) { edtServRetiChange(c); };
  DBGrid& g = *f.dbgConsumo;
  g.onDblClick = [this](Control& c) { dbgConsumoDblClick(c); };
  g.onTitleClick = [this](Column& c) { dbgConsumoTitleClick(c); };
  g.onEnter = [this](Control& c) { dbgConsumoEnter(c); };
  g.onColEnter = [this](Control& c) { dbgConsumoColEnter(c); };
  g.onColExit = [this](Control& c) { dbgConsumoColExit(c); };
  g.onDrawColumnCell = [this](DBGrid& s, const Rect& r, int d, Column& c, GridDrawState st) {
    dbgConsumoDrawColumnCell(s, r, d, c, st);
  };
  g.onKeyDown = [this](Control& c, Key& k, ShiftState s) { dbgConsumoKeyDown(c, k, s); };
  f.cdsConsumo->afterEdit = [this](ClientDataSet& ds) { cdsConsumoAfterEdit(ds); };
  f.cdsAuxConsumo->beforeInsert =
      f.cdsAuxConsumo->beforeEdit = [this](ClientDataSet& ds) { cdsAuxConsumoBeforeInsert(ds); };
  f.cdsAuxConsumo->afterPost = [this](ClientDataSet& ds) { cdsAuxConsumoAfterPost(ds); };
  f.cdsAuxConsumo->afterCancel = [this](ClientDataSet& ds) { cdsAuxConsumoAfterCancel(ds); };
  f.dckUtilRetiMereBaseInve->onClick = [this](Control& c) { dckUtilRetiMereBaseInveClick(c); };
  f.dckProdRetiMereBaseInve->onClick = [this](Control& c) { dckProdRetiMereBaseInveClick(c); };
  f.cdsUtilRetiMere->beforePost = [this](ClientDataSet& ds) { cdsUtilRetiMereBeforePost(ds); };
  f.cdsUtilRetiMere->afterPost = [this](ClientDataSet& ds) { cdsUtilRetiMereAfterPost(ds); };
  f.cdsUtilRetiMere->afterCancel = [this](ClientDataSet& ds) { cdsUtilRetiMereAfterCancel(ds); };
  f.dtsUtilRetiMere->onStateChange = [this](DataSource& s) { dtsUtilRetiMereStateChange(s); };
}

namespace {
// A save answered with a text: empty means saved, anything else is the reason.
void gravaDelta(TfrmParamPla& f, const char* method, ClientDataSet& ds) {
  // Only the pending changes travel, not the whole data set. The log is left as it is, so the
  // caller must merge or drop it afterwards, as cdsUtilRetiMereAfterPost does.
  const Variant result = f.netParamPla->appServer().call(method, {Variant(std::make_shared<DataPacket>(ds.delta()))});
  Consiste::CheckResultServ(result, true, 0);
  const std::string text = result.toString();
  if (!text.empty()) throw Error(text);
}
}  // namespace

// Leaving the tab while browsing, the nutrient codes show the branch record
// through its own source again.
void TabPlanejamento::tshPlanejamentoExit(Control&) {
  if (f.dtsPadrao->state() != DataSetState::Browse) return;
  for (DBEdit* e : {f.dbeCdNutriente1, f.dbeCdNutriente2, f.dbeCdNutriente3, f.dbeCdNutriente4})
    e->setDataSource(f.dtsParamPlaneja);
}

// The diners basis and the cost type are saved with the diners setting.
// The purchase-needs cost type is a field of the branch record, written by
// the record's post: the record is edited too, or the choice would be lost.
void TabPlanejamento::cbbComensaisChange(Control& sender) {
  ClientDataSet& registro = *f.cdsParamPlaneja;
  if (&sender == f.cbbTipoCustoCmp && registro.active() && !registro.editing()) {
    // dtsPadrao is pointed at the record before edit(), so that the controls bound to it follow
    // the change of state.
    f.dtsPadrao->setDataSet(&registro);
    registro.edit();
  }
  if (f.cdsIdComCusPerc->active() && !f.cdsIdComCusPerc->editing()) f.cdsIdComCusPerc->edit();
}

void TabPlanejamento::dckVerifCustCalcClick(Control&) {
  const bool on = f.dckVerifCustCalc->checked();
  for (Control* c :
       std::initializer_list<Control*>{f.lblTipoCustoCmp, f.cbbTipoCustoCmp, f.lblIndiceCust, f.dbeIndiceCust})
    c->setEnabled(on);
}

void TabPlanejamento::grbRequisicoesEnter(Control&) {
  // A closed record has no code to select. With an open one, entering the group fetches the list
  // from the server again and selects the stored code.
  if (!f.cdsParamPlaneja->active()) return;
  LoadTipoReti(f.cdsParamPlaneja->fieldByName("CDTPRETIPADR").asString());
}

void TabPlanejamento::cbbTpRetiPadrChange(Control&) {
  // Only a change made with the focus in the box opens an edit; a selection set by mostraTipoReti
  // while the focus is elsewhere leaves the record browsing.
  if (f.activeControl() == f.cbbTpRetiPadr && f.cdsParamPlaneja->state() == DataSetState::Browse)
    f.cdsParamPlaneja->edit();
}

void TabPlanejamento::edtServRetiChange(Control&) {
  // The second test ends the chain should setText raise onChange again, since the text is empty by
  // then.
  if (f.dbeServReti->text().empty() && !f.edtServReti->text().empty()) f.edtServReti->setText("");
}

// --- consumption list: the services whose fixed and per-capita consumption is verified

void TabPlanejamento::dbgConsumoDblClick(Control&) { consumo_.inverte(); }

void TabPlanejamento::dbgConsumoTitleClick(Column& column) {
  if (column.fieldName() == "IDCONSSERVCA") consumo_.marcaTodas();
}

void TabPlanejamento::dbgConsumoEnter(Control&) { consumo_.ajustaEdicao(); }
void TabPlanejamento::dbgConsumoColEnter(Control&) { consumo_.ajustaEdicao(); }
void TabPlanejamento::dbgConsumoColExit(Control&) { consumo_.saiColuna(); }

void TabPlanejamento::dbgConsumoDrawColumnCell(DBGrid& sender, const Rect& rect, int, Column& column,
                                               GridDrawState state) {
  // Other columns, and a list without rows, take the default drawing; the flag is read only when
  // there is a row.
  if (column.fieldName() != "IDCONSSERVCA" || !f.cdsConsumo->active() || f.cdsConsumo->isEmpty()) {
    sender.defaultDrawColumnCell(rect, 0, column, state);
    return;
  }
  const Field& flag = f.cdsConsumo->fieldByName("IDCONSSERVCA");
  // Null and "N" draw the unchecked image and other values the checked one, whereas atualizaMarcas
  // requires "S".
  const bool marcado = !(flag.isNull() || flag.asString() == "N");
  desenhaMarca(sender, rect, marcado ? *f.imgCheck : *f.imgUncheck, -1);
}

// Insert and Ctrl+Delete never reach the list.
void TabPlanejamento::dbgConsumoKeyDown(Control&, Key& key, ShiftState shift) {
  // The list gets the key first; when it reports the key as handled, the blocking below is
  // skipped.
  if (consumo_.teclaMarca(key, shift.none(), shift.ctrlOnly())) return;
  if (key == keys::insert || (key == keys::del && shift.ctrl)) key = keys::none;
}

void TabPlanejamento::cdsConsumoAfterEdit(ClientDataSet&) { consumo_.marcaAlteracao(); }

void TabPlanejamento::cdsAuxConsumoBeforeInsert(ClientDataSet&) {
  // While boMarcaTodos is set, the screen state is left alone. cdsAuxConsumoAfterCancel makes the
  // same test, which keeps the two switches paired.
  if (!f.boMarcaTodos) consumo_.entraEdicao();
}

void TabPlanejamento::cdsAuxConsumoAfterPost(ClientDataSet&) {
  // The post happens on cdsAuxConsumo, but the changes sent are those of cdsConsumo. The save is
  // passed as a callback, so gravaLista decides when it runs.
  consumo_.gravaLista([this] { gravaDelta(f, "SetConsumo", *f.cdsConsumo); });
}

void TabPlanejamento::cdsAuxConsumoAfterCancel(ClientDataSet&) {
  if (!f.boMarcaTodos) consumo_.voltaNavegacao();
}

// --- school-meal withdrawal based on the inventory (host modules 56 and 76)

void TabPlanejamento::dckUtilRetiMereBaseInveClick(Control&) {
  CheckBox& util = *f.dckUtilRetiMereBaseInve;
  CheckBox& prod = *f.dckProdRetiMereBaseInve;
  // Outside an edit a change of the box is only the display following the data, so the dependent
  // box and the branch record stay untouched.
  if (f.dtsUtilRetiMere->state() != DataSetState::Edit || !util.enabled()) return;
  if (util.checked()) {
    prod.setEnabled(true);
    return;
  }
  prod.setEnabled(false);
  prod.setChecked(false);
  ClientDataSet& registro = *f.cdsParamPlaneja;
  // The box shows the record's flag: unchecking it is a change of the
  // branch record, which the record's own rules write.
  if (registro.active() && !registro.isEmpty() && registro.fieldByName("IDPRINVENRETI").asString() == "S" &&
      !registro.editing()) {
    // If the branch record cannot enter edit, the withdrawal edit is undone too, so the two do not
    // end up half changed; the error then goes on to the caller.
    try {
      registro.edit();
    } catch (...) {
      f.cdsUtilRetiMere->cancel();
      f.cdsUtilRetiMere->cancelUpdates();
      throw;
    }
    // The record's rules are run directly, without a post, so the record is not posted by this
    // handler.
    if (registro.beforePost) registro.beforePost(registro);
    // Set again because edit() and the beforePost rules may run handlers that touch this box.
    prod.setChecked(false);
    prod.setEnabled(false);
  }
  prod.setEnabled(false);
  prod.setChecked(false);
}

void TabPlanejamento::dckProdRetiMereBaseInveClick(Control&) {
  const ClientDataSet& central = *f.cdsCentRetiMere;
  const bool centralNao =
      central.active() && !central.isEmpty() && central.fieldByName("IDUTRETBASEINVE").asString() == "N";
  // The box closes only when the central row is loaded and says "N" and both boxes are off. A
  // closed or empty central data set leaves it as it is.
  if (centralNao && !f.dckUtilRetiMereBaseInve->checked() && !f.dckProdRetiMereBaseInve->checked())
    f.dckProdRetiMereBaseInve->setEnabled(false);
}

void TabPlanejamento::cdsUtilRetiMereBeforePost(ClientDataSet& ds) {
  // The choice is copied from the check box at this point, so a click alone does not write the
  // field.
  ds.fieldByName("IDUTRETBASEINVE").setAsString(f.dckUtilRetiMereBaseInve->checked() ? "S" : "N");
}

void TabPlanejamento::cdsUtilRetiMereAfterPost(ClientDataSet& ds) {
  // A post that changed nothing has no log to send, and the server is not called.
  if (ds.changeCount() < 1) return;
  try {
    gravaDelta(f, "SetUtilRetiMere", ds);
  } catch (...) {
    // A failed save drops the local changes; kept in the log, they would be sent again with the
    // next post.
    ds.cancelUpdates();
    throw;
  }
  // Merged only after the server accepted the changes, so the next delta starts empty.
  ds.mergeChangeLog();
}

void TabPlanejamento::cdsUtilRetiMereAfterCancel(ClientDataSet&) {
  // Brings the dependent box back in line, since clicks during the cancelled edit may have opened
  // or closed it.
  f.dckProdRetiMereBaseInve->setEnabled(f.dckUtilRetiMereBaseInve->checked());
}

void TabPlanejamento::dtsUtilRetiMereStateChange(DataSource& sender) {
  // mudou must stay first: it records the state even when this tab is not the active one, and
  // behind ativa() those changes would be missed. Browse to Edit passes, while Edit to Inactive or
  // Inactive to Browse stops here.
  if (!retiMere_.mudou(sender.state()) || !ativa()) return;
  const DataSetState s = sender.state();
  if (s == DataSetState::Edit || s == DataSetState::Insert) {
    f.somenteGravacao();
  } else {
    // Back from an edit, the browsing commands open again and saving is closed.
    f.Habilita(kAlterarVerificar);
    f.habilitaGravacao(false);
  }
  f.Habilita_Pagina(sender);
}

}  // namespace pp
