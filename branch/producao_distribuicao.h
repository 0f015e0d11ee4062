#pragma once
// Tab "Produção e Distribuição" (tshProducaoDistribucao) of page "Filial": production and distribution: operation types and validity days.
#include "shell/param_pla_tab.h"

namespace pp {

class TabProducaoDistribucao : public AbaParamPla {
 public:
  explicit TabProducaoDistribucao(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void aoMudarPagina() override;
  // The names of the exit and entry operation types and the three
  // validity day counters, from the branch record.
  void mostraTiposOperacao();

  // --- the tab's own handlers
};

}  // namespace pp
