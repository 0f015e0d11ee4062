#include "general/avaliacao_vet.h"

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/grid/dbgrid.h"
#include "forms/services.h"
#include "host/messages.h"
#include "net/net_connection.h"
#include "shell/aguarde.h"
#include "shell/server_results.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabAvaliacaoVet::TabAvaliacaoVet(TfrmParamPla& form) : AbaParamPla(form, *form.tshAvaliacaoVet, form.mnuAvaliacaoVet) {}

// --- the shell's rows for this tab

void TabAvaliacaoVet::aoMudarAba() { GetAvaliacaoVet(); }

void TabAvaliacaoVet::incluir() {
  f.cdsAvaliacaoVet->insert();
  focaColuna(*f.dbgAvaliacaoVet, "CDGRUPSERV");
}

bool TabAvaliacaoVet::alterar() {
  f.cdsAvaliacaoVet->edit();
  focaColuna(*f.dbgAvaliacaoVet, "VRPERCENTCHO");
  return true;
}

void TabAvaliacaoVet::excluir() {
  if (f.msgMensagensPadroes->showMsg("Excl", DialogType::Confirmation, DialogButton::Yes | DialogButton::No) ==
      ModalResult::Yes)
    f.cdsAvaliacaoVet->deleteRecord();
}

bool TabAvaliacaoVet::confirmar() {
  if (f.cdsAvaliacaoVet->editing()) f.cdsAvaliacaoVet->post();
  return true;
}

void TabAvaliacaoVet::depoisCancelar() {
  if (f.cdsAvaliacaoVet->editing()) f.cdsAvaliacaoVet->cancel();
}

void TabAvaliacaoVet::verificar() { GetAvaliacaoVet(); }

void TabAvaliacaoVet::GetAvaliacaoVet() {
  {
    Aguarde aguarde(&f, 1);
    carregaPacote(*f.cdsAvaliacaoVet, f.netParamPla->appServer().call("GetAvaliacaoVet"));
  }
  HabAvalVet();
}

void TabAvaliacaoVet::HabAvalVet() {
  const bool navegando = f.cdsAvaliacaoVet->state() == DataSetState::Browse;
  const bool linhas = navegando && !f.cdsAvaliacaoVet->isEmpty();
  f.Habilita(navegando, linhas, linhas, linhas, navegando);
  f.habilitaGravacao(f.cdsAvaliacaoVet->editing());
  f.Habilita_Pagina(*f.dtsAvaliacaoVet);
}

// --- the tab's own handlers

}  // namespace pp
