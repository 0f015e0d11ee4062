#pragma once
// Tab "Requisição/Retirada por Prato" (tshReqPrat) of page "Filial": requisition and withdrawal by dish, consumption defaults.
#include "shell/param_pla_tab.h"

namespace pp {

class TabReqPrat : public AbaParamPla {
 public:
  explicit TabReqPrat(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)

  // --- the tab's own handlers
};

}  // namespace pp
