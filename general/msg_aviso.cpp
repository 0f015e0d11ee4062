#include "general/msg_aviso.h"

#include "core/variant.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/db/db_controls.h"
#include "forms/grid/dbgrid.h"
#include "net/net_connection.h"
#include "shell/aguarde.h"
#include "shell/server_results.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabMsgAviso::TabMsgAviso(TfrmParamPla& form) : AbaParamPla(form, *form.tshMsgAviso, form.mnuAvisos) {}

// --- the shell's rows for this tab

void TabMsgAviso::entrar() { tshMsgAvisoEnter(); }
void TabMsgAviso::aoEntrarPagina() { tshMsgAvisoEnter(); }

void TabMsgAviso::aoMudarAba() {
  carregaPacote(*f.cdsMensAprovCard, f.netParamPla->appServer().call("GetMensAprovCard"));
  f.dtsPadrao->setDataSet(f.cdsMensAprovCard);
  carregaPacote(*f.cdsMsgCardBloq, f.netParamPla->appServer().call("GetMsgCardBloq"));
  f.dtsPadrao->setDataSet(f.cdsMsgCardBloq);
  if (f.cdsMensAprovCard->state() != DataSetState::Browse) return;
  if (f.cdsMensAprovCard->isEmpty()) {
    f.dbgMsgAviso->setEnabled(false);
    f.Habilita_Vazio();
  } else {
    tshMsgAvisoEnter();
    f.Habilita(true, true, true, true, true);
  }
}

void TabMsgAviso::incluir() {
  f.dbgMsgAviso->setEnabled(true);
  focaColuna(*f.dbgMsgAviso, "QTDIAMENS");
  f.cdsMensAprovCard->insert();
}

bool TabMsgAviso::alterar() {
  if (f.dbeMsgCardBloq->focused())
    f.dbeMsgCardBloq->setFocus();
  else
    focaColuna(*f.dbgMsgAviso, "DSMENSAPROVCARD");
  return true;
}

bool TabMsgAviso::mudouEstado(bool navegando) {
  const ClientDataSet* atual = f.dataSetPadrao();
  if (!atual || atual->name() != f.cdsMsgCardBloq->name()) return true;
  if (f.cdsMsgCardBloq->isEmpty())
    f.Habilita(false, false, false, false, navegando);
  else
    f.Habilita(false, navegando, navegando, false, navegando);
  return true;
}

bool TabMsgAviso::confirmar() {
  for (ClientDataSet* ds : {f.cdsMensAprovCard, f.cdsMsgCardBloq})
    if (ds->editing()) ds->post();
  return true;
}

void TabMsgAviso::verificar() {
  const Variant avisos = f.netParamPla->appServer().call("GetMensAprovCard");
  carregaPacote(*f.cdsMensAprovCard, avisos);
  carregaPacote(*f.cdsVdMensAprov, avisos);
  carregaPacote(*f.cdsMsgCardBloq, f.netParamPla->appServer().call("GetMsgCardBloq"));
}

void TabMsgAviso::tshMsgAvisoEnter() {
  f.Atualiza_DataSources();
  if (!f.naGeral()) return;
  Aguarde aguarde(&f, 6);
  auto carrega = [this] { carregaPacote(*f.cdsMensAprovCard, f.netParamPla->appServer().call("GetMensAprovCard")); };
  if (!f.cdsMensAprovCard->active()) carrega();
  if (!f.cdsMensAprovCard->isEmpty() && !(f.dataSetPadrao() && f.dataSetPadrao()->editing())) {
    f.dtsPadrao->setDataSet(f.cdsMensAprovCard);
    f.dbgMsgAviso->setDataSource(f.dtsPadrao);
  }
  if (f.dtsPadrao->state() == DataSetState::Inactive) carrega();
}

// --- the tab's own handlers

}  // namespace pp
