#pragma once
// Tab "Metas Resto Ingesta e Sobra Limpa" (tshRISL) of page "Filial": the leftover targets of the branch.
#include "shell/param_pla_tab.h"

namespace pp {

class TabRISL : public AbaParamPla {
 public:
  explicit TabRISL(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)

  // --- the tab's own handlers
};

}  // namespace pp
