/*
 * Maintains a list of products, each with a calculation factor (VRFATCALNDPC), in the data set
 * cdsNDPCal. Opening the tab or verifying reads the list from the server, and each post or delete
 * sends its change back at once. The product is chosen only while a row is inserted, by typing its
 * code or by searching; in a stored row only the factor can change, which the key handlers
 * enforce. Both values are checked leniently when a column is left and in full before the post.
 */
#include "general/ndpcal.h"

#include <string>

#include "core/errors.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/grid/dbgrid.h"
#include "general/coluna_atual.h"
#include "general/grava_lista.h"
#include "host/adoibquery.h"
#include "host/consiste.h"
#include "host/context.h"
#include "host/messages.h"
#include "host/net_connection.h"
#include "host/pesquisa.h"
#include "host/tabvalid.h"
#include "shell/Cli_pla01900.h"
#include "shell/server_results.h"

namespace pp {

TabNDPCAL::TabNDPCAL(TfrmParamPla& form) : AbaParamPla(form, *form.tshNDPCAL, form.mnuCalNDPCAL) {
  ClientDataSet& ds = *f.cdsNDPCal;
  ds.beforeInsert = [this](ClientDataSet& s) { cdsNDPCalBeforeInsert(s); };
  ds.beforePost = [this](ClientDataSet& s) { cdsNDPCalBeforePost(s); };
  ds.afterPost = [this](ClientDataSet& s) { cdsNDPCalAfterPost(s); };
  ds.afterDelete = [this](ClientDataSet& s) { cdsNDPCalAfterDelete(s); };
  ds.afterCancel = [this](ClientDataSet& s) { cdsNDPCalAfterCancel(s); };
  f.dtsNDPCal->onStateChange = [this](DataSource& s) { dtsNDPCalStateChange(s); };
  DBGrid& grid = *f.dbgFatCalc;
  grid.onColExit = [this](Control& s) { dbgFatCalcColExit(s); };
  grid.onEditButtonClick = [this](Control& s) { dbgFatCalcEditButtonClick(s); };
  grid.onKeyPress = [this](Control& s, char32_t& key) { dbgFatCalcKeyPress(s, key); };
  grid.onKeyDown = [this](Control& s, Key& key, ShiftState shift) { dbgFatCalcKeyDown(s, key, shift); };
}

// --- the shell's rows for this tab

void TabNDPCAL::entrar() { tshNDPCALEnter(); }
void TabNDPCAL::aoEntrarPagina() { tshNDPCALEnter(); }

void TabNDPCAL::aoMudarPagina() {
  // A closed list is not in Browse, so this acts only on one that was loaded and found empty.
  if (f.cdsNDPCal->state() == DataSetState::Browse && f.cdsNDPCal->isEmpty()) f.Habilita_Vazio();
}

void TabNDPCAL::aoMudarAba() { carregaNDPCAL(); }

void TabNDPCAL::incluir() {
  // The grid is turned off whenever the list is empty, so the first row needs it turned on again.
  f.dbgFatCalc->setEnabled(true);
  f.cdsNDPCal->insert();
  focaColuna(*f.dbgFatCalc, "CDARVPROD");
}

bool TabNDPCAL::alterar() {
  // The factor is the one column open to change in a stored row.
  focaColuna(*f.dbgFatCalc, "VRFATCALNDPC");
  return true;
}

void TabNDPCAL::depoisExcluir() {
  if (f.cdsNDPCal->isEmpty()) f.dbgFatCalc->setEnabled(false);
}

void TabNDPCAL::verificar() { carregaNDPCAL(); }

void TabNDPCAL::tshNDPCALEnter() { f.Atualiza_DataSources(); }

void TabNDPCAL::carregaNDPCAL() {
  carregaPacote(*f.cdsNDPCal, f.netParamPla->appServer().call("GetNDPCAL"));
  if (f.cdsNDPCal->isEmpty()) f.dbgFatCalc->setEnabled(false);
  // Unless the list is open and browsing after the load, dtsPadrao and the commands stay as they
  // were.
  if (f.cdsNDPCal->state() != DataSetState::Browse) return;
  f.dtsPadrao->setDataSet(f.cdsNDPCal);
  if (f.cdsNDPCal->isEmpty())
    f.Habilita_Vazio();
  else
    tshNDPCALEnter();
}

// --- the tab's own handlers

namespace {

// The columns locked once a row is stored; both key handlers rely on this test.
bool colunaDoProduto(const DBGrid& grid) {
  const std::string campo = campoAtual(grid);
  return campo == "CDARVPROD" || campo == "NMPRODUTO";
}

}  // namespace

// Covers inserts that do not come through incluir, so a new row begins at the product code in
// either case.
void TabNDPCAL::cdsNDPCalBeforeInsert(ClientDataSet&) { focaColuna(*f.dbgFatCalc, "CDARVPROD"); }

void TabNDPCAL::cdsNDPCalBeforePost(ClientDataSet&) {
  // The checks belong to the visible tab; a post made while another tab is shown goes through
  // without them.
  if (!f.naAba(f.tshNDPCAL)) return;
  Vd_CdProduto(true);
  Vd_VrFatCalNDPC(true);
}

void TabNDPCAL::cdsNDPCalAfterPost(ClientDataSet&) { gravaNDPCAL(); }

// Unlike a post, a delete can leave the list empty, so the commands are decided again after the
// change is sent.
void TabNDPCAL::cdsNDPCalAfterDelete(ClientDataSet&) {
  gravaNDPCAL();
  depoisDeGravar();
}

void TabNDPCAL::cdsNDPCalAfterCancel(ClientDataSet& sender) {
  sender.cancelUpdates();
  if (sender.state() != DataSetState::Browse) return;
  // Cancelling the first row of an empty list leaves no rows, and the grid goes off again as after
  // a load.
  if (sender.isEmpty()) f.dbgFatCalc->setEnabled(false);
  depoisDeGravar();
}

// The product of a stored row cannot change, so its search button shows
// only while a row is being inserted.
void TabNDPCAL::dtsNDPCalStateChange(DataSource& sender) {
  const int coluna = f.dbgFatCalc->columnOf("CDARVPROD");
  // Without a product code column in the grid there is no button to set.
  if (coluna < 0) return;
  f.dbgFatCalc->column(coluna).setButtonStyle(sender.state() == DataSetState::Insert ? ColumnButtonStyle::Ellipsis
                                                                                     : ColumnButtonStyle::None);
}

void TabNDPCAL::dbgFatCalcColExit(Control&) {
  const std::string campo = campoAtual(*f.dbgFatCalc);
  if (campo == "CDARVPROD")
    Vd_CdProduto(false);
  else if (campo == "VRFATCALNDPC")
    Vd_VrFatCalNDPC(false);
}

void TabNDPCAL::dbgFatCalcEditButtonClick(Control&) {
  if (campoAtual(*f.dbgFatCalc) != "CDARVPROD" || f.cdsNDPCal->state() != DataSetState::Insert) return;
  f.qryProduto->close();
  // A search given up leaves the row untouched.
  if (!Pesquisa::Pesquisar_Plus(f.dtsProduto, f.msgPadrao->msg("Produto"), false, true)) return;
  ClientDataSet& ds = *f.cdsNDPCal;
  // The three fields are copied together so that the key, the code and the name all describe the
  // same product.
  for (const char* nome : {"CDPRODUTO", "CDARVPROD", "NMPRODUTO"})
    ds.fieldByName(nome).setValue(f.qryProduto->fieldByName(nome).value());
}

void TabNDPCAL::dbgFatCalcKeyPress(Control&, char32_t& key) {
  if (!f.naAba(f.tshNDPCAL)) return;
  if (f.cdsNDPCal->isEmpty()) {
    key = chars::none;
    return;
  }
  if (colunaDoProduto(*f.dbgFatCalc) && f.cdsNDPCal->state() != DataSetState::Insert) {
    const bool passa = key == chars::tab || key == chars::enter || (key >= 37 && key <= 40);
    if (!passa) key = chars::none;
  } else if (campoAtual(*f.dbgFatCalc) == "VRFATCALNDPC" && (key == '+' || key == '-' || key == 'E' || key == 'e')) {
    // The factor has to be above zero and is typed without sign or exponent; a minus could only
    // lead to a value that Vd_VrFatCalNDPC refuses.
    key = chars::none;
  }
}

void TabNDPCAL::dbgFatCalcKeyDown(Control& sender, Key& key, ShiftState shift) {
  // In a VCL-style grid Ctrl+Del deletes the current row; swallowing it leaves deletion to the
  // tab's delete command.
  if (key == keys::del && shift.ctrl) {
    key = keys::none;
    return;
  }
  // Del does not arrive as a character, so the key press handler cannot stop it. Del and Backspace
  // are therefore blocked here for the product columns of a stored row.
  auto* grid = dynamic_cast<DBGrid*>(&sender);
  if (grid == f.dbgFatCalc && f.naAba(f.tshNDPCAL) && colunaDoProduto(*grid) &&
      f.dtsPadrao->state() != DataSetState::Insert && (key == keys::backspace || key == keys::del))
    key = keys::none;
}

void TabNDPCAL::Vd_CdProduto(bool final) {
  if (f.dtsPadrao->state() != DataSetState::Insert) return;
  ClientDataSet& ds = *f.cdsNDPCal;
  focaSeFalhar(*f.dbgFatCalc, "CDARVPROD", [&] {
    // Cleared before anything is checked, so a code that is refused does not keep the name of the
    // product entered before it.
    ds.fieldByName("NMPRODUTO").clear();
    std::string codigo = ds.fieldByName("CDARVPROD").asString();
    if (Consiste::EmptyString(codigo)) {
      if (final) Consiste::MensErro(f.msgPadrao->msg("COD_DEVE_SER"));
      return;
    }
    Tabvalid::ValidEx(f.dtsProduto, Vindmar::pkProduto, codigo, Tabvalid::voNivel, "", false);
    const Variant resposta = f.netParamPla->appServer().call("VdProduto", {Variant(codigo)});
    // The server answers with text when it has a verdict on the code: empty text accepts it, other
    // text refuses it. A reply that is not text is handed to the general result check.
    if (!resposta.isText()) Consiste::CheckResultServ(resposta, true, 0);
    const std::string texto = resposta.isText() ? resposta.asText() : std::string();
    if (!Consiste::EmptyString(texto)) {
      // The text may be a key of msgPadrao, in which case its message is shown; otherwise the text
      // itself is.
      const std::string* mensagem = f.msgPadrao->find(texto);
      Consiste::MensErro(mensagem ? *mensagem : texto);
    }
    TADOIBQuery& produto = *f.qryValidProd;
    // The query is closed before its parameter changes and then reopened, so it reads the product
    // of this code and not the previous one.
    produto.close();
    produto.paramByName("P_CDARVPROD").setAsString(codigo);
    produto.open();
    const bool achou = !produto.isEmpty();
    // Name and internal code come from the same row; when no product is found both are emptied
    // rather than left from an earlier one.
    ds.fieldByName("NMPRODUTO").setAsString(achou ? produto.fieldByName("NMPRODUTO").asString() : std::string());
    ds.fieldByName("CDPRODUTO").setAsString(achou ? produto.fieldByName("CDPRODUTO").asString() : std::string());
  });
}

// A blank factor is an error only before a post, but zero or less is refused on leaving the column
// too: 0 fails, 0.5 passes.
void TabNDPCAL::Vd_VrFatCalNDPC(bool final) {
  const DataSetState estado = f.dtsPadrao->state();
  if (estado != DataSetState::Edit && estado != DataSetState::Insert) return;
  const Field& fator = f.cdsNDPCal->fieldByName("VRFATCALNDPC");
  focaSeFalhar(*f.dbgFatCalc, "VRFATCALNDPC", [&] {
    if (fator.isNull()) {
      if (final) Consiste::MensErro(f.msgCalcNutr->msg("Fator_inf"));
    } else if (fator.asFloat() <= 0) {
      Consiste::MensErro(f.msgCalcNutr->msg("Fat_Calc"));
    }
  });
}

// A refused save keeps the row as posted, with its change pending.
void TabNDPCAL::gravaNDPCAL() {
  if (enviaAlteracoes(*f.netParamPla, *f.cdsNDPCal, "SetNDPCAL")) f.cdsNDPCal->mergeChangeLog();
}

// Shared by delete and cancel: an empty list gets the commands for no rows, any other rebinds the
// tab.
void TabNDPCAL::depoisDeGravar() {
  ClientDataSet& ds = *f.cdsNDPCal;
  if (ds.state() != DataSetState::Browse) return;
  if (ds.isEmpty())
    f.Habilita_Vazio();
  else
    tshNDPCALEnter();
}

}  // namespace pp
