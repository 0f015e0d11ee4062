#include "branch/el_cardapio.h"

#include <memory>

#include "core/packet.h"
#include "core/variant.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/db/db_controls.h"
#include "forms/panels.h"
#include "host/consiste.h"
#include "host/consiste_controls.h"
#include "net/net_connection.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabElCardapio::TabElCardapio(TfrmParamPla& form) : AbaParamPla(form, *form.tshElCardapio, form.mnuElaboraCard) {}

// --- the shell's rows for this tab

Control* TabElCardapio::primeiroCampo() { return f.cbbmontCard; }

bool TabElCardapio::alterar() {
  f.cdsParamPlaneja->edit();
  f.Habilita(false, false, false, false, false);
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

// The common cancel acts on the branch record even when only the
// equivalent dishes were browsed.
bool TabElCardapio::cancelar() {
  ClientDataSet* atual = f.dataSetPadrao();
  if (f.cdsServPratEquiv->state() == DataSetState::Browse && !(atual && atual->editing())) {
    f.dtsPadrao->setDataSet(f.cdsParamPlaneja);
    if (f.cdsParamPlaneja->controlsDisabled()) f.cdsParamPlaneja->enableControls();
    if (f.cdsParamPlaneja->active()) f.cdsParamPlaneja->edit();
  }
  return false;
}

void TabElCardapio::verificar() { tshElCardapioEnter(); }

void TabElCardapio::tshElCardapioEnter() {}

// --- the tab's own handlers

}  // namespace pp
