#pragma once
// Tab "Avisos para Aprovação de Cardápio" (tshMsgAviso) of page "Geral": the warnings shown when menus are approved.
#include "shell/param_pla_tab.h"

namespace pp {

class TabMsgAviso : public AbaParamPla {
 public:
  explicit TabMsgAviso(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  void aoEntrarPagina() override;
  void aoMudarAba() override;
  void incluir() override;
  bool alterar() override;
  bool mudouEstado(bool navegando) override;
  bool confirmar() override;
  void verificar() override;
  // Rebinds the tab; on page "Geral" the warnings are loaded when closed
  // and, with rows and no edit in progress, become the current data set.
  void tshMsgAvisoEnter();

  // --- the tab's own handlers
};

}  // namespace pp
