#pragma once
// Tab "Metas Resto Ingesta e Sobra Limpa" (tshRISL) of page "Filial": the leftover targets of the branch.
#include "shell/param_pla_tab.h"

namespace pp {

class TabRISL : public AbaParamPla {
 public:
  explicit TabRISL(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  void aoEntrarPagina() override;
  void aoMudarPagina() override;
  void aoMudarAba() override;
  void incluir() override;
  bool alterar() override;
  void depoisExcluir() override;
  bool mudouEstado(bool navegando) override;
  void depoisConfirmar() override;
  bool cancelar() override;
  void verificar() override;
  // Rebinds the tab, loads the four lists when one is closed and, with
  // month rows and no edit in progress, makes the month list current.
  void tshRISLEnter();
  // Saves the targets, their dish-type groups and the weights.
  void SetPesoMetaRISL();

  // --- the tab's own handlers
};

}  // namespace pp
