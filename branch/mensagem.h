#pragma once
// The three menu-message tabs of page "Filial": "Mens. Cardápio Diário"
// (tshDia), "Mens. Cardápio Semanal" (tshSemana) and "Mens. Cardápio
// Mensal" (tshMes), each one memo over the branch record.
#include "shell/param_pla_tab.h"

namespace pp {

class DBMemo;

class TabMensagem : public AbaParamPla {
 public:
  TabMensagem(TfrmParamPla& form, TabSheet& sheet, MenuItem* menu, DBMemo& memo);
  // The tab goes before the form's components: none of them may call it
  // back while they are destroyed.
  ~TabMensagem() override;

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  void aoEntrarPagina() override;
  void aoMudarPagina() override;
  Control* primeiroCampo() override;

 private:
  // Entering the tab: the controls go back to their sources; while browsing
  // on page "Filial" the branch record becomes the current data set (loaded
  // when closed), shown in the memo, which takes the focus.
  void entra();
  // Leaving the tab while browsing: the memo goes back to the branch
  // record's own source.
  void sai();

  DBMemo& memo_;
};

}  // namespace pp
