#include "branch/dados_transp.h"

#include <memory>

#include "core/errors.h"
#include "core/packet.h"
#include "core/variant.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "data/field.h"
#include "forms/db/db_controls.h"
#include "forms/grid/dbgrid.h"
#include "forms/label.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "forms/panels.h"
#include "forms/services.h"
#include "host/consiste.h"
#include "host/consiste_controls.h"
#include "host/messages.h"
#include "host/net_connection.h"
#include "shell/Cli_pla01900.h"
#include "shell/aguarde.h"

namespace pp {

TabDadosTransp::TabDadosTransp(TfrmParamPla& form) : AbaParamPla(form, *form.tshDadosTransp, form.mnuDadosTransp) {
  f.scbDadosTransp->onEnter = [this](Control&) { scbDadosTranspEnter(); };
  f.dbePeMinCont->onKeyPress = [this](Control&, char32_t& key) { dbePeMinContKeyPress(key); };
  f.dbgUnidMedidaFili->onKeyDown = [this](Control&, Key& key, ShiftState shift) {
    dbgUnidMedidaFiliKeyDown(key, shift);
  };
  ClientDataSet& unidades = *f.cdsUnidMedidaFili;
  unidades.beforeInsert = [this](ClientDataSet& ds) { cdsUnidMedidaFiliBeforeInsert(ds); };
  unidades.afterEdit = [this](ClientDataSet& ds) { cdsUnidMedidaFiliAfterEdit(ds); };
  unidades.beforePost = [this](ClientDataSet& ds) { cdsUnidMedidaFiliBeforePost(ds); };
}

TabDadosTransp::~TabDadosTransp() {
  f.scbDadosTransp->onEnter = nullptr;
  f.dbePeMinCont->onKeyPress = nullptr;
  f.dbgUnidMedidaFili->onKeyDown = nullptr;
  ClientDataSet& unidades = *f.cdsUnidMedidaFili;
  unidades.beforeInsert = unidades.afterEdit = unidades.beforePost = nullptr;
}

// --- the shell's rows for this tab

void TabDadosTransp::aoMudarAba() {
  f.Habilita(kAlterarVerificar);
  f.carregaUnidMedFili();
}

bool TabDadosTransp::alterar() {
  if (f.activeControl() == f.dbgUnidMedidaFili) f.cdsUnidMedidaFili->edit();
  return true;
}

void TabDadosTransp::depoisConfirmar() {
  ClientDataSet& unidades = *f.cdsUnidMedidaFili;
  try {
    if (unidades.state() == DataSetState::Edit) unidades.post();
  } catch (...) {
    // A refused row stays in edit: the screen stays locked on it, with
    // cancel and confirm usable.
    cdsUnidMedidaFiliAfterEdit(unidades);
    throw;
  }
  f.Habilita(kAlterarVerificar);
  f.habilitaGravacao(false);
  if (unidades.active() && unidades.changeCount() > 0) {
    try {
      Aguarde aguarde(&f, 1);
      const Variant delta(std::make_shared<DataPacket>(unidades.delta()));
      Consiste::CheckResultServ(f.netParamPla->appServer().call("SetUnidMedFili", {Variant(f.branchCode()), delta}),
                                true, 0);
    } catch (...) {
      // Nothing was stored: the changes stay pending and the screen locked
      // on them, with cancel and confirm usable again.
      cdsUnidMedidaFiliAfterEdit(unidades);
      throw;
    }
    // Saved: the same changes are not sent again by a later confirm.
    unidades.mergeChangeLog();
  }
  liberaDadosTransp();
}

bool TabDadosTransp::cancelar() {
  // Asked before any step of the cancel: while the question is up the
  // screen still shows the edit, and "Não" leaves everything as it was.
  if (f.activeControl() == f.dbgUnidMedidaFili &&
      f.msgPadrao->showMsg("Desf_Unid", DialogType::Confirmation, DialogButton::Yes | DialogButton::No) !=
          ModalResult::Yes)
    throw Abort();
  return false;
}

void TabDadosTransp::depoisCancelar() {
  ClientDataSet& unidades = *f.cdsUnidMedidaFili;
  if (f.activeControl() == f.dbgUnidMedidaFili) {
    if (unidades.editing()) unidades.cancel();
  } else if (f.activeControl() == f.dbePeMinCont) {
    throw Abort();
  }
  f.Habilita(kAlterarVerificar);
  f.habilitaGravacao(false);
  if (unidades.active() && unidades.changeCount() > 0) {
    unidades.cancelUpdates();
    f.carregaUnidMedFili();
  }
  liberaDadosTransp();
}

void TabDadosTransp::verificar() { f.carregaUnidMedFili(); }

void TabDadosTransp::liberaDadosTransp() {
  f.tshPadrao->setEnabled(true);
  for (TabSheet* s : f.pgcPlanejFili->pages())
    if (s != f.tshProducaoDistribucao) s->setEnabled(true);
  menusPelasAbas();
  Consiste::SetChildEnabled(*f.panFiltro, true);
  for (Control* c : {static_cast<Control*>(f.lblPeMinCont), static_cast<Control*>(f.dbePeMinCont),
                     static_cast<Control*>(f.lblPercent)})
    c->setEnabled(true);
}

void TabDadosTransp::menusPelasAbas() {
  for (const auto& a : f.abas())
    if (a->itemMenu() && a->itemMenu() != f.mnuAvisos && a->itemMenu() != f.mnuAvaliacaoVet)
      a->itemMenu()->setEnabled(a->folha().enabled());
  f.mnuGeral->setEnabled(f.tshPadrao->enabled());
  f.mnuFilial->setEnabled(f.tshFilial->enabled());
}

// --- the tab's own handlers

// The requisition file name is bound only while its own tab is shown.
void TabDadosTransp::scbDadosTranspEnter() {
  f.dbeArquivo->setDataSource(nullptr);
  f.dbeArquivo->setDataField("");
  f.dtsPadrao->setDataSet(f.cdsParamPlaneja);
}

// An exponent would let a float field take values like "1e5".
void TabDadosTransp::dbePeMinContKeyPress(char32_t& key) {
  if (key == U'e' || key == U'E') key = 0;
}

// The rows are the server's units of measure: the grid neither removes one
// (the server keeps every unit's row, so a removal could never be saved)
// nor adds one.
void TabDadosTransp::dbgUnidMedidaFiliKeyDown(Key& key, ShiftState shift) {
  if (key == keys::del && shift.ctrlOnly()) key = keys::none;
}

void TabDadosTransp::cdsUnidMedidaFiliBeforeInsert(ClientDataSet&) { throw Abort(); }

// Editing the sample quantities locks everything but this tab, its cancel
// and confirm, and the minimum percentage is not edited at the same time.
void TabDadosTransp::cdsUnidMedidaFiliAfterEdit(ClientDataSet&) {
  f.Habilita(kNenhumComando);
  f.habilitaGravacao(true);
  Consiste::SetChildEnabled(*f.panFiltro, false);
  for (Control* c : {static_cast<Control*>(f.lblPeMinCont), static_cast<Control*>(f.dbePeMinCont),
                     static_cast<Control*>(f.lblPercent)})
    c->setEnabled(false);
  f.tshPadrao->setEnabled(false);
  TabSheet* ativa = f.pgcPlanejFili->activePage();
  for (TabSheet* s : f.pgcPlanejFili->pages())
    if (s != f.tshProducaoDistribucao) s->setEnabled(s == ativa);
  menusPelasAbas();
}

void TabDadosTransp::cdsUnidMedidaFiliBeforePost(ClientDataSet& ds) {
  Field& quantidade = ds.fieldByName("QTAMOSTRAUN");
  if (Consiste::EmptyString(quantidade.asString())) quantidade.setAsFloat(0);
  if (quantidade.asFloat() < 0) {
    focaColuna(*f.dbgUnidMedidaFili, "QTAMOSTRAUN");
    Consiste::MensErro(f.msgPadrao->msg("QTAMOS_INV"));
  }
}

}  // namespace pp
