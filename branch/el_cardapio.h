#pragma once
// Tab "Elaboração do Cardápio" (tshElCardapio) of page "Filial": menu elaboration options and equivalent dishes per service.
#include "shell/param_pla_tab.h"

namespace pp {

class TabElCardapio : public AbaParamPla {
 public:
  explicit TabElCardapio(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  Control* primeiroCampo() override;
  bool alterar() override;
  bool confirmar() override;
  void depoisConfirmar() override;
  bool cancelar() override;
  void verificar() override;
  // The tab's entry: cost types, menu assembly and equivalent dishes.
  void tshElCardapioEnter();

  // --- the tab's own handlers
};

}  // namespace pp
