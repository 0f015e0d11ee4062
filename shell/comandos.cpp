// Include, alter and delete: each tab's part, then what the shell does for
// every tab.
#include "core/errors.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/buttons.h"
#include "forms/db/db_controls.h"
#include "forms/grid/dbgrid.h"
#include "forms/pagecontrol.h"
#include "host/messages.h"
#include "host/net_connection.h"
#include "shell/Cli_pla01900.h"
#include "shell/server_results.h"

namespace pp {

void TfrmParamPla::sbtIncluirClick(Component&) {
  if (AbaParamPla* aba = abaAtiva()) aba->incluir();
}

void TfrmParamPla::sbtAlterarClick(Component& sender) {
  carregaPacote(*cdsParamTabelas, netParamPla->appServer().call("getParamFiliPdr", {Variant(branchCode())}));
  AbaParamPla* aba = abaAtiva();
  if (aba && !aba->alterar()) return;

  // Alter chosen while a tab has the focus: the focus goes into the tab.
  const WinControl* ativo = activeControl();
  if (aba && (ativo == pgcPadrao || ativo == pgcPlanejGeral || ativo == pgcPlanejFili))
    selectNext(&aba->folha(), true, true);
  if (dbeArquivo->focused()) {
    Atualiza_DataSources();
    dtsPadrao->setDataSet(cdsParamGeral);
    cdsParamGeral->edit();
    dbeArquivo->setFocus();
  }

  if (naAba(tshDadosTransp)) {
    if (activeControl() != dbgUnidMedidaFili) {
      cdsParamPlaneja->edit();
      if (dbePeMinCont->canFocus()) dbePeMinCont->setFocus();
    }
    return;
  }
  if (naGeral() || naAba(tshRISL))
    TfrmPadraoGrid::sbtAlterarClick(sender);
  else if (naFilial())
    alteraRegistroFilial();
}

void TfrmParamPla::alteraRegistroFilial() {
  const bool planeja = cdsParamTabelas->locate("NMTABPARAMFILI", Variant("PARAMPLANEJA"));
  const bool filial = cdsParamTabelas->locate("NMTABPARAMFILI", Variant("PARAMFILIAL"));
  if (planeja && filial) throw Error(msgPadrao->msg("as_duas"));
  // Nothing on "Cálculo do Consumo Planejado" shows either record: an edit
  // started there would be hidden, and its confirm and cancel end only the
  // tab's own lists.
  if (naAba(tshCalcConsPlan)) return;
  if (planeja)
    cdsIdComCusPerc->edit();
  else
    cdsParamPlaneja->edit();
}

void TfrmParamPla::sbtExcluirClick(Component&) {
  AbaParamPla* aba = abaAtiva();
  if (!aba) return;
  aba->excluir();
  aba->depoisExcluir();
}

}  // namespace pp
