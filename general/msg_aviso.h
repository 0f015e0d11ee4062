#pragma once
// Tab "Avisos para Aprovação de Cardápio" (tshMsgAviso) of page "Geral": the warnings shown when menus are approved.
#include "shell/param_pla_tab.h"

namespace pp {

class TabMsgAviso : public AbaParamPla {
 public:
  explicit TabMsgAviso(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)

  // --- the tab's own handlers
};

}  // namespace pp
