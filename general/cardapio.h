#pragma once
// Tab "Cardápio" (tshCardapio) of page "Geral": the menu-wide general parameters: nutrient codes, grouping and options of the general record.
#include "shell/param_pla_tab.h"

namespace pp {

class TabCardapio : public AbaParamPla {
 public:
  explicit TabCardapio(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)

  // --- the tab's own handlers
};

}  // namespace pp
