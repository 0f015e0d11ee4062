#pragma once
// Tab "Dados para Transporte" (tshDadosTransp) of page "Filial": transport data: minimum weight and the branch's measure units.
#include "shell/param_pla_tab.h"

namespace pp {

class TabDadosTransp : public AbaParamPla {
 public:
  explicit TabDadosTransp(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)

  // --- the tab's own handlers
};

}  // namespace pp
