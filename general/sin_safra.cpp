/*
 * Keeps a list of ranges between 0 and 100, each with a name and a colour, in step between a grid,
 * the data set cdsSinaSafra and the server. GetSinaSafra fills the data set, and the shared source
 * dtsPadrao is then pointed at it; several handlers read the edit state from that source, not from
 * the data set. Bounds are checked when their column is left and again before the post. A post or
 * delete is sent at once through SetSinaSafra, and depoisDeGravar then sets the commands for an
 * empty or filled list.
 */
#include "general/sin_safra.h"

#include <cmath>
#include <string>

#include "core/errors.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/colordialog.h"
#include "forms/grid/dbgrid.h"
#include "forms/pagecontrol.h"
#include "general/coluna_atual.h"
#include "general/grava_lista.h"
#include "general/ndpcal.h"
#include "host/consiste.h"
#include "host/messages.h"
#include "host/net_connection.h"
#include "shell/Cli_pla01900.h"
#include "shell/aguarde.h"
#include "shell/server_results.h"

namespace pp {

TabSinSafra::TabSinSafra(TfrmParamPla& form) : AbaParamPla(form, *form.tshSinSafra, form.mnuSafra) {
  f.tshSinSafra->onEnter = [this](Control&) { tshSinSafraEnter(); };
  ClientDataSet& ds = *f.cdsSinaSafra;
  ds.afterInsert = [this](ClientDataSet& s) { cdsSinaSafraAfterInsert(s); };
  ds.beforePost = [this](ClientDataSet& s) { cdsSinaSafraBeforePost(s); };
  ds.afterPost = ds.afterDelete = [this](ClientDataSet& s) { cdsSinaSafraAfterDelete(s); };
  ds.afterCancel = [this](ClientDataSet& s) { cdsSinaSafraAfterCancel(s); };
  ds.fieldByName("NRCORSINSAFR").onGetText = [this](Field& s, std::string& text, bool display) {
    cdsSinaSafraNRCORSINSAFRGetText(s, text, display);
  };
  f.dtsSinaSafra->onStateChange = [this](DataSource& s) { dtsSinaSafraStateChange(s); };
  DBGrid& grid = *f.dbgSinalizadores;
  grid.onColExit = [this](Control& s) { dbgSinalizadoresColExit(s); };
  grid.onDrawColumnCell = [this](DBGrid& s, const Rect& r, int col, Column& c, GridDrawState st) {
    dbgSinalizadoresDrawColumnCell(s, r, col, c, st);
  };
  grid.onEditButtonClick = [this](Control& s) { dbgSinalizadoresEditButtonClick(s); };
  grid.onKeyPress = [this](Control& s, char32_t& key) { dbgSinalizadoresKeyPress(s, key); };
  // The other tab is looked up at each key press, so it need not exist yet when this constructor
  // runs.
  grid.onKeyDown = [this](Control& s, Key& key, ShiftState shift) {
    f.aba<TabNDPCAL>().dbgFatCalcKeyDown(s, key, shift);
  };
}

// --- the shell's rows for this tab

void TabSinSafra::entrar() { tshSinSafraEnter(); }
void TabSinSafra::aoEntrarPagina() { tshSinSafraEnter(); }
void TabSinSafra::aoMudarAba() { carregaSinaSafra(); }

// The grid is enabled first because an empty list leaves it disabled, and the new row needs it for
// typing.
void TabSinSafra::incluir() {
  f.dbgSinalizadores->setEnabled(true);
  f.cdsSinaSafra->append();
  focaColuna(*f.dbgSinalizadores, "VRLIMINFSAFR");
}

bool TabSinSafra::alterar() {
  focaColuna(*f.dbgSinalizadores, "NMSINASAFRA");
  return true;
}

void TabSinSafra::depoisExcluir() {
  if (f.cdsSinaSafra->isEmpty()) f.dbgSinalizadores->setEnabled(false);
}

void TabSinSafra::verificar() { carregaSinaSafra(); }

// Fetches the list on every call, unlike tshSinSafraEnter, which keeps one that is already open.
// An empty list disables the grid until incluir enables it again.
void TabSinSafra::carregaSinaSafra() {
  carregaPacote(*f.cdsSinaSafra, f.netParamPla->appServer().call("GetSinaSafra"));
  f.dtsPadrao->setDataSet(f.cdsSinaSafra);
  if (f.cdsSinaSafra->state() != DataSetState::Browse) return;
  if (f.cdsSinaSafra->isEmpty()) {
    f.dbgSinalizadores->setEnabled(false);
    f.Habilita_Vazio();
  } else {
    tshSinSafraEnter();
    f.Habilita(kTodosComandos);
  }
}

void TabSinSafra::tshSinSafraEnter() {
  f.Atualiza_DataSources();
  if (!f.naGeral()) return;
  Aguarde aguarde(&f, 6);
  auto carrega = [this] { carregaPacote(*f.cdsSinaSafra, f.netParamPla->appServer().call("GetSinaSafra")); };
  if (!f.cdsSinaSafra->active()) carrega();
  // The shared source is taken over only when there are rows and the data set it now serves is not
  // being edited; switching then would pull it away from an unfinished row.
  if (!f.cdsSinaSafra->isEmpty() && !(f.dataSetPadrao() && f.dataSetPadrao()->editing())) {
    f.dtsPadrao->setDataSet(f.cdsSinaSafra);
    f.dbgSinalizadores->setDataSource(f.dtsPadrao);
  }
  if (f.dtsPadrao->state() == DataSetState::Inactive) carrega();
}

// --- the tab's own handlers

namespace {

// The colour of a new range, and of a range whose colour is not a number.
constexpr double kCorPadrao = 4227072;
// A bound of GetSinaSafraAux that is not given.
constexpr int kSemLimite = 999;

bool foraDaFaixa(double v) { return v < 0 || v > 100; }

}  // namespace

void TabSinSafra::cdsSinaSafraAfterInsert(ClientDataSet& sender) {
  focaColuna(*f.dbgSinalizadores, "VRLIMINFSAFR");
  if (f.dtsPadrao->state() == DataSetState::Insert) sender.fieldByName("NRCORSINSAFR").setAsFloat(kCorPadrao);
}

// Last check before a row is posted. The tests follow one another without returns, so they count
// on MensErro leaving by exception, which also keeps the row from being posted. An edited row
// skips the sobrepoe tests, since key presses cannot change its bounds in the grid.
void TabSinSafra::cdsSinaSafraBeforePost(ClientDataSet& sender) {
  if (!f.naAba(f.tshSinSafra)) return;
  DBGrid& grid = *f.dbgSinalizadores;
  auto recusa = [&](const char* coluna, const std::string& mensagem) {
    if (coluna) focaColuna(grid, coluna);
    Consiste::MensErro(mensagem);
  };
  const Field& inicio = sender.fieldByName("VRLIMINFSAFR");
  const Field& fim = sender.fieldByName("VRLIMSUPSAFR");
  if (f.dtsPadrao->state() == DataSetState::Edit || f.dtsPadrao->state() == DataSetState::Insert) {
    if (inicio.isNull()) recusa("VRLIMINFSAFR", f.msgPadrao->msg("LIMIINF_EMPTY"));
    if (fim.isNull()) recusa("VRLIMSUPSAFR", f.msgPadrao->msg("LIMISUP_EMPTY"));
    if (Consiste::EmptyString(sender.fieldByName("NMSINASAFRA").asString()))
      recusa("NMSINASAFRA", f.msgCalcNutr->msg("Desc_Inv"));
    const double S = inicio.asFloat(), E = fim.asFloat();
    if (foraDaFaixa(S)) recusa("VRLIMINFSAFR", f.msgPadrao->msg("LIMIINF_FORA"));
    if (foraDaFaixa(E)) recusa(nullptr, f.msgPadrao->msg("LIMISUP_FORA"));
    if (E < S) recusa("VRLIMSUPSAFR", f.msgPadrao->msg("LIMISUP_MENOR"));
    if (f.dtsPadrao->state() == DataSetState::Insert) {
      if (sobrepoe(S, kSemLimite)) recusa(nullptr, f.msgPadrao->msg("LIMIINF_SOBRE"));
      if (sobrepoe(S, E)) recusa(nullptr, f.msgPadrao->msg("LIMISUP_SOBRE"));
    }
    ClientDataSet& faixas = *f.cdsPesqFaixaSS;
    carregaPacote(faixas, f.netParamPla->appServer().call("GetPesqFaixa", {Variant(fim.asString())}));
    for (faixas.first(); !faixas.eof(); faixas.next()) {
      const double Rs = faixas.fieldByName("VRLIMINFSAFR").asFloat();
      const double Re = faixas.fieldByName("VRLIMSUPSAFR").asFloat();
      // For a new range 10 to 20, a stored 15 to 30 meets the first test (15 < 20, 30 > 20) and a
      // stored 12 to 18 the second (12 > 10, 18 <= 20). A stored 20 to 30 meets neither, so ranges
      // may touch here. An edited row does not clash with its own stored copy either, as the
      // bounds are equal.
      if ((Rs < E && Re > E) || (Rs > S && Re <= E)) recusa(nullptr, f.msgCalcNutr->msg("Intervalo_Sob"));
    }
  }
  if (sender.fieldByName("NRCORSINSAFR").isNull()) recusa("NRCORSINSAFR", f.msgPadrao->msg("Cor_Inf"));
  focaColuna(grid, "VRLIMINFSAFR");
}

// A refused save keeps the range as posted, with its change pending.
void TabSinSafra::cdsSinaSafraAfterDelete(ClientDataSet& sender) {
  if (sender.changeCount() > 0) {
    Aguarde aguarde(&f, 1);
    // The change log is merged only after the save succeeds; until then changeCount stays above
    // zero, and the next post or delete tries again.
    if (enviaAlteracoes(*f.netParamPla, sender, "SetSinaSafra")) sender.mergeChangeLog();
  }
  depoisDeGravar();
}

void TabSinSafra::cdsSinaSafraAfterCancel(ClientDataSet& sender) {
  // Drops the whole change log, so a range kept from a refused save goes too, not just the current
  // edit.
  sender.cancelUpdates();
  depoisDeGravar();
}

// The colour is shown by the cell's fill, never as a number.
void TabSinSafra::cdsSinaSafraNRCORSINSAFRGetText(Field&, std::string& text, bool) { text.clear(); }

void TabSinSafra::dtsSinaSafraStateChange(DataSource&) { mostraBotaoCor(); }

void TabSinSafra::dbgSinalizadoresColExit(Control&) {
  const std::string campo = campoAtual(*f.dbgSinalizadores);
  if (campo == "VRLIMINFSAFR")
    Vd_VrLimInfSafr(false);
  else if (campo == "VRLIMSUPSAFR")
    Vd_VrLimSupSafr(false);
}

void TabSinSafra::dbgSinalizadoresDrawColumnCell(DBGrid& sender, const Rect& rect, int dataCol, Column& column,
                                                 GridDrawState state) {
  const Field* cor = column.field();
  if (!cor || cor->fieldName() != "NRCORSINSAFR") {
    sender.defaultDrawColumnCell(rect, dataCol, column, state);
    return;
  }
  // A colour that is null or held as text is drawn with kCorPadrao, so the cell is filled in any
  // case.
  const Variant valor = cor->value();
  const bool numero = valor.kind() == Variant::Kind::Int || valor.kind() == Variant::Kind::Float;
  sender.canvas().brushColor = static_cast<Color>(numero ? valor.asFloat() : kCorPadrao);
  sender.canvas().fillRect(rect);
}

void TabSinSafra::dbgSinalizadoresEditButtonClick(Control&) {
  if (campoAtual(*f.dbgSinalizadores) != "NRCORSINSAFR") return;
  ClientDataSet* ds = f.dtsPadrao->dataSet();
  // The row must be in edit state before its colour can be written; one already being inserted or
  // edited is left as it is.
  if (ds && ds->state() == DataSetState::Browse) ds->edit();
  if (!f.cldPlanejamento->execute()) return;
  f.cdsSinaSafra->fieldByName("NRCORSINSAFR").setAsString(std::to_string(f.cldPlanejamento->color()));
}

void TabSinSafra::dbgSinalizadoresKeyPress(Control&, char32_t& key) {
  const std::string campo = campoAtual(*f.dbgSinalizadores);
  if (campo == "VRLIMINFSAFR" || campo == "VRLIMSUPSAFR") {
    // The range of a stored row cannot change, only its name and colour.
    if (f.dtsPadrao->state() != DataSetState::Insert && key != chars::enter) key = chars::none;
  } else if (campo == "NRCORSINSAFR") {
    const bool numerico =
        (key >= '0' && key <= '9') || key == '+' || key == ',' || key == '-' || key == 'E' || key == 'e';
    // Characters that can spell a number are swallowed, so a colour is picked in the dialog and
    // not typed.
    if (numerico) key = chars::none;
  }
}

// Works on new rows only. With `final` false a blank start passes, so the user can leave the
// column and fill it in later. A failure puts the focus back on this column and is rethrown, so
// the caller still gets the error.
void TabSinSafra::Vd_VrLimInfSafr(bool final) {
  ClientDataSet& ds = *f.cdsSinaSafra;
  if (ds.state() != DataSetState::Insert) return;
  Field& inicio = ds.fieldByName("VRLIMINFSAFR");
  try {
    if (inicio.isNull()) {
      if (final) Consiste::MensErro(f.msgPadrao->msg("LIMIINF_EMPTY"));
      return;
    }
    // Tested before the cut to a whole number: 100.5 is refused rather than stored as 100, while
    // 12.7 becomes 12.
    if (foraDaFaixa(inicio.asFloat())) Consiste::MensErro(f.msgPadrao->msg("LIMIINF_FORA"));
    inicio.setAsFloat(std::trunc(inicio.asFloat()));
    if (sobrepoe(inicio.asFloat(), kSemLimite)) Consiste::MensErro(f.msgPadrao->msg("LIMIINF_SOBRE"));
  } catch (...) {
    focaColuna(*f.dbgSinalizadores, "VRLIMINFSAFR");
    throw;
  }
}

void TabSinSafra::Vd_VrLimSupSafr(bool final) {
  ClientDataSet& ds = *f.cdsSinaSafra;
  if (ds.state() != DataSetState::Insert) return;
  Field& fim = ds.fieldByName("VRLIMSUPSAFR");
  try {
    if (fim.isNull()) {
      if (final) Consiste::MensErro(f.msgPadrao->msg("LIMISUP_EMPTY"));
      return;
    }
    if (foraDaFaixa(fim.asFloat())) Consiste::MensErro(f.msgPadrao->msg("LIMISUP_FORA"));
    // Once the start is whole, cutting the end afterwards cannot take it below the start: 10 and
    // 10.6 give 10 and 10.
    if (ds.fieldByName("VRLIMINFSAFR").asFloat() > fim.asFloat()) Consiste::MensErro(f.msgPadrao->msg("LIMISUP_MENOR"));
    fim.setAsFloat(std::trunc(fim.asFloat()));
    if (sobrepoe(kSemLimite, fim.asFloat())) Consiste::MensErro(f.msgPadrao->msg("LIMISUP_SOBRE"));
  } catch (...) {
    focaColuna(*f.dbgSinalizadores, "VRLIMSUPSAFR");
    throw;
  }
}

// Each call asks the server and replaces what cdsSinaSafraAux held. 999 can stand for a missing
// bound because accepted bounds end at 100.
bool TabSinSafra::sobrepoe(double inicio, double fim) {
  carregaPacote(*f.cdsSinaSafraAux,
                f.netParamPla->appServer().call("GetSinaSafraAux", {Variant(inicio), Variant(fim)}));
  return !f.cdsSinaSafraAux->isEmpty();
}

void TabSinSafra::mostraBotaoCor() {
  DBGrid& grid = *f.dbgSinalizadores;
  const int coluna = grid.columnOf("NRCORSINSAFR");
  const bool linhas = f.cdsSinaSafra->active() && !f.cdsSinaSafra->isEmpty();
  // A negative index means the grid has no such column, and there is no button to set.
  if (coluna >= 0) grid.column(coluna).setButtonStyle(linhas ? ColumnButtonStyle::Ellipsis : ColumnButtonStyle::None);
}

void TabSinSafra::depoisDeGravar() {
  mostraBotaoCor();
  // While a row is still being edited the commands stay as they are.
  if (f.cdsSinaSafra->state() != DataSetState::Browse) return;
  if (f.cdsSinaSafra->isEmpty())
    f.Habilita_Vazio();
  else
    tshSinSafraEnter();
}

}  // namespace pp
