#pragma once
// Tab "Dados para Transporte" (tshDadosTransp) of page "Filial": transport data: minimum weight and the branch's measure units.
#include "shell/param_pla_tab.h"

namespace pp {

class TabDadosTransp : public AbaParamPla {
 public:
  explicit TabDadosTransp(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void aoMudarAba() override;
  bool alterar() override;
  void depoisConfirmar() override;
  void depoisCancelar() override;
  void verificar() override;
  // After confirm or cancel: page "Geral", the tabs, their menu items, the
  // filter and the minimum weight are usable again.
  void liberaDadosTransp();

  // --- the tab's own handlers
};

}  // namespace pp
