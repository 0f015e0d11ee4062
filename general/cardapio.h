#pragma once
// Tab "Cardápio" (tshCardapio) of page "Geral": the menu-wide general parameters: nutrient codes, grouping and options of the general record.
#include "shell/param_pla_tab.h"

namespace pp {

class TabCardapio : public AbaParamPla {
 public:
  explicit TabCardapio(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  void aoEntrarPagina() override;
  void aoMudarAba() override;
  bool alterar() override;
  bool mudouEstado(bool navegando) override;
  void depoisConfirmar() override;
  void verificar() override;
  // Rebinds the tab; while browsing, the general record becomes the
  // current data set and is read again.
  void tshCardapioEnter();

  // --- the tab's own handlers
};

}  // namespace pp
