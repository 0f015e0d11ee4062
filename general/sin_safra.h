#pragma once
// Tab "Safra" (tshSinSafra) of page "Geral": the harvest signal ranges and their colours.
#include "shell/param_pla_tab.h"

namespace pp {

class TabSinSafra : public AbaParamPla {
 public:
  explicit TabSinSafra(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  void aoEntrarPagina() override;
  void aoMudarAba() override;
  void incluir() override;
  bool alterar() override;
  void depoisExcluir() override;
  void verificar() override;
  // Rebinds the tab; on page "Geral" the list is loaded when closed and,
  // with rows and no edit in progress, becomes the current data set.
  void tshSinSafraEnter();
  // GetSinaSafra into cdsSinaSafra, the current data set.
  void carregaSinaSafra();

  // --- the tab's own handlers
};

}  // namespace pp
