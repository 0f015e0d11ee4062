/*
 * Loads a product list and an increase percentage with one getProdNAlt call and sends their
 * pending changes back with one setProdNAlt call. Ticking a product or editing the percentage
 * fires data set events, which put the screen into its edit state with only this tab enabled.
 * Confirming ends in depoisConfirmar, where the change logs are merged once the server has
 * accepted them; cancelling drops them. Several handlers act only while cdsProdNAlt is the
 * standard data set, which entering the tab sets and leaving it clears.
 */
#include "branch/calc_cons_plan.h"

#include "branch/coluna_marca.h"
#include "forms/buttons.h"
#include "forms/edit.h"
#include "forms/pagecontrol.h"

#include <array>
#include <memory>

#include "core/packet.h"
#include "core/variant.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/db/db_controls.h"
#include "forms/grid/dbgrid.h"
#include "forms/panels.h"
#include "host/consiste.h"
#include "host/consiste_controls.h"
#include "host/lib00200.h"
#include "host/net_connection.h"
#include "shell/Cli_pla01900.h"
#include "shell/aguarde.h"
#include "shell/server_results.h"

namespace pp {

TabCalcConsPlan::TabCalcConsPlan(TfrmParamPla& form) : AbaParamPla(form, *form.tshCalcConsPlan, form.mnuCalcConsPlan) {
  ligaEventos();
}

// --- the shell's rows for this tab

void TabCalcConsPlan::entrar() { tshCalcConsPlanEnter(); }
Control* TabCalcConsPlan::primeiroCampo() { return f.dbePorcAcres; }

// Puts the product list into edit even though the focus goes to the percentage: the list's state
// is what marks the screen as editing. With a closed or empty list nothing is started, yet the
// result is still true.
bool TabCalcConsPlan::alterar() {
  if (f.cdsProdNAlt->active() && !f.cdsProdNAlt->isEmpty()) {
    f.Habilita(false, false, false, true, false);
    if (f.dbePorcAcres->canFocus()) f.dbePorcAcres->setFocus();
    f.cdsProdNAlt->edit();
  }
  return true;
}

bool TabCalcConsPlan::mudouEstado(bool) {
  if (!listaPadrao() || f.cdsProdNAlt->state() != DataSetState::Edit) return false;
  entraEdicao();
  return true;
}

// Both lists go in one call; the branch's default-branch copy of the
// increase percentage follows when it changed.
void TabCalcConsPlan::depoisConfirmar() {
  {
    // The inner block ends the busy indicator before the page is enabled again. If gravaListas
    // throws, nothing after the block runs, so the screen stays in its edit state.
    Aguarde aguarde(&f, 1);
    if (gravaListas())
      comEstoque([this] { Lib00200::AtualizaFilialPadrao(*f.netEstoque, f.branchCode(), "PARAMFILIAL", "", ""); });
  }
  f.Habilita_Pagina(*f.dtsPadrao);
  Consiste::SetChildEnabled(*f.panFiltro, true);
  habilitaQuarto();
}

// True when the percentage was sent. Nothing stored (a percentage the
// field refuses, the server refusing): the changes stay pending and the
// screen in its edit, so confirm can be tried again or cancel drop them.
// The list is not put back into edit: moving off an unchanged row cancels
// it, which would drop every pending change.
bool TabCalcConsPlan::gravaListas() {
  ClientDataSet& produtos = *f.cdsProdNAlt;
  ClientDataSet& percentual = *f.cdsPercAcres;
  // A closed or unchanged data set gives a null Variant, so the package keeps its two positions: 0
  // for the products, 1 for the percentage.
  auto deltaDe = [](ClientDataSet& ds) {
    return ds.active() && ds.changeCount() > 0 ? Variant(std::make_shared<DataPacket>(ds.delta())) : Variant();
  };
  VariantArray args;
  try {
    VariantArray pacote{deltaDe(produtos), Variant()};
    // Posting comes before the percentage's delta is taken, so the value just typed is included;
    // cdsPercAcresBeforePost turns an empty box into 0 on the way.
    if (f.dtsPercAcres->state() == DataSetState::Edit) percentual.post();
    pacote[1] = deltaDe(percentual);
    if (pacote[0].isNull() && pacote[1].isNull()) return false;
    args.push_back(Variant(pacote));
    const Variant result = f.netParamPla->appServer().call("setProdNAlt", args);
    // A reply with text is an error message. MensErro has to leave by exception here, since the
    // merges below would otherwise discard the pending state of changes that were not stored.
    if (!Consiste::EmptyString(result.toString())) Consiste::MensErro(result.toString());
    // The call can write to its arguments, so the package is put back when an array did not
    // return; asArray below needs one.
    if (!args[0].isArray()) args[0] = Variant(pacote);
  } catch (...) {
    entraEdicao();
    throw;
  }
  // Merging makes the sent values the new base, so changeCount falls to 0 and the next confirm
  // does not send them again.
  produtos.mergeChangeLog();
  percentual.mergeChangeLog();
  const VariantArray& depois = args[0].asArray();
  // With only products changed the package is {delta, null} and the result is false; with only the
  // percentage changed it is {null, delta} and the result is true.
  return depois.size() > 1 && !depois[1].isNull();
}

// Asked before anything else: a No leaves the lists as they are (an
// unchanged row put into edit would be cancelled by the next move in the
// grid, taking every pending change with it).
bool TabCalcConsPlan::cancelar() {
  // Its result is not used, so only an exception can keep the lines below from running.
  f.confirmaCancelamento();
  Consiste::SetChildEnabled(*f.panFiltro, true);
  f.Habilita_aba(todasAsAbas());
  for (ClientDataSet* ds : {f.cdsProdNAlt, f.cdsPercAcres}) {
    // An open row edit is closed first. cancelUpdates then also drops changes already posted to
    // the log, including when no row is in edit.
    if (ds->editing()) ds->cancel();
    if (ds->active()) ds->cancelUpdates();
  }
  return true;
}

void TabCalcConsPlan::depoisCancelar() { habilitaQuarto(); }

// The fourth command only where there is something to search.
void TabCalcConsPlan::verificar() {
  // Reloads first, so comProdutos below judges the fresh list.
  tshCalcConsPlanEnter();
  f.Habilita(false, true, false, f.dbgProdNAlter->focused() && comProdutos(), true);
}

void TabCalcConsPlan::tshCalcConsPlanEnter() {
  Aguarde aguarde(&f, 6);
  f.dtsPadrao->setDataSet(f.cdsProdNAlt);
  // One reply carries both lists: element 0 is the products, element 1 the percentage.
  VariantArray list = resultadoLista(f.netParamPla->appServer().call("getProdNAlt", {Variant(f.branchCode())}), 2);
  carregaElemento(*f.cdsProdNAlt, list, 0);
  carregaElemento(*f.cdsPercAcres, list, 1);
}

void TabCalcConsPlan::habilitaQuarto() {
  f.habilitaComando(TfrmPadraoGrid::Comando::Localizar, f.cdsProdNAlt->active() && !f.cdsProdNAlt->isEmpty());
}

// --- the tab's own handlers

namespace {
constexpr const char* kMarca = "IDPRODNAREQPREV";
}

// The handlers capture this, so the tab must live as long as these controls and data sets can fire
// events.
void TabCalcConsPlan::ligaEventos() {
  f.tshCalcConsPlan->onExit = [this](Control& c) { tshCalcConsPlanExit(c); };
  DBGrid& g = *f.dbgProdNAlter;
  g.onDrawColumnCell = [this](DBGrid& s, const Rect& r, int d, Column& c, GridDrawState st) {
    dbgProdNAlterDrawColumnCell(s, r, d, c, st);
  };
  g.onDblClick = [this](Control& c) { dbgProdNAlterDblClick(c); };
  g.onKeyDown = [this](Control& c, Key& k, ShiftState s) { dbgProdNAlterKeyDown(c, k, s); };
  g.onTitleClick = [this](Column& c) { dbgProdNAlterTitleClick(c); };
  g.onEnter = [this](Control& c) { dbgProdNAlterEnter(c); };
  g.onExit = [this](Control& c) { dbgProdNAlterExit(c); };
  f.dtsProdNAlt->onStateChange = [this](DataSource& s) { dtsProdNAltStateChange(s); };
  ClientDataSet& produtos = *f.cdsProdNAlt;
  produtos.afterEdit = [this](ClientDataSet& ds) { cdsProdNAltAfterEdit(ds); };
  produtos.beforePost = [this](ClientDataSet& ds) { cdsProdNAltBeforePost(ds); };
  produtos.afterCancel = [this](ClientDataSet& ds) { cdsProdNAltAfterCancel(ds); };
  ClientDataSet& percentual = *f.cdsPercAcres;
  percentual.beforeEdit = [this](ClientDataSet& ds) { cdsPercAcresBeforeEdit(ds); };
  percentual.beforePost = [this](ClientDataSet& ds) { cdsPercAcresBeforePost(ds); };
  percentual.afterCancel = [this](ClientDataSet& ds) { cdsPercAcresAfterCancel(ds); };
  f.dbePorcAcres->onKeyPress = [this](Control& c, char32_t& k) { dbePorcAcresKeyPress(c, k); };
}

bool TabCalcConsPlan::atual() const { return !geral() && ativa(); }

bool TabCalcConsPlan::listaPadrao() const {
  const ClientDataSet* padrao = f.dataSetPadrao();
  return padrao && padrao == f.cdsProdNAlt;
}

bool TabCalcConsPlan::comProdutos() const { return f.cdsProdNAlt->active() && !f.cdsProdNAlt->isEmpty(); }

bool TabCalcConsPlan::colunaMarca() const {
  return f.dbgProdNAlter->selectedColumn() &&
         Consiste::IndiceCol(*f.dbgProdNAlter, kMarca) == f.dbgProdNAlter->selectedIndex();
}

void TabCalcConsPlan::entraEdicao() {
  // 13 is also this tab's place, counted from 1, in the order of registraAbasFilial.
  f.somenteAbaEmEdicao(13);  // tshCalcConsPlan
}

// The connection is closed on success and on failure, even if it was already open on entry, so
// acao must finish all its work on it before returning.
void TabCalcConsPlan::comEstoque(const std::function<void()>& acao) {
  if (!f.netEstoque->connected()) f.netEstoque->setConnected(true);
  try {
    acao();
  } catch (...) {
    f.netEstoque->setConnected(false);
    throw;
  }
  f.netEstoque->setConnected(false);
}

void TabCalcConsPlan::tshCalcConsPlanExit(Control&) {
  f.dtsPadrao->setDataSet(nullptr);
  f.habilitaComando(TfrmPadraoGrid::Comando::Localizar, false);
}

void TabCalcConsPlan::dbgProdNAlterDrawColumnCell(DBGrid& sender, const Rect& rect, int dataCol, Column& column,
                                                  GridDrawState state) {
  if (!comProdutos() || column.fieldName() != kMarca) {
    sender.defaultDrawColumnCell(rect, dataCol, column, state);
    return;
  }
  // Reads the current record, so it relies on the grid having made the drawn row current.
  const bool marcado = f.cdsProdNAlt->fieldByName(kMarca).asString() == "S";
  desenhaMarca(sender, rect, marcado ? *f.imgCheck : *f.imgUncheck, 1);
}

// The row stays in edit: confirm, or moving to another row, posts it.
void TabCalcConsPlan::dbgProdNAlterDblClick(Control&) {
  if (atual()) habilitaQuarto();
  if (!comProdutos() || !colunaMarca()) return;
  ClientDataSet& produtos = *f.cdsProdNAlt;
  // Starting the edit fires cdsProdNAltAfterEdit, which locks the screen to this tab. A second
  // double click on the same row finds it editing and just flips the flag back; an empty flag
  // becomes "S".
  if (!produtos.editing()) produtos.edit();
  Field& flag = produtos.fieldByName(kMarca);
  flag.setAsString(flag.asString() == "S" ? "N" : "S");
}

// Space acts as a double click and Ctrl+Space as a title click. Ctrl with a further modifier does
// neither, but on the check column the key is dropped all the same.
void TabCalcConsPlan::dbgProdNAlterKeyDown(Control& sender, Key& key, ShiftState shift) {
  if (key != keys::space || !colunaMarca()) return;
  if (!shift.ctrl) {
    dbgProdNAlterDblClick(sender);
  } else if (shift.ctrlOnly()) {
    Column* coluna = f.dbgProdNAlter->selectedColumn();
    if (coluna) dbgProdNAlterTitleClick(*coluna);
  }
  key = keys::none;
}

// Any title saves the list at once through the confirm command.
void TabCalcConsPlan::dbgProdNAlterTitleClick(Column& column) {
  if (column.fieldName() == kMarca) {
    ClientDataSet& produtos = *f.cdsProdNAlt;
    // Detached during the loop so that listaPadrao fails and the edit and post handlers do not
    // enter the edit state for every row. Both the normal and the failing path attach it again.
    f.dtsPadrao->setDataSet(nullptr);
    try {
      Aguarde aguarde(&f, 6);
      if (!produtos.isEmpty() && produtos.active()) {
        marcaTodas(produtos, kMarca, boIdTodos ? "S" : "N");
        produtos.edit();
        // Inverted only after all rows were marked: true writes "S" and the next click writes "N",
        // while a failure leaves the direction unchanged.
        boIdTodos = !boIdTodos;
      }
      if (produtos.editing()) produtos.post();
    } catch (...) {
      f.dtsPadrao->setDataSet(&produtos);
      throw;
    }
    f.dtsPadrao->setDataSet(&produtos);
  }
  // The handlers were silent during the marking, so the edit state is entered here before the
  // confirm command runs.
  if (f.cdsProdNAlt->changeCount() > 0) entraEdicao();
  f.sbtConfirmarClick(*f.sbtConfirmar);
}

// There is nothing to search in an empty list.
void TabCalcConsPlan::dbgProdNAlterEnter(Control&) { habilitaQuarto(); }
void TabCalcConsPlan::dbgProdNAlterExit(Control&) { f.habilitaComando(TfrmPadraoGrid::Comando::Localizar, false); }

void TabCalcConsPlan::dtsProdNAltStateChange(DataSource&) {
  if (atual()) habilitaQuarto();
}

void TabCalcConsPlan::cdsProdNAltAfterEdit(ClientDataSet&) {
  if (listaPadrao()) entraEdicao();
}

void TabCalcConsPlan::cdsProdNAltBeforePost(ClientDataSet&) {
  // Posting returns the list to browsing while its change is still unsent, so the edit state is
  // asserted again.
  if (atual() && listaPadrao()) entraEdicao();
}

void TabCalcConsPlan::cdsProdNAltAfterCancel(ClientDataSet& ds) { ds.cancelUpdates(); }

// A branch whose planning parameters come from a default branch refuses the
// edit with the host's message.
void TabCalcConsPlan::cdsPercAcresBeforeEdit(ClientDataSet&) {
  const DataSetState padrao = f.dtsPadrao->state();
  // Once the list is in edit the default-branch check is skipped, as it is when the tab is not
  // shown. Otherwise a refusal thrown by the check stops the edit before entraEdicao.
  if (padrao == DataSetState::Edit || padrao == DataSetState::Insert || !atual()) return;
  comEstoque([this] { Lib00200::UtilizaFilialPadrao(*f.netEstoque, f.branchCode(), {"PARAMFILIAL"}); });
  entraEdicao();
}

// An empty box is stored as 0; the data set must be in edit before the field can be set.
void TabCalcConsPlan::cdsPercAcresBeforePost(ClientDataSet& ds) {
  if (!ds.editing()) ds.edit();
  if (f.dbePorcAcres->text().empty()) ds.fieldByName("VRPERCENTACRES").setAsFloat(0);
}

void TabCalcConsPlan::cdsPercAcresAfterCancel(ClientDataSet& ds) { ds.cancelUpdates(); }

void TabCalcConsPlan::dbePorcAcresKeyPress(Control&, char32_t& key) {
  const Edit& box = *f.dbePorcAcres;
  const std::string& texto = box.text();
  // A comma is refused as the first character and when one is present: "12" accepts it, "12,5"
  // does not.
  if (key == U'+' || key == U'e' || (key == U',' && (texto.empty() || texto.find(',') != std::string::npos))) {
    key = chars::none;
    return;
  }
  // A minus sign, present or being typed, raises the integer limit from 6 to 7, so the sign does
  // not use up a digit's place.
  const int inteiros = (!texto.empty() && texto[0] == '-') || key == U'-' ? 7 : 6;
  Consiste::MaxNumber(texto, inteiros, 2, key, box.selStart(), box.selLength());
}

}  // namespace pp
