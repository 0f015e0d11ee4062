#pragma once
// Tab "Safra e Cardápio" (tshSafra) of page "Filial": harvest and menu colours, menu cost limits and decentralised menu release.
#include "shell/param_pla_tab.h"

namespace pp {

class TabSafra : public AbaParamPla {
 public:
  explicit TabSafra(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)

  // --- the tab's own handlers
};

}  // namespace pp
