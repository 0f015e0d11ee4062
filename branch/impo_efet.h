#pragma once
// Tab "Efetivos" (tshImpoEfet) of page "Filial": the effectives import layout and options.
#include "shell/param_pla_tab.h"

namespace pp {

class TabImpoEfet : public AbaParamPla {
 public:
  explicit TabImpoEfet(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  void aoMudarPagina() override;
  Control* primeiroCampo() override;
  bool alterar() override;
  void verificar() override;
  // While browsing on page "Filial" the branch record becomes the current
  // data set; the general record is read when it has no row.
  void tshImpoEfetEnter();

  // --- the tab's own handlers
};

}  // namespace pp
