#pragma once
// Tab "Elaboração do Cardápio" (tshElCardapio) of page "Filial": menu elaboration options and equivalent dishes per service.
#include "shell/param_pla_tab.h"

namespace pp {

class TabElCardapio : public AbaParamPla {
 public:
  explicit TabElCardapio(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)

  // --- the tab's own handlers
};

}  // namespace pp
