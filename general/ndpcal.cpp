#include "general/ndpcal.h"

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/grid/dbgrid.h"
#include "net/net_connection.h"
#include "shell/server_results.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabNDPCAL::TabNDPCAL(TfrmParamPla& form) : AbaParamPla(form, *form.tshNDPCAL, form.mnuCalNDPCAL) {}

// --- the shell's rows for this tab

void TabNDPCAL::entrar() { tshNDPCALEnter(); }
void TabNDPCAL::aoEntrarPagina() { tshNDPCALEnter(); }

void TabNDPCAL::aoMudarPagina() {
  if (f.cdsNDPCal->state() == DataSetState::Browse && f.cdsNDPCal->isEmpty()) f.Habilita_Vazio();
}

void TabNDPCAL::aoMudarAba() { carregaNDPCAL(); }

void TabNDPCAL::incluir() {
  f.dbgFatCalc->setEnabled(true);
  f.cdsNDPCal->insert();
  focaColuna(*f.dbgFatCalc, "CDARVPROD");
}

bool TabNDPCAL::alterar() {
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
  if (f.cdsNDPCal->state() != DataSetState::Browse) return;
  f.dtsPadrao->setDataSet(f.cdsNDPCal);
  if (f.cdsNDPCal->isEmpty())
    f.Habilita_Vazio();
  else
    tshNDPCALEnter();
}

// --- the tab's own handlers

}  // namespace pp
