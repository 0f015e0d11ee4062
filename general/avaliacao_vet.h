#pragma once
// Tab "Avaliação VET" (tshAvaliacaoVet) of page "Geral": the VET evaluation shares per service group.
#include "shell/param_pla_tab.h"

namespace pp {

class TabAvaliacaoVet : public AbaParamPla {
 public:
  explicit TabAvaliacaoVet(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)

  // --- the tab's own handlers
};

}  // namespace pp
