#include "branch/el_cardapio.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "branch/coluna_marca.h"
#include "core/packet.h"
#include "core/variant.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "data/encodings.h"
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "forms/combobox.h"
#include "forms/db/db_controls.h"
#include "forms/grid/dbgrid.h"
#include "forms/image.h"
#include "forms/menu.h"
#include "forms/panels.h"
#include "host/consiste.h"
#include "host/consiste_controls.h"
#include "host/context.h"
#include "host/lib00200.h"
#include "host/lib00500.h"
#include "host/net_connection.h"
#include "shell/Cli_pla01900.h"
#include "shell/aguarde.h"
#include "shell/server_results.h"

namespace pp {

namespace {
constexpr const char* kMarca = "IDUTPRATRELAC";
// Positions of the tabs in Habilita_aba.
constexpr std::size_t kAbaElCardapio = 12;

// Runs `passo` with the click handling of `controles` suspended, and gives
// it back also when the step fails.
template <std::size_t N, typename Passo>
void semCliques(const std::array<Control*, N>& controles, Passo passo) {
  std::array<Control::Handler, N> guardados;
  for (std::size_t i = 0; i < N; ++i) guardados[i] = std::move(controles[i]->onClick);
  auto devolve = [&] {
    for (std::size_t i = 0; i < N; ++i) controles[i]->onClick = std::move(guardados[i]);
  };
  try {
    passo();
  } catch (...) {
    devolve();
    throw;
  }
  devolve();
}
}  // namespace

TabElCardapio::TabElCardapio(TfrmParamPla& form) : AbaParamPla(form, *form.tshElCardapio, form.mnuElaboraCard) {
  ligaEventos();
}

// The handlers go before the form's components are destroyed.
TabElCardapio::~TabElCardapio() {
  for (Control* c : {static_cast<Control*>(f.chkCusto), static_cast<Control*>(f.rbtRefer),
                     static_cast<Control*>(f.rbtReferCard), static_cast<Control*>(f.cbbmontCard),
                     static_cast<Control*>(f.cbbTipoCust), static_cast<Control*>(f.cbbTipoCustReal)}) {
    c->onClick = nullptr;
    c->onChange = nullptr;
  }
  ClientDataSet& custo = *f.cdsIdComCusPerc;
  custo.afterOpen = custo.beforeInsert = custo.beforeEdit = custo.afterInsert = custo.afterEdit = nullptr;
  custo.beforePost = custo.afterPost = custo.afterCancel = nullptr;
  f.dtsIdComCusPerc->onStateChange = nullptr;
  f.cdsServPratEquiv->beforeEdit = nullptr;
}

// --- the shell's rows for this tab

void TabElCardapio::entrar() { tshElCardapioEnter(); }

Control* TabElCardapio::primeiroCampo() { return f.cbbmontCard; }

bool TabElCardapio::alterar() {
  f.cdsParamPlaneja->edit();
  f.Habilita(kNenhumComando);
  return true;
}

bool TabElCardapio::confirmar() {
  ClientDataSet& equivalentes = *f.cdsServPratEquiv;
  if (equivalentes.active() && equivalentes.changeCount() > 0) {
    // A failed save keeps the changes pending, so nothing typed is lost.
    const Variant delta(std::make_shared<DataPacket>(equivalentes.delta()));
    Consiste::CheckResultServ(f.netParamPla->appServer().call("SetServPratEquiv", {delta}), true, 0);
    equivalentes.mergeChangeLog();
  }
  Consiste::SetChildEnabled(*f.panFiltro, true);
  return true;
}

void TabElCardapio::depoisConfirmar() { f.Habilita_aba(todasAsAbas()); }

// With the branch record in edit, the common cancel undoes it and its
// after-cancel loads the tab again, equivalent dishes included. With only
// the equivalent dishes pending they are undone here: putting the record
// into edit just to cancel it would be refused on a branch whose record
// its default branch maintains, leaving the user unable to cancel.
bool TabElCardapio::cancelar() {
  ClientDataSet* atual = f.dataSetPadrao();
  if (atual && atual->editing()) return false;
  f.confirmaCancelamento();
  if (f.cdsServPratEquiv->active()) f.cdsServPratEquiv->cancelUpdates();
  tshElCardapioEnter();
  f.Habilita(kAlterarVerificar);
  f.habilitaGravacao(false);
  Consiste::SetChildEnabled(*f.panFiltro, true);
  f.Habilita_aba(todasAsAbas());
  f.carregaParamGeral();
  return true;
}

void TabElCardapio::verificar() { tshElCardapioEnter(); }

void TabElCardapio::tshElCardapioEnter() {
  const std::vector<std::string> tipos = Lib00500::ListaTipoCusto(*f.netCustProd, nullptr);
  f.cbbTipoCust->setItems(tipos);
  f.cbbTipoCustReal->setItems(tipos);
  ClientDataSet& registro = *f.cdsParamPlaneja;
  const bool temRegistro = registro.active() && !registro.isEmpty();
  if (temRegistro) {
    Lib00500::PreencheCombo(*f.cbbTipoCust, registro.fieldByName("CDTIPOCUSTOPLA").asString(), f.stTipoCustoPla);
    Lib00500::PreencheCombo(*f.cbbTipoCustReal, registro.fieldByName("CDTIPOCUSTOREA").asString(), f.stTipoCustoRea);
  }
  std::array<Control*, 3> cliques{f.chkCusto, f.rbtRefer, f.rbtReferCard};
  semCliques(cliques, [&] {
    carregaPacote(*f.cdsServPratEquiv, f.netParamPla->appServer().call("GetServPratEquiv", {Variant(f.branchCode())}));
    mostraExibeCusto();
  });
}

// The cost display as the record holds it (click handling suspended by the caller).
void TabElCardapio::mostraExibeCusto() {
  const ClientDataSet& registro = *f.cdsParamPlaneja;
  const bool temRegistro = registro.active() && !registro.isEmpty();
  const std::string exibe = temRegistro ? registro.fieldByName("IDEXIBECUSTO").asString() : std::string();
  if (Consiste::EmptyString(exibe)) {
    f.chkCusto->setChecked(false);
  } else {
    f.chkCusto->setChecked(true);
    if (exibe == "R")
      f.rbtRefer->setChecked(true);
    else
      f.rbtReferCard->setChecked(true);
  }
  f.rbtRefer->setEnabled(f.chkCusto->checked());
  f.rbtReferCard->setEnabled(f.chkCusto->checked());
}

// --- the tab's own handlers

void TabElCardapio::ligaEventos() {
  f.cbbmontCard->onChange = [this](Control& c) { cbbmontCardChange(c); };
  f.cbbTipoCust->onChange = [this](Control& c) { cbbTipoCustChange(c); };
  f.cbbTipoCustReal->onChange = [this](Control& c) { cbbTipoCustRealChange(c); };
  f.chkCusto->onClick = [this](Control& c) { chkCustoClick(c); };
  f.rbtRefer->onClick = [this](Control& c) { rbtReferClick(c); };
  f.rbtReferCard->onClick = [this](Control& c) { rbtReferCardClick(c); };
  f.grbServPratEquiv->onEnter = [this](Control& c) { grbServPratEquivEnter(c); };
  DBGrid& g = *f.dbgServPratEqv;
  g.onDrawColumnCell = [this](DBGrid& s, const Rect& r, int d, Column& c, GridDrawState st) {
    dbgServPratEqvDrawColumnCell(s, r, d, c, st);
  };
  g.onDblClick = [this](Control& c) { dbgServPratEqvDblClick(c); };
  g.onKeyDown = [this](Control& c, Key& k, ShiftState s) { dbgServPratEqvKeyDown(c, k, s); };
  g.onTitleClick = [this](Column& c) { dbgServPratEqvTitleClick(c); };
  g.onEnter = [this](Control& c) { dbgServPratEqvEnter(c); };
  g.onColEnter = [this](Control& c) { dbgServPratEqvColEnter(c); };
  g.onColExit = [this](Control& c) { dbgServPratEqvColExit(c); };
  f.cdsServPratEquiv->beforeEdit = [this](ClientDataSet& ds) { cdsServPratEquivBeforeEdit(ds); };
  ClientDataSet& custo = *f.cdsIdComCusPerc;
  custo.afterOpen = [this](ClientDataSet&) { mostraComensais(); };
  custo.beforeInsert = [this](ClientDataSet& ds) { cdsIdComCusPercBeforeInsert(ds); };
  custo.beforeEdit = [this](ClientDataSet& ds) { cdsIdComCusPercBeforeEdit(ds); };
  custo.afterInsert = [this](ClientDataSet& ds) { cdsIdComCusPercAfterInsert(ds); };
  custo.afterEdit = [this](ClientDataSet& ds) { cdsIdComCusPercAfterEdit(ds); };
  custo.beforePost = [this](ClientDataSet& ds) { cdsIdComCusPercBeforePost(ds); };
  custo.afterPost = [this](ClientDataSet& ds) { cdsIdComCusPercAfterPost(ds); };
  custo.afterCancel = [this](ClientDataSet& ds) { cdsIdComCusPercAfterCancel(ds); };
  f.dtsIdComCusPerc->onStateChange = [this](DataSource& s) { dtsIdComCusPercStateChange(s); };
}

void TabElCardapio::editaRegistro() {
  f.dtsPadrao->setDataSet(f.cdsParamPlaneja);
  if (f.cdsParamPlaneja->editing()) return;
  try {
    f.cdsParamPlaneja->edit();
  } catch (...) {
    // A refused edit (the default branch keeps the record) leaves the
    // cost display as stored; the record's own refusal restores the boxes.
    semCliques(std::array<Control*, 3>{f.chkCusto, f.rbtRefer, f.rbtReferCard}, [this] { mostraExibeCusto(); });
    throw;
  }
}

void TabElCardapio::cbbmontCardChange(Control&) { editaRegistro(); }

void TabElCardapio::escolheTipoCusto(const char* campo, int posicao) {
  editaRegistro();
  f.Habilita(kNenhumComando);
  f.cdsParamPlaneja->fieldByName(campo).setAsString(
      Consiste::Ajusta(std::to_string(Lib00500::NumeroTipoCusto(posicao)), 2));
}

void TabElCardapio::cbbTipoCustChange(Control&) { escolheTipoCusto("CDTIPOCUSTOPLA", f.cbbTipoCust->itemIndex()); }

void TabElCardapio::cbbTipoCustRealChange(Control&) {
  escolheTipoCusto("CDTIPOCUSTOREA", f.cbbTipoCustReal->itemIndex());
}

void TabElCardapio::chkCustoClick(Control&) {
  editaRegistro();
  if (!f.chkCusto->checked()) {
    semCliques(std::array<Control*, 1>{f.rbtRefer}, [this] {
      f.rbtRefer->setChecked(true);
      f.cdsParamPlaneja->fieldByName("IDEXIBECUSTO").clear();
    });
  }
  f.rbtRefer->setEnabled(f.chkCusto->checked());
  f.rbtReferCard->setEnabled(f.chkCusto->checked());
}

void TabElCardapio::rbtReferClick(Control&) {
  editaRegistro();
  f.Habilita(kNenhumComando);
  f.cdsParamPlaneja->fieldByName("IDEXIBECUSTO").setAsString("R");
}

void TabElCardapio::rbtReferCardClick(Control&) {
  editaRegistro();
  f.Habilita(kNenhumComando);
  f.cdsParamPlaneja->fieldByName("IDEXIBECUSTO").setAsString("C");
}

// --- equivalent-dish services

// Only the modules that build menus from equivalent dishes use the list.
void TabElCardapio::grbServPratEquivEnter(Control&) {
  f.dbgServPratEqv->setEnabled(Geral::ModuloAtiv() == 43 || Geral::ModuloAtiv() == 27);
}

bool TabElCardapio::colunaMarca() const {
  return f.dbgServPratEqv->selectedColumn() &&
         Consiste::IndiceCol(*f.dbgServPratEqv, kMarca) == f.dbgServPratEqv->selectedIndex();
}

void TabElCardapio::ajustaEdicao() {
  const ClientDataSet& lista = *f.cdsServPratEquiv;
  GridOptions o = f.dbgServPratEqv->options();
  o.editing = !(colunaMarca() || !lista.active() || lista.isEmpty());
  f.dbgServPratEqv->setOptions(o);
}

void TabElCardapio::dbgServPratEqvDrawColumnCell(DBGrid& sender, const Rect& rect, int, Column& column,
                                                 GridDrawState state) {
  const ClientDataSet& lista = *f.cdsServPratEquiv;
  if (column.fieldName() != kMarca || !lista.active() || lista.isEmpty()) {
    sender.defaultDrawColumnCell(rect, 0, column, state);
    return;
  }
  const Field& flag = lista.fieldByName(kMarca);
  const bool marcado = !(flag.isNull() || flag.asString() == "N" || flag.asString().empty());
  desenhaMarca(sender, rect, marcado ? *f.imgCheck : *f.imgUncheck, -1);
}

void TabElCardapio::dbgServPratEqvDblClick(Control&) {
  ClientDataSet& lista = *f.cdsServPratEquiv;
  if (!lista.active() || lista.isEmpty() || !colunaMarca()) return;
  lista.edit();
  Field& flag = lista.fieldByName(kMarca);
  flag.setAsString(flag.asString() == "S" ? "N" : "S");
  lista.post();
}

// Insert and Ctrl+Delete never reach the list.
void TabElCardapio::dbgServPratEqvKeyDown(Control& sender, Key& key, ShiftState shift) {
  if (key == keys::space && colunaMarca()) {
    if (shift.none()) {
      key = keys::none;
      dbgServPratEqvDblClick(sender);
      return;
    }
    if (shift.ctrlOnly()) {
      key = keys::none;
      if (Column* c = f.dbgServPratEqv->selectedColumn()) dbgServPratEqvTitleClick(*c);
      return;
    }
  }
  if (key == keys::insert || (key == keys::del && shift.ctrl)) key = keys::none;
}

void TabElCardapio::dbgServPratEqvTitleClick(Column& column) {
  ClientDataSet& lista = *f.cdsServPratEquiv;
  if (column.fieldName() != kMarca || !lista.active() || lista.isEmpty()) return;
  f.boMarcaTodos = true;
  try {
    cdsServPratEquivBeforeEdit(lista);
    f.boMarcaTodos = true;
    marcaTodas(lista, kMarca, boIdTodos ? "S" : "N");
    boIdTodos = !boIdTodos;
  } catch (...) {
    f.boMarcaTodos = false;
    throw;
  }
  f.boMarcaTodos = false;
}

void TabElCardapio::dbgServPratEqvEnter(Control&) { ajustaEdicao(); }
void TabElCardapio::dbgServPratEqvColEnter(Control&) { ajustaEdicao(); }

void TabElCardapio::dbgServPratEqvColExit(Control&) {
  if (!colunaMarca()) return;
  GridOptions o = f.dbgServPratEqv->options();
  o.editing = true;
  f.dbgServPratEqv->setOptions(o);
}

// The screen is held in its edit state, with only this tab, until confirm or cancel.
void TabElCardapio::cdsServPratEquivBeforeEdit(ClientDataSet&) {
  if (f.boMarcaTodos && f.cdsServPratEquiv->state() != DataSetState::Browse) return;
  f.somenteAbaEmEdicao(kAbaElCardapio);
}

// --- the per-capita cost basis

// The cost basis is what the branch saves; the branch record's copy
// stands in only while the branch has no cost-basis row (the record loads
// before the basis, which may still hold the previous branch's row).
void TabElCardapio::mostraComensais() {
  const ClientDataSet& custo = *f.cdsIdComCusPerc;
  const ClientDataSet& registro = *f.cdsParamPlaneja;
  std::string valor;
  if (custo.active() && !custo.isEmpty() && custo.fieldByName("CDFILIAL").asString() == f.branchCode())
    valor = custo.fieldByName("IDCOMCUSPERC").asString();
  else if (registro.active() && !registro.isEmpty())
    valor = registro.fieldByName("IDCOMCUSPERC").asString();
  f.cbbComensais->setItemIndex(data::comCusPercItem(valor));
}

// The box follows once the pending change is gone: the after-cancel
// handler runs while it is still in the change log.
void TabElCardapio::desfazComensais() {
  ClientDataSet& custo = *f.cdsIdComCusPerc;
  if (custo.editing()) custo.cancel();
  if (custo.active()) custo.cancelUpdates();
  mostraComensais();
}

void TabElCardapio::cdsIdComCusPercBeforeInsert(ClientDataSet&) {
  if (retomando_) return;
  try {
    Lib00200::UtilizaFilialPadrao(*f.netEstoque, f.branchCode(), {"PARAMFILIAL"});
  } catch (...) {
    mostraComensais();
    throw;
  }
}

void TabElCardapio::cdsIdComCusPercBeforeEdit(ClientDataSet& ds) { cdsIdComCusPercBeforeInsert(ds); }

// Locked as every edit: only the tab it was started on (tab "Planejamento"
// for the diners box, the tab where alter was pressed otherwise), no other
// page, no branch filter.
void TabElCardapio::cdsIdComCusPercAfterInsert(ClientDataSet&) { f.Habilita_Pagina(*f.dtsIdComCusPerc); }

void TabElCardapio::cdsIdComCusPercAfterEdit(ClientDataSet& ds) { cdsIdComCusPercAfterInsert(ds); }

// A branch without its row gets one: the new row names the branch.
void TabElCardapio::cdsIdComCusPercBeforePost(ClientDataSet& ds) {
  if (ds.fieldByName("CDFILIAL").asString().empty()) ds.fieldByName("CDFILIAL").setAsString(f.branchCode());
  ds.fieldByName("IDCOMCUSPERC").setAsString(data::comCusPercCode(f.cbbComensais->itemIndex()));
}

void TabElCardapio::cdsIdComCusPercAfterPost(ClientDataSet& ds) {
  if (ds.changeCount() > 0) {
    try {
      Aguarde busy(&f, 1);
      Consiste::CheckResultServ(
          f.netParamPla->appServer().call("setParamFilial", {Variant(std::make_shared<DataPacket>(ds.delta()))}), true,
          0);
      ds.mergeChangeLog();
    } catch (...) {
      // Nothing was stored: the choice stays in edit, to confirm again or
      // cancel. The default branch allowed this edit when it began, so it
      // is not asked again (the server may be the one that failed).
      if (ds.active() && !ds.editing()) {
        retomando_ = true;
        try {
          ds.edit();
        } catch (...) {
          retomando_ = false;
          throw;
        }
        retomando_ = false;
      }
      throw;
    }
    Lib00200::AtualizaFilialPadrao(*f.netEstoque, f.branchCode(), "PARAMFILIAL", "", "");
  }
  liberaTela();
}

// The alter command edits the cost basis together with the branch record:
// while the record is still in its edit, the screen stays in its edit state.
bool TabElCardapio::registroEmEdicao() const {
  const ClientDataSet* atual = f.dataSetPadrao();
  return atual && atual != f.cdsIdComCusPerc && atual->editing();
}

void TabElCardapio::cdsIdComCusPercAfterCancel(ClientDataSet&) {
  mostraComensais();
  liberaTela();
}

// Every tab, the other page and the branch filter again, unless the branch
// record's own edit still holds them.
void TabElCardapio::liberaTela() {
  if (registroEmEdicao()) return;
  f.Habilita_aba(todasAsAbas());
  f.Habilita_Pagina(*f.dtsIdComCusPerc);
}

void TabElCardapio::dtsIdComCusPercStateChange(DataSource& sender) {
  if (!comCusPerc_.mudou(sender.state())) return;
  const DataSetState s = sender.state();
  if (s == DataSetState::Edit || s == DataSetState::Insert) {
    f.somenteGravacao();
  } else if (!registroEmEdicao()) {
    f.Habilita(kAlterarVerificar);
    f.habilitaGravacao(false);
  }
}

}  // namespace pp
