// The screen's part in the change history: the button and the menu item
// open the history window for the branch in the filter, and every call to
// the server declares the tab the user is on ("Filial / Planejamento"),
// which the server records with the changes the call makes.
#include "forms/buttons.h"
#include "forms/edit.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "historico/Cli_pla01902.h"
#include "host/net_connection.h"
#include "shell/Cli_pla01900.h"

namespace pp {

void TfrmParamPla::sbtHistoricoClick(Component& /*sender*/) { CriaHistorico(medCdFilial->text()); }

std::string TfrmParamPla::abaDaSessao() const {
  const AbaParamPla* tab = abaAtiva();
  if (!tab) return {};
  return pgcPadrao->activePage()->caption() + " / " + tab->folha().caption();
}

void TfrmParamPla::ligaHistorico() {
  sbtHistorico->onClick = [this](Control& sender) { sbtHistoricoClick(sender); };
  mnuHistorico->onClick = [this](MenuItem& sender) { sbtHistoricoClick(sender); };
  for (TNetConnection* c : {netParamPla, netCustProd, netEstoque}) c->sessionTab = [this] { return abaDaSessao(); };
}

}  // namespace pp
