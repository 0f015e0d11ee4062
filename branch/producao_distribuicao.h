#pragma once
// Tab "Produção e Distribuição" (tshProducaoDistribucao) of page "Filial": production and distribution: operation types and validity days.
#include <string>

#include "shell/param_pla_tab.h"

namespace pp {

class ClientDataSet;
class DBEdit;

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
  // Checks the operation-type code of `edit` ("S" exit, "E" entry kind),
  // shows the code found and answers its name; writes the code and its
  // indicator into the branch record while it is editing. An unknown code
  // empties the edit and fails.
  std::string Vd_TipoOper(DBEdit& edit, const std::string& kind);
};

}  // namespace pp
