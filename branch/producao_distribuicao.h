#pragma once
// Tab "Produção e Distribuição" (tshProducaoDistribucao) of page "Filial": production and distribution: operation types and validity days.
#include "shell/param_pla_tab.h"

namespace pp {

class TabProducaoDistribucao : public AbaParamPla {
 public:
  explicit TabProducaoDistribucao(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)

  // --- the tab's own handlers
};

}  // namespace pp
