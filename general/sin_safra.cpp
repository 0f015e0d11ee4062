#include "general/sin_safra.h"

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/grid/dbgrid.h"
#include "net/net_connection.h"
#include "shell/aguarde.h"
#include "shell/server_results.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabSinSafra::TabSinSafra(TfrmParamPla& form) : AbaParamPla(form, *form.tshSinSafra, form.mnuSafra) {}

// --- the shell's rows for this tab

void TabSinSafra::entrar() { tshSinSafraEnter(); }
void TabSinSafra::aoEntrarPagina() { tshSinSafraEnter(); }
void TabSinSafra::aoMudarAba() { carregaSinaSafra(); }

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

void TabSinSafra::carregaSinaSafra() {
  carregaPacote(*f.cdsSinaSafra, f.netParamPla->appServer().call("GetSinaSafra"));
  f.dtsPadrao->setDataSet(f.cdsSinaSafra);
  if (f.cdsSinaSafra->state() != DataSetState::Browse) return;
  if (f.cdsSinaSafra->isEmpty()) {
    f.dbgSinalizadores->setEnabled(false);
    f.Habilita_Vazio();
  } else {
    tshSinSafraEnter();
    f.Habilita(true, true, true, true, true);
  }
}

void TabSinSafra::tshSinSafraEnter() {
  f.Atualiza_DataSources();
  if (!f.naGeral()) return;
  Aguarde aguarde(&f, 6);
  auto carrega = [this] { carregaPacote(*f.cdsSinaSafra, f.netParamPla->appServer().call("GetSinaSafra")); };
  if (!f.cdsSinaSafra->active()) carrega();
  if (!f.cdsSinaSafra->isEmpty() && !(f.dataSetPadrao() && f.dataSetPadrao()->editing())) {
    f.dtsPadrao->setDataSet(f.cdsSinaSafra);
    f.dbgSinalizadores->setDataSource(f.dtsPadrao);
  }
  if (f.dtsPadrao->state() == DataSetState::Inactive) carrega();
}

// --- the tab's own handlers

}  // namespace pp
