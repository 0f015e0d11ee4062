#pragma once
// Tab "Configuração do Prato" (tshConfigPrato) of page "Filial": the dish configuration options.
#include "shell/param_pla_tab.h"

namespace pp {

class TabConfigPrato : public AbaParamPla {
 public:
  explicit TabConfigPrato(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void atualizaMarcas() override;

  // --- the tab's own handlers
};

}  // namespace pp
