#include "branch/risl.h"

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/buttons.h"
#include "forms/grid/dbgrid.h"
#include "host/adoibquery.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabRISL::TabRISL(TfrmParamPla& form) : AbaParamPla(form, *form.tshRISL, form.mnuMetas) {}

// --- the shell's rows for this tab

void TabRISL::entrar() { tshRISLEnter(); }
void TabRISL::aoEntrarPagina() { tshRISLEnter(); }

void TabRISL::aoMudarPagina() {
  f.carregaRISL();
  f.qryFilial->open();
  f.Habilita(false, false, false, false, true);
}

void TabRISL::aoMudarAba() {
  if (f.rislFechado()) f.carregaRISL();
  f.dtsPadrao->setDataSet(f.cdsMetaRISL);
  if (f.cdsMetaRISL->state() == DataSetState::Browse) f.habilitaLista(*f.cdsMetaRISL);
}

void TabRISL::incluir() {
  f.dbgMetas->setEnabled(true);
  f.cdsMetaRISL->insert();
  focaColuna(*f.dbgMetas, "VRPEMETAREIN");
}

// Alter in the month grid edits the month row; anywhere else, the weights.
bool TabRISL::alterar() {
  if (f.activeControl() != f.dbgMetas) {
    f.cdsPesoMetaRISL->edit();
    return false;
  }
  focaColuna(*f.dbgMetas, "VRPEMETAREIN");
  f.cdsMetaRISL->edit();
  return true;
}

void TabRISL::depoisExcluir() {
  if (!f.comandoHabilitado(TfrmPadraoGrid::Comando::Confirmar) &&
      !f.comandoHabilitado(TfrmPadraoGrid::Comando::Cancelar))
    f.habilitaLista(*f.cdsMetaRISL);
}

bool TabRISL::mudouEstado(bool) {
  const ClientDataSet* atual = f.dataSetPadrao();
  if (atual && atual->name() == f.cdsMetaRISL->name()) f.TfrmPadraoGrid::dtsPadraoStateChange(*f.dtsPadrao);
  return true;
}

void TabRISL::depoisConfirmar() {
  for (ClientDataSet* ds : {f.cdsMetaRISL, f.cdsGrTipoPrRI, f.cdsGrTipoPrSL, f.cdsPesoMetaRISL})
    if (ds->editing()) ds->post();
  SetPesoMetaRISL();
  if (f.dbgMetas->canFocus()) f.dbgMetas->setFocus();
  tshRISLEnter();
  f.Habilita_Pagina(*f.dtsPadrao);
  f.habilitaLista(*f.cdsMetaRISL);
  f.habilitaGravacao(false);
}

bool TabRISL::cancelar() {
  f.confirmaCancelamento();
  ClientDataSet* const listas[] = {f.cdsMetaRISL, f.cdsGrTipoPrRI, f.cdsGrTipoPrSL, f.cdsPesoMetaRISL};
  for (ClientDataSet* ds : listas)
    if (ds->editing()) ds->cancel();
  if (f.dbgMetas->canFocus()) f.dbgMetas->setFocus();
  tshRISLEnter();
  f.Habilita_Pagina(*f.dtsPadrao);
  f.sbtVerificarClick(*f.sbtVerificar);
  f.habilitaLista(*f.cdsMetaRISL);
  return true;
}

void TabRISL::verificar() {
  f.carregaRISL();
  if (f.cdsMetaRISL->state() == DataSetState::Browse &&
      !f.comandoHabilitado(TfrmPadraoGrid::Comando::Confirmar) &&
      !f.comandoHabilitado(TfrmPadraoGrid::Comando::Cancelar))
    f.habilitaLista(*f.cdsMetaRISL);
}

void TabRISL::tshRISLEnter() {
  f.Atualiza_DataSources();
  if (f.rislFechado()) f.carregaRISL();
  if (!f.cdsMetaRISL->isEmpty() && !f.cdsMetaRISL->editing()) {
    f.dtsPadrao->setDataSet(f.cdsMetaRISL);
    f.dbgMetas->setDataSource(f.dtsPadrao);
  }
}

void TabRISL::SetPesoMetaRISL() {}

// --- the tab's own handlers

}  // namespace pp
