#pragma once
// Tab "Avaliação VET" (tshAvaliacaoVet) of page "Geral": the VET evaluation shares per service group.
#include "shell/param_pla_tab.h"

namespace pp {

class TabAvaliacaoVet : public AbaParamPla {
 public:
  explicit TabAvaliacaoVet(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void aoMudarAba() override;
  void incluir() override;
  bool alterar() override;
  void excluir() override;
  bool confirmar() override;
  void depoisCancelar() override;
  void verificar() override;
  // Loads the evaluation rows (under the busy animation) and sets the
  // commands for them.
  void GetAvaliacaoVet();
  // Commands from the state of the evaluation list; while it edits, every
  // other tab and page is locked.
  void HabAvalVet();

  // --- the tab's own handlers
};

}  // namespace pp
