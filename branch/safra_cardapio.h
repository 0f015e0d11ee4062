#pragma once
// Tab "Safra e Cardápio" (tshSafra) of page "Filial": harvest and menu colours, menu cost limits and decentralised menu release.
#include "shell/param_pla_tab.h"

namespace pp {

class TabSafra : public AbaParamPla {
 public:
  explicit TabSafra(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  void aoEntrarPagina() override;
  void aoMudarPagina() override;
  void aoMudarAba() override;
  void aoEntrarFilial() override;
  bool confirmar() override;
  bool cancelar() override;
  void verificar() override;
  // While browsing on page "Filial": the branch record becomes the current
  // data set (loaded when closed); the closing-block box follows the menu
  // cost limits.
  void tshSafraEnter();

  // --- the tab's own handlers
};

}  // namespace pp
