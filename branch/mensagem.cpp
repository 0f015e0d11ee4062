#include "branch/mensagem.h"

#include "data/data_source.h"
#include "forms/db/db_controls.h"
#include "shell/Cli_pla01900.h"

namespace pp {

void entraMensagem(TfrmParamPla& f, DBMemo& memo) {
  f.Atualiza_DataSources();
  if (!f.entraRegistroFilial()) return;
  memo.setDataSource(f.dtsPadrao);
  if (memo.canFocus() && !memo.focused()) memo.setFocus();
}

void saiMensagem(TfrmParamPla& f, DBMemo& memo) {
  if (f.dtsPadrao->state() == DataSetState::Browse) memo.setDataSource(f.dtsParamPlaneja);
}

}  // namespace pp
