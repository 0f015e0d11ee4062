// The screen's comparison command: the button and the menu item open the
// comparison of branches beside the screen; a double click on a branch
// there brings it here, on the tab of page "Filial" that shows the field.
#include "comparacao/Cli_pla01903.h"
#include "core/errors.h"
#include "forms/application.h"
#include "forms/buttons.h"
#include "forms/edit.h"
#include "forms/input.h"
#include "forms/menu.h"
#include "forms/pagecontrol.h"
#include "shell/Cli_pla01900.h"

namespace pp {

void TfrmParamPla::sbtComparaFiliaisClick(Component& /*sender*/) {
  // The screen opened last shows the branch: the one that opened the
  // comparison may have been closed since.
  CriaComparaFiliais([](const std::string& cdFilial, const std::string& aba) {
    if (!frmParamPla) throw Error("A tela de Parâmetros de Planejamento foi fechada.");
    frmParamPla->mostraFilialComparada(cdFilial, aba);
  });
}

void TfrmParamPla::mostraFilialComparada(const std::string& cdFilial, const std::string& aba) {
  TabSheet* sheet = tshPlanejamento;
  for (TabSheet* s : pgcPlanejFili->pages())
    if (s->caption() == aba && s->tabVisible()) sheet = s;
  showForm();
  // As the user would: the code into the branch filter, page "Filial" and
  // the tab, then into its first field, which loads the branch.
  if (!naFilial() && !Input::selectTab(*pgcPadrao, *tshFilial)) throw Abort();
  if (!Input::replaceText(*medCdFilial, cdFilial)) throw Abort();
  if (pgcPlanejFili->activePage() != sheet && !Input::selectTab(*pgcPlanejFili, *sheet)) throw Abort();
  AbaParamPla* destino = this->aba(sheet);
  Control* first = destino ? destino->primeiroCampo() : nullptr;
  if (!first || !Input::focus(*first)) Input::focus(*sheet);
}

void TfrmParamPla::ligaComparacao() {
  sbtComparaFiliais->onClick = [this](Control& sender) { sbtComparaFiliaisClick(sender); };
  mnuComparaFiliais->onClick = [this](MenuItem& sender) { sbtComparaFiliaisClick(sender); };
}

}  // namespace pp
