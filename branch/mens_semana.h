#pragma once
// Tab "Mens. Cardápio Semanal" (tshSemana) of page "Filial": the weekly menu message.
#include "shell/param_pla_tab.h"

namespace pp {

class TabSemana : public AbaParamPla {
 public:
  explicit TabSemana(TfrmParamPla& form);
  // The tab goes before the form's components: none of them may call it
  // back while they are destroyed.
  ~TabSemana() override;

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  void aoEntrarPagina() override;
  void aoMudarPagina() override;
  Control* primeiroCampo() override;
  // While browsing on page "Filial", the message memo shows the branch
  // record as the current data set.
  void tshSemanaEnter();

  // --- the tab's own handlers
  void tshSemanaExit();
};

}  // namespace pp
