#pragma once
// Tab "Requisição/Retirada por Prato" (tshReqPrat) of page "Filial": requisition and withdrawal by dish, consumption defaults.
#include "shell/param_pla_tab.h"

namespace pp {

class TabReqPrat : public AbaParamPla {
 public:
  explicit TabReqPrat(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  void aoMudarAba() override;
  void aoEntrarFilial() override;
  bool cancelar() override;
  void verificar() override;
  // While browsing on page "Filial" the branch record becomes the current
  // data set; the dish codes take the dish picture.
  void tshReqPratEnter();
  // The names of the six consumption defaults, from their codes.
  void AtualizaReqParams();
  void mascaraPratos();

  // --- the tab's own handlers
};

}  // namespace pp
