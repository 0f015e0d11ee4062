#pragma once
// Tab "Safra" (tshSinSafra) of page "Geral": the harvest signal ranges and their colours.
#include "shell/param_pla_tab.h"

namespace pp {

class TabSinSafra : public AbaParamPla {
 public:
  explicit TabSinSafra(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)

  // --- the tab's own handlers
};

}  // namespace pp
