#pragma once
// Tab "Efetivos" (tshImpoEfet) of page "Filial": the effectives import layout and options.
#include "shell/param_pla_tab.h"

namespace pp {

class TabImpoEfet : public AbaParamPla {
 public:
  explicit TabImpoEfet(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)

  // --- the tab's own handlers
};

}  // namespace pp
