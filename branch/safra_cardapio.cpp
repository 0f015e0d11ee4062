#include "branch/safra_cardapio.h"

#include <memory>

#include "core/packet.h"
#include "core/variant.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "host/consiste.h"
#include "net/net_connection.h"
#include "shell/aguarde.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabSafra::TabSafra(TfrmParamPla& form) : AbaParamPla(form, *form.tshSafra, form.mnuSafCard) {}

// --- the shell's rows for this tab

void TabSafra::entrar() { tshSafraEnter(); }
void TabSafra::aoEntrarPagina() { tshSafraEnter(); }

// A branch without a parameter record gets an empty one, saved at once.
void TabSafra::aoMudarPagina() {
  f.carregaFilial();
  if (f.cdsParamPlaneja->isEmpty()) {
    f.cdsParamPlaneja->insert();
    f.cdsParamPlaneja->fieldByName("CDFILIAL").setAsString(f.branchCode());
    f.cdsParamPlaneja->post();
  } else {
    f.coloreAmostras();
  }
  tshSafraEnter();
}

void TabSafra::aoMudarAba() {
  if (!(f.dataSetPadrao() && f.dataSetPadrao()->editing())) f.dtsPadrao->setDataSet(f.cdsParamPlaneja);
  f.carregaCardDesc();
  f.Habilita(false, true, false, false, true);
}

void TabSafra::aoEntrarFilial() {
  f.carregaCardDesc();
  f.Habilita(false, true, false, false, true);
}

bool TabSafra::confirmar() {
  ClientDataSet& limites = *f.cdsCustMaxMinCard;
  if (limites.active()) {
    if (limites.state() == DataSetState::Browse) limites.edit();
    limites.fieldByName("CDFILIAL").setAsString(f.branchCode());
    if (limites.editing()) limites.post();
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
  if (f.cdsAuxLibCard->editing()) f.cdsAuxLibCard->post();
  return true;
}

bool TabSafra::cancelar() {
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
  f.Habilita(false, true, false, false, true);
  f.coloreAmostras();
}

void TabSafra::tshSafraEnter() {
  f.Atualiza_DataSources();
  f.entraRegistroFilial();
  const bool bloqueio = f.cdsCustMaxMinCard->active() && !f.cdsCustMaxMinCard->isEmpty() &&
                        f.cdsCustMaxMinCard->fieldByName("IDBLQFECHCARD").asString() == "S";
  if (f.chbBlqFechCard->checked() != bloqueio) {
    f.boIgnoraCliqueBlqFech = true;
    f.chbBlqFechCard->setChecked(bloqueio);
  }
}

// --- the tab's own handlers

}  // namespace pp
