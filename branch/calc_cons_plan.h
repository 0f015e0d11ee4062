#pragma once
// Tab "Cálculo do Consumo Planejado" (tshCalcConsPlan) of page "Filial": planned-consumption calculation: increase percentage and products not altered.
#include "shell/param_pla_tab.h"

namespace pp {

class TabCalcConsPlan : public AbaParamPla {
 public:
  explicit TabCalcConsPlan(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)

  // --- the tab's own handlers
};

}  // namespace pp
