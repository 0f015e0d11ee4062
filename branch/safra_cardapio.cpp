/*
 * Drives the tab that holds a branch's planning colours, approval boxes, menu cost limits and the
 * list of services whose menus need a release. The data lives in three places: the branch's
 * parameter record, the limits record, and a release list edited through an auxiliary data set and
 * the liberacao_ helper. The parameter record must exist before limits are stored, so criaRegistro
 * runs whenever the page, the tab or the branch is entered. Confirming sends changed limits to the
 * server and posts the auxiliary list, whose afterPost handler saves the releases. Check boxes can
 * be set by code as well as by the user, so their handlers must tell the two apart.
 */
#include "branch/safra_cardapio.h"

#include <memory>

#include "core/errors.h"
#include "core/packet.h"
#include "core/variant.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "forms/colordialog.h"
#include "forms/combobox.h"
#include "forms/db/db_controls.h"
#include "forms/grid/dbgrid.h"
#include "forms/panels.h"
#include "host/consiste.h"
#include "host/context.h"
#include "host/lib00500.h"
#include "host/messages.h"
#include "host/net_connection.h"
#include "shell/Cli_pla01900.h"
#include "shell/aguarde.h"

namespace pp {

// liberacao_ is built before ligaEventos runs, since the grid and list handlers hooked there call
// it.
TabSafra::TabSafra(TfrmParamPla& form)
    : AbaParamPla(form, *form.tshSafra, form.mnuSafCard),
      liberacao_(form, *form.dbgCardDescent, *form.cdsLibCard, *form.cdsAuxLibCard, "IDCARDDESCENTR", 2) {
  ligaEventos();
}

// --- the shell's rows for this tab

void TabSafra::entrar() { tshSafraEnter(); }
void TabSafra::aoEntrarPagina() { tshSafraEnter(); }

void TabSafra::aoMudarPagina() {
  // The order matters: criaRegistro can tell a missing record just from loaded data, and the
  // samples are coloured once a record is there to read.
  f.carregaFilial();
  criaRegistro();
  f.coloreAmostras();
  tshSafraEnter();
}

void TabSafra::aoMudarAba() {
  criaRegistro();
  // A data set in edit stays bound, so changing tabs does not detach the form's commands from an
  // unfinished edit.
  if (!(f.dataSetPadrao() && f.dataSetPadrao()->editing())) f.dtsPadrao->setDataSet(f.cdsParamPlaneja);
  f.carregaCardDesc();
  f.Habilita(kAlterarVerificar);
}

void TabSafra::aoEntrarFilial() {
  criaRegistro();
  f.carregaCardDesc();
  f.Habilita(kAlterarVerificar);
}

// A branch without a parameter record gets an empty one, saved at once
// (its samples then show the colours it was stored with), and is loaded
// again: the menu cost limits are columns of that record, which must be
// stored before them.
void TabSafra::criaRegistro() {
  ClientDataSet& registro = *f.cdsParamPlaneja;
  // A closed data set says nothing about whether the branch has a record, so just an open and
  // empty one leads to an insert.
  if (!registro.active() || !registro.isEmpty()) return;
  registro.insert();
  registro.fieldByName("CDFILIAL").setAsString(f.branchCode());
  registro.post();
  f.carregaFilial();
}

// Limits never edited are not sent; the block box is one of them.
bool TabSafra::confirmar() {
  ClientDataSet& limites = *f.cdsCustMaxMinCard;
  if (limites.active()) {
    // The box is compared with the stored value because clicking it does not edit the limits.
    // Checked against a stored "N" gives true, which opens the edit below so that beforePost can
    // write "S". An empty limits set is not compared.
    const bool bloqueioMudou =
        !limites.isEmpty() && f.chbBlqFechCard->checked() != (limites.fieldByName("IDBLQFECHCARD").asString() == "S");
    if (bloqueioMudou && limites.state() == DataSetState::Browse) limites.edit();
    // The post fires cdsCustMaxMinCardBeforePost, which fills in the cost type, blank percentages
    // and the block value, so the delta taken below already contains them.
    if (limites.editing()) {
      limites.fieldByName("CDFILIAL").setAsString(f.branchCode());
      limites.post();
    }
    if (limites.changeCount() > 0) {
      // Saved like the tab saves the limits: values the server refuses stay
      // shown as saved; a server that cannot be reached leaves them pending.
      Aguarde aguarde(&f, 1);
      const Variant delta(std::make_shared<DataPacket>(limites.delta()));
      const Variant result = f.netParamPla->appServer().call("SetCustMaxMinCard", {delta});
      limites.mergeChangeLog();
      Consiste::CheckResultServ(result, true, 0);
    }
  }
  // Posting this list also saves it: its afterPost handler sends the release list to the server.
  // This comes after the limits, so an exception there leaves the releases in edit.
  if (f.cdsAuxLibCard->editing()) f.cdsAuxLibCard->post();
  return true;
}

bool TabSafra::cancelar() {
  // A release edit is undone in both lists, since the marks are typed in the auxiliary one and the
  // changes sent are those of cdsLibCard. Any other edit goes through the form's general cancel.
  if (f.cdsAuxLibCard->editing()) {
    f.confirmaCancelamento();
    f.cdsAuxLibCard->cancel();
    f.cdsAuxLibCard->cancelUpdates();
    if (f.cdsLibCard->active()) f.cdsLibCard->cancelUpdates();
  } else {
    f.TfrmPadraoGrid::sbtCancelarClick(*f.sbtCancelar);
  }
  return true;
}

void TabSafra::verificar() {
  f.carregaCardDesc();
  f.Habilita(kAlterarVerificar);
  f.coloreAmostras();
}

void TabSafra::tshSafraEnter() {
  f.Atualiza_DataSources();
  f.entraRegistroFilial();
  // A closed or empty limits set counts as not blocked, so the box does not keep the previous
  // branch's mark.
  const bool bloqueio = f.cdsCustMaxMinCard->active() && !f.cdsCustMaxMinCard->isEmpty() &&
                        f.cdsCustMaxMinCard->fieldByName("IDBLQFECHCARD").asString() == "S";
  if (f.chbBlqFechCard->checked() != bloqueio) {
    // The flag is raised just when the box really changes, because the click that follows clears
    // it. Raised without a change, it would stay on and swallow the user's next click.
    f.boIgnoraCliqueBlqFech = true;
    f.chbBlqFechCard->setChecked(bloqueio);
  }
}

// --- the tab's own handlers

void TabSafra::ligaEventos() {
  f.pnlSafra->onClick = [this](Control& c) { pnlSafraClick(c); };
  f.pnlInicFinSafra->onClick = [this](Control& c) { pnlInicFinSafraClick(c); };
  f.pnlEntreSafra->onClick = [this](Control& c) { pnlEntreSafraClick(c); };
  f.pnlCorNAlte->onClick = [this](Control& c) { pnlCorNAlteClick(c); };
  f.pnlCorFeriado->onClick = [this](Control& c) { pnlCorFeriadoClick(c); };
  f.pnlCorCardEsp->onClick = [this](Control& c) { pnlCorCardEspClick(c); };
  f.pnlCorCardRev->onClick = [this](Control& c) { pnlCorCardRevClick(c); };
  f.cldPlanejamento->onClose = [this](ColorDialog& d) { cldPlanejamentoClose(d); };
  f.grbCorSafra->onClick = [this](Control& c) { grbCorSafraClick(c); };
  // Three group boxes share one handler, so a change to grbCorLinhaCarClick affects each of them.
  f.grbCorLinhaCar->onClick = f.grbCalcNecesCmp->onClick =
      f.grbRestrContrato->onClick = [this](Control& c) { grbCorLinhaCarClick(c); };
  f.chbMatPrima->onClick = [this](Control& c) { chbMatPrimaClick(c); };
  f.chbConsFixo->onClick = [this](Control& c) { chbConsFixoClick(c); };
  f.chbConsPerCa->onClick = [this](Control& c) { chbConsPerCaClick(c); };
  f.chbBlqFechCard->onClick = [this](Control& c) { chbBlqFechCardClick(c); };
  f.cbbTipoCustoCard->onChange = [this](Control& c) { cbbTipoCustoCardChange(c); };
  f.dbeCustCardMax->onKeyPress = [this](Control& c, char32_t& k) { dbeCustCardMaxKeyPress(c, k); };
  f.dbeCustCardMin->onKeyPress = [this](Control& c, char32_t& k) { dbeCustCardMinKeyPress(c, k); };
  ClientDataSet& limites = *f.cdsCustMaxMinCard;
  limites.afterOpen = [this](ClientDataSet& ds) { cdsCustMaxMinCardAfterOpen(ds); };
  limites.afterClose = [this](ClientDataSet& ds) { cdsCustMaxMinCardAfterClose(ds); };
  limites.beforePost = [this](ClientDataSet& ds) { cdsCustMaxMinCardBeforePost(ds); };
  f.dtsCustMaxMinCard->onStateChange = [this](DataSource& s) { dtsCustMaxMinCardStateChange(s); };
  DBGrid& g = *f.dbgCardDescent;
  g.onDblClick = [this](Control& c) { dbgCardDescentDblClick(c); };
  g.onTitleClick = [this](Column& c) { dbgCardDescentTitleClick(c); };
  g.onEnter = [this](Control& c) { dbgCardDescentEnter(c); };
  g.onColEnter = [this](Control& c) { dbgCardDescentColEnter(c); };
  g.onColExit = [this](Control& c) { dbgCardDescentColExit(c); };
  g.onDrawColumnCell = [this](DBGrid& s, const Rect& r, int d, Column& c, GridDrawState st) {
    dbgCardDescentDrawColumnCell(s, r, d, c, st);
  };
  g.onKeyDown = [this](Control& c, Key& k, ShiftState s) { dbgCardDescentKeyDown(c, k, s); };
  f.cdsLibCard->afterEdit = [this](ClientDataSet& ds) { cdsLibCardAfterEdit(ds); };
  // Insert and edit share one handler, so either way of changing the auxiliary list puts the
  // release controls into edit.
  f.cdsAuxLibCard->beforeInsert =
      f.cdsAuxLibCard->beforeEdit = [this](ClientDataSet& ds) { cdsAuxLibCardBeforeInsert(ds); };
  f.cdsAuxLibCard->afterPost = [this](ClientDataSet& ds) { cdsAuxLibCardAfterPost(ds); };
  f.cdsAuxLibCard->afterCancel = [this](ClientDataSet& ds) { cdsAuxLibCardAfterCancel(ds); };
}

// --- colours of the harvest and of the menu screens

// Cancelling the dialog still applies the RGB form of the panel's colour.
void TabSafra::escolheCor(Panel& panel, ClientDataSet* registro) {
  if (panel.canFocus()) panel.setFocus();
  // The colour is remembered as a number before the dialog opens. If the converted result is the
  // same number, the method returns and no record goes into edit.
  nrCorAnterior = static_cast<int>(panel.color());
  f.cldPlanejamento->setColor(panel.color());
  f.cldPlanejamento->execute();
  panel.setColor(colorToRgb(f.cldPlanejamento->color()));
  if (static_cast<int>(panel.color()) == nrCorAnterior) return;
  // Panels that pass no record edit whatever dtsPadrao is bound to, so their effect depends on the
  // current binding. The harvest and off-season panels name the parameter record and do not depend
  // on it.
  const DataSetState estado = registro ? registro->state() : f.dtsPadrao->state();
  ClientDataSet* alvo = registro ? registro : f.dtsPadrao->dataSet();
  // A closed record cannot be edited: the colour waits for the next edit.
  if (alvo && estado == DataSetState::Browse) alvo->edit();
}

void TabSafra::pnlSafraClick(Control&) { escolheCor(*f.pnlSafra, f.cdsParamPlaneja); }
void TabSafra::pnlEntreSafraClick(Control&) { escolheCor(*f.pnlEntreSafra, f.cdsParamPlaneja); }
void TabSafra::pnlInicFinSafraClick(Control&) { escolheCor(*f.pnlInicFinSafra, nullptr); }
void TabSafra::pnlCorNAlteClick(Control&) { escolheCor(*f.pnlCorNAlte, nullptr); }
void TabSafra::pnlCorFeriadoClick(Control&) { escolheCor(*f.pnlCorFeriado, nullptr); }
void TabSafra::pnlCorCardEspClick(Control&) { escolheCor(*f.pnlCorCardEsp, nullptr); }
void TabSafra::pnlCorCardRevClick(Control&) { escolheCor(*f.pnlCorCardRev, nullptr); }

// The harvest-signal grid shares the dialog: its colour cell stops editing.
void TabSafra::cldPlanejamentoClose(ColorDialog&) {
  DBGrid& sinais = *f.dbgSinalizadores;
  // The grid may have no selected column. An editor open on another column is left alone.
  const Column* c = sinais.selectedColumn();
  if (c && c->fieldName() == "NRCORSINSAFR") sinais.setEditorMode(false);
}

// Runs the exit handling of the branch code directly, as if the user had left that field.
void TabSafra::grbCorSafraClick(Control&) { f.medCdFilialExit(*f.medCdFilial); }
void TabSafra::grbCorLinhaCarClick(Control&) { f.medCdFilialExit(*f.medCdFilial); }

// --- approval and closing-block boxes (written into the records before their post)

namespace {
void editaRegistro(ClientDataSet& ds) {
  // A record already in edit is left as it is, so several boxes can be clicked within one edit.
  if (!ds.editing()) ds.edit();
}
}  // namespace

// Only the user's click edits: the record's own loads check these boxes too.
void TabSafra::chbMatPrimaClick(Control& sender) {
  // Focus tells a click from a load: when the record sets the box, the box is not the active
  // control and no edit starts.
  if (f.activeControl() == &sender) editaRegistro(*f.cdsParamPlaneja);
}
void TabSafra::chbConsFixoClick(Control& sender) {
  if (f.activeControl() == &sender) editaRegistro(*f.cdsParamPlaneja);
}
void TabSafra::chbConsPerCaClick(Control& sender) {
  if (f.activeControl() == &sender) editaRegistro(*f.cdsParamPlaneja);
}

void TabSafra::chbBlqFechCardClick(Control&) {
  // The flag is cleared before it is used, so it suppresses a single click, the one caused by
  // tshSafraEnter. A real click edits the parameter record, not the limits; confirmar later finds
  // the changed box by comparing it.
  const bool ignora = f.boIgnoraCliqueBlqFech;
  f.boIgnoraCliqueBlqFech = false;
  if (!ignora) editaRegistro(*f.cdsParamPlaneja);
}

void TabSafra::marcaBloqueio(bool checked) {
  CheckBox& box = *f.chbBlqFechCard;
  // The handler is taken off while the box is set, or opening the limits would look like a click
  // and put the parameter record into edit. It is put back on both the normal and the exception
  // path; otherwise the box would stop reacting for good.
  Control::Handler click = std::move(box.onClick);
  box.onClick = nullptr;
  try {
    box.setChecked(checked);
  } catch (...) {
    box.onClick = std::move(click);
    throw;
  }
  box.onClick = std::move(click);
}

// --- menu cost limits against the standard cost

void TabSafra::cbbTipoCustoCardChange(Control&) {
  // The focus test keeps selecionaTipoCustoCard, which also changes the selected item, from
  // starting an edit.
  if (f.activeControl() == f.cbbTipoCustoCard && f.cdsCustMaxMinCard->state() == DataSetState::Browse)
    f.cdsCustMaxMinCard->edit();
}

namespace {
// Percentages take no sign and one decimal comma after a digit.
void teclaPercentual(const Edit& box, char32_t& key) {
  if (key == U'+' || key == U'-') key = chars::none;
  // With an empty box a comma is dropped, with "12" it is accepted, and with "12,5" a second one
  // is dropped. Other characters pass through unchanged.
  if (key == U',' && (box.text().empty() || box.text().find(',') != std::string::npos)) key = chars::none;
}
}  // namespace

void TabSafra::dbeCustCardMaxKeyPress(Control&, char32_t& key) { teclaPercentual(*f.dbeCustCardMax, key); }
void TabSafra::dbeCustCardMinKeyPress(Control&, char32_t& key) { teclaPercentual(*f.dbeCustCardMin, key); }

// The cost type of the limits is read into data sets of its own, so that
// cdsTipoCusto and cdsNmIndice keep the purchase-needs cost type of the
// branch record, which cancel and a refused edit show again.
void TabSafra::selecionaTipoCustoCard() {
  ClientDataSet& limites = *f.cdsCustMaxMinCard;
  // An empty limits set is treated like one without a cost type and goes on to the default at the
  // end.
  const std::string codigo = limites.isEmpty() ? std::string() : limites.fieldByName("CDTIPOCUSTODESC").asString();
  ComboBox& box = *f.cbbTipoCustoCard;
  if (!Consiste::EmptyString(codigo)) {
    VariantArray args{Variant(codigo), Variant(f.stIdioma)};
    const Variant result = f.netParamPla->appServer().call("GetCustoIndice", args);
    // A text answer is taken as the server's error message and thrown as it stands.
    if (result.isText()) throw Error(result.asText());
    Consiste::CheckResultServ(result, true, 0);
    // The shape is checked before the packets are dereferenced: two elements are needed, the cost
    // type first and the index names second.
    if (!result.isArray() || result.asArray().size() < 2 || !result.asArray()[0].isPacket() ||
        !result.asArray()[1].isPacket())
      throw Error("Resposta inesperada do servidor de aplicação para GetCustoIndice.");
    ClientDataSet tipo("cdsTipoCustoCard"), indices("cdsNmIndiceCard");
    tipo.setData(*result.asArray()[0].asPacket());
    indices.setData(*result.asArray()[1].asPacket());
    const std::string nome = tipo.isEmpty() ? std::string() : tipo.fieldByName("NMTIPOCUSTO").asString();
    const std::string moeda = tipo.isEmpty() ? std::string() : tipo.fieldByName("IDMOEDCUSTO").asString();
    // Without a currency the item is looked up by the bare name. With one, the index name is
    // appended: name "Medio", currency "1" and index "Dolar" look for "Medio - Dolar". Any
    // currency other than "1" uses the second suffix.
    if (moeda.empty()) {
      box.setItemIndex(box.indexOf(nome));
    } else {
      const LocateOptions semCaixa{true, false};
      if (indices.locate("IDTIPOCUSTO", Variant("1"), semCaixa))
        stSufixoIndiceCard1 = " - " + indices.fieldByName("NMINDICE").asString();
      if (indices.locate("IDTIPOCUSTO", Variant("2"), semCaixa))
        stSufixoIndiceCard2 = " - " + indices.fieldByName("NMINDICE").asString();
      box.setItemIndex(box.indexOf(nome + (moeda == "1" ? stSufixoIndiceCard1 : stSufixoIndiceCard2)));
    }
    // Boxes filled with the bare names hold no item with the index suffix:
    // the cost type is then found by its code.
    if (box.itemIndex() < 0) Lib00500::PreencheCombo(box, codigo, nome);
    return;
  }
  const ClientDataSet& registro = *f.cdsParamPlaneja;
  // If the branch record already has a cost type, the box is left as it is and no default is
  // requested.
  if (registro.active() && !registro.isEmpty() &&
      !Consiste::EmptyString(registro.fieldByName("CDTIPOCUSTODESC").asString()))
    return;
  // Reached when neither the limits nor the branch record has a cost type. Just the first three
  // characters of the language setting are sent.
  const Variant padrao =
      f.netParamPla->appServer().call("GetCustoDefault", {Variant("06"), Variant(f.stIdioma.substr(0, 3))});
  Consiste::CheckResultServ(padrao, true, 0);
  if (!padrao.isPacket()) throw Error("Resposta inesperada do servidor de aplicação para GetCustoDefault.");
  f.cdsTipoCustoDef->setData(*padrao.asPacket());
  // Without a default the first item is chosen, or -1, meaning no selection, when the box has no
  // items.
  if (f.cdsTipoCustoDef->isEmpty())
    box.setItemIndex(box.items().empty() ? -1 : 0);
  else
    box.setItemIndex(box.indexOf(f.cdsTipoCustoDef->fieldByName("NMTIPOCUSTO").asString()));
}

void TabSafra::cdsCustMaxMinCardAfterOpen(ClientDataSet& ds) {
  // Loading the cost type calls the server and can throw. The progress animation is then stopped
  // before the exception goes on, so it does not stay on screen.
  try {
    selecionaTipoCustoCard();
  } catch (...) {
    Showavi::DeactiveShowAvi();
    throw;
  }
  // Set through marcaBloqueio so that showing the stored value does not count as a click.
  marcaBloqueio(!ds.isEmpty() && ds.fieldByName("IDBLQFECHCARD").asString() == "S");
}

// Closing clears the mark, so the box does not show a block that belongs to limits no longer
// loaded.
void TabSafra::cdsCustMaxMinCardAfterClose(ClientDataSet&) { marcaBloqueio(false); }

void TabSafra::cdsCustMaxMinCardBeforePost(ClientDataSet& ds) {
  // With no text in the box the stored cost type is kept. Otherwise the code is derived from the
  // item's position, so the order of the items must match what NumeroTipoCusto expects.
  if (!f.cbbTipoCustoCard->text().empty())
    ds.fieldByName("CDTIPOCUSTODESC")
        .setAsString(Consiste::Ajusta(std::to_string(Lib00500::NumeroTipoCusto(f.cbbTipoCustoCard->itemIndex())), 2));
  // A limit left blank is stored as 0 rather than null, so a blank and a typed zero cannot be told
  // apart afterwards.
  if (f.dbeCustCardMax->text().empty()) ds.fieldByName("VRPEMAXDIFPLAPA").setAsFloat(0);
  if (f.dbeCustCardMin->text().empty()) ds.fieldByName("VRPEMINDIFPLAPA").setAsFloat(0);
  ds.fieldByName("IDBLQFECHCARD").setAsString(f.chbBlqFechCard->checked() ? "S" : "N");
}

void TabSafra::dtsCustMaxMinCardStateChange(DataSource& sender) {
  // Nothing happens when limites_ reports no change of state, or while the branch code has the
  // focus, as when another branch is being chosen.
  if (!limites_.mudou(sender.state()) || f.medCdFilial->focused()) return;
  f.somenteGravacao();
  f.Habilita_Pagina(sender);
}

// --- services whose menus depend on a release (decentralised menus)

void TabSafra::dbgCardDescentDblClick(Control&) { liberacao_.inverte(); }

void TabSafra::dbgCardDescentTitleClick(Column& column) {
  // Titles of other columns are ignored; this one marks the whole list.
  if (column.fieldName() == "IDCARDDESCENTR") liberacao_.marcaTodas();
}

// Entering the grid and entering a column need the same adjustment, since either can bring the
// focus onto the mark column.
void TabSafra::dbgCardDescentEnter(Control&) { liberacao_.ajustaEdicao(); }
void TabSafra::dbgCardDescentColEnter(Control&) { liberacao_.ajustaEdicao(); }
void TabSafra::dbgCardDescentColExit(Control&) { liberacao_.saiColuna(); }

void TabSafra::dbgCardDescentDrawColumnCell(DBGrid& sender, const Rect& rect, int, Column& column,
                                            GridDrawState state) {
  const ClientDataSet* lista = sender.dataSet();
  // The mark is drawn in whichever column stands first in the grid, so moving the mark column
  // would change what is drawn. An open list without rows shows an unchecked mark, unlike a closed
  // one.
  if (sender.columnOf(column.fieldName()) != 0 || !lista || !lista->active()) {
    sender.defaultDrawColumnCell(rect, 0, column, state);
    return;
  }
  const bool marcado = !lista->isEmpty() && lista->fieldByName("IDCARDDESCENTR").asString() == "S";
  desenhaMarca(sender, rect, marcado ? *f.imgCheck : *f.imgUncheck, 1);
}

void TabSafra::dbgCardDescentKeyDown(Control&, Key& key, ShiftState shift) {
  // The helper is told separately whether Ctrl is up and whether it is the sole modifier, so Ctrl
  // with another modifier counts as neither.
  liberacao_.teclaMarca(key, !shift.ctrl, shift.ctrlOnly());
}

void TabSafra::cdsLibCardAfterEdit(ClientDataSet&) { liberacao_.marcaAlteracao(); }

void TabSafra::cdsAuxLibCardBeforeInsert(ClientDataSet&) {
  // While boMarcaTodos is set, rows are being marked in bulk, and the change to edit is not
  // repeated for each row.
  if (!f.boMarcaTodos) liberacao_.entraEdicao();
}

void TabSafra::cdsAuxLibCardAfterPost(ClientDataSet&) {
  // The save is passed as a function, so the helper decides when it runs. It sends the changes of
  // cdsLibCard, not those of the auxiliary list that was just posted.
  liberacao_.gravaLista([this] {
    Aguarde aguarde(&f, 0, "Gravando os serviços que dependem de liberação do cardápio.");
    ClientDataSet& lista = *f.cdsLibCard;
    const Variant result =
        f.netParamPla->appServer().call("SetCardDescent", {Variant(std::make_shared<DataPacket>(lista.delta()))});
    // The check comes before the cache refresh, so an exception from it leaves the local SERVICO
    // data as it was.
    Consiste::CheckResultServ(result, true, 0);
    Vindmar::AtualizaLocalCache({"SERVICO"});
  });
}

void TabSafra::cdsAuxLibCardAfterCancel(ClientDataSet&) {
  // Mirrors the test made before an edit: a cancel during bulk marking does not switch the
  // controls back to browsing.
  if (!f.boMarcaTodos) liberacao_.voltaNavegacao();
}

}  // namespace pp
