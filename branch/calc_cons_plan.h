#pragma once
// Tab "Cálculo do Consumo Planejado" (tshCalcConsPlan) of page "Filial": planned-consumption calculation: increase percentage and products not altered.
#include "shell/param_pla_tab.h"

namespace pp {

class TabCalcConsPlan : public AbaParamPla {
 public:
  explicit TabCalcConsPlan(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  Control* primeiroCampo() override;
  bool alterar() override;
  bool mudouEstado(bool navegando) override;
  void depoisConfirmar() override;
  bool cancelar() override;
  void depoisCancelar() override;
  void verificar() override;
  // The products kept out of the planned consumption and the increase
  // percentage become the tab's data (getProdNAlt).
  void tshCalcConsPlanEnter();
  // The fourth command is usable exactly when there are products.
  void habilitaQuarto();

  // --- the tab's own handlers
};

}  // namespace pp
