// Confirm, cancel and verify: the steps every tab shares, with each tab's
// own case in its file.
#include "core/errors.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/buttons.h"
#include "forms/combobox.h"
#include "forms/edit.h"
#include "forms/pagecontrol.h"
#include "forms/services.h"
#include "host/consiste.h"
#include "host/lib00500.h"
#include "host/messages.h"
#include "shell/Cli_pla01900.h"

namespace pp {

void TfrmParamPla::sbtConfirmarClick(Component& sender) {
  for (const auto& a : abas()) a->antesDeConfirmar();
  AbaParamPla* aba = abaAtiva();
  if (!aba || aba->confirmar()) TfrmPadraoGrid::sbtConfirmarClick(sender);
  // The cost basis that alter edits on a branch whose planning parameters
  // its default branch maintains, wherever alter was pressed.
  if (naFilial() && cdsIdComCusPerc->editing()) cdsIdComCusPerc->post();
  if (naFilial() && pgcPlanejFili->activePage() != tshRISL) Habilita(kAlterarVerificar);
  if (aba) aba->depoisConfirmar();
}

void TfrmParamPla::confirmaCancelamento() {
  if (msgMensagensPadroes->showMsg("Canc", DialogType::Confirmation, DialogButton::Yes | DialogButton::No) !=
      ModalResult::Yes)
    throw Abort();
}

void TfrmParamPla::sbtCancelarClick(Component& sender) {
  AbaParamPla* aba = abaAtiva();
  bool tratado = false;
  // The menu cost limits of tab "Safra e Cardápio", whichever page is shown.
  const bool ePropria = naAba(tshReqPrat) || naAba(tshRISL);
  ClientDataSet* atual = dataSetPadrao();
  if (naFilial() && !naAba(tshPlanejamento) && cdsIdComCusPerc->editing() && !(atual && atual->editing())) {
    // The cost basis alone, edited by alter away from tab "Planejamento".
    confirmaCancelamento();
    for (const auto& a : abas()) a->desfazBaseCusto();
    tratado = true;
  } else if (!ePropria && pgcPlanejFili->activePage() == tshSafra && cdsCustMaxMinCard->editing()) {
    confirmaCancelamento();
    cdsCustMaxMinCard->cancel();
    sbtVerificarClick(sender);
    tratado = true;
  } else if (aba) {
    tratado = aba->cancelar();
  }
  if (!tratado) {
    TfrmPadraoGrid::sbtCancelarClick(sender);
    carregaParamGeral();
  }
  if (naFilial() && !naAba(tshRISL) && !naAba(tshDadosTransp) && dtsPadrao->state() == DataSetState::Browse)
    Habilita(kAlterarVerificar);
  if (aba) aba->depoisCancelar();
}

void TfrmParamPla::sbtVerificarClick(Component&) {
  carregaRetiMere();
  if (naFilial() && !Consiste::EmptyString(branchCode())) {
    carregaFilial();
    const std::string desc =
        cdsCustMaxMinCard->isEmpty() ? std::string() : cdsCustMaxMinCard->fieldByName("CDTIPOCUSTODESC").asString();
    if (!desc.empty())
      Lib00500::PreencheCombo(*cbbTipoCustoCard, desc, cdsCustMaxMinCard->fieldByName("NMTIPOCUSTO").asString());
    else if (!cbbTipoCustoCard->items().empty())
      cbbTipoCustoCard->setItemIndex(0);
    for (const auto& a : abas()) a->filialCarregada();
  }
  if (AbaParamPla* aba = abaAtiva()) aba->verificar();
}

}  // namespace pp
