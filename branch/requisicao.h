#pragma once
// Tab "Requisição em TXT" (tshRequisicao) of page "Filial": the requisition text file: directory and name pattern.
#include "shell/param_pla_tab.h"

namespace pp {

class TabRequisicao : public AbaParamPla {
 public:
  explicit TabRequisicao(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)

  // --- the tab's own handlers
};

}  // namespace pp
