#pragma once
// Tab "Grupo de Operadores" (tshGrupoOperador) of page "Geral": the operator groups authorised for menu and cost operations, and the menu-change permissions.
#include "shell/param_pla_tab.h"

namespace pp {

class TabGrupoOperador : public AbaParamPla {
 public:
  explicit TabGrupoOperador(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)

  // --- the tab's own handlers
};

}  // namespace pp
