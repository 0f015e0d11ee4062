#include "branch/dados_transp.h"

#include <memory>

#include "core/errors.h"
#include "core/packet.h"
#include "core/variant.h"
#include "data/client_dataset.h"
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
#include "net/net_connection.h"
#include "shell/aguarde.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabDadosTransp::TabDadosTransp(TfrmParamPla& form) : AbaParamPla(form, *form.tshDadosTransp, form.mnuDadosTransp) {}

// --- the shell's rows for this tab

void TabDadosTransp::aoMudarAba() {
  f.Habilita(false, true, false, false, true);
  f.carregaUnidMedFili();
}

bool TabDadosTransp::alterar() {
  if (f.activeControl() == f.dbgUnidMedidaFili) f.cdsUnidMedidaFili->edit();
  return true;
}

void TabDadosTransp::depoisConfirmar() {
  ClientDataSet& unidades = *f.cdsUnidMedidaFili;
  if (unidades.state() == DataSetState::Edit) unidades.post();
  f.Habilita(false, true, false, false, true);
  f.habilitaGravacao(false);
  if (unidades.active() && unidades.changeCount() > 0) {
    Aguarde aguarde(&f, 1);
    const Variant delta(std::make_shared<DataPacket>(unidades.delta()));
    Consiste::CheckResultServ(
        f.netParamPla->appServer().call("SetUnidMedFili", {Variant(f.branchCode()), delta}), true, 0);
    // Saved: the same changes are not sent again by a later confirm.
    unidades.mergeChangeLog();
  }
  liberaDadosTransp();
}

void TabDadosTransp::depoisCancelar() {
  ClientDataSet& unidades = *f.cdsUnidMedidaFili;
  if (f.activeControl() == f.dbgUnidMedidaFili) {
    if (f.msgPadrao->showMsg("Desf_Unid", DialogType::Confirmation, DialogButton::Yes | DialogButton::No) !=
        ModalResult::Yes)
      throw Abort();
    if (unidades.editing()) unidades.cancel();
  } else if (f.activeControl() == f.dbePeMinCont) {
    throw Abort();
  }
  f.Habilita(false, true, false, false, true);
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
  for (const auto& a : f.abas())
    if (a->menuItem() && a->menuItem() != f.mnuAvisos && a->menuItem() != f.mnuAvaliacaoVet)
      a->menuItem()->setEnabled(a->sheet().enabled());
  f.mnuGeral->setEnabled(f.tshPadrao->enabled());
  f.mnuFilial->setEnabled(f.tshFilial->enabled());
  Consiste::SetChildEnabled(*f.panFiltro, true);
  for (Control* c : {static_cast<Control*>(f.lblPeMinCont), static_cast<Control*>(f.dbePeMinCont),
                     static_cast<Control*>(f.lblPercent)})
    c->setEnabled(true);
}

// --- the tab's own handlers

}  // namespace pp
