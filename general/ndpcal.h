#pragma once
// Tab "Cálculo do NDPCAL" (tshNDPCAL) of page "Geral": the NDPCAL calculation factors per product.
#include "shell/param_pla_tab.h"

namespace pp {

class TabNDPCAL : public AbaParamPla {
 public:
  explicit TabNDPCAL(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)

  // --- the tab's own handlers
};

}  // namespace pp
