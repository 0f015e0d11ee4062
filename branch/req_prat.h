#pragma once
// Tab "Requisição/Retirada por Prato" (tshReqPrat) of page "Filial": requisition and withdrawal by dish, consumption defaults.
#include <string>

#include "shell/param_pla_tab.h"

namespace pp {

class ClientDataSet;
class DBEdit;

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
  // The checks of the default codes: each answers the name of the code in
  // its box ("" for an empty box) and fails on an unknown code.
  std::string Vd_TipoPrat(DBEdit& box);
  // `owner` receives the branch that owns the dish found: the branch's own
  // dish of that code, else the standard one ("P").
  std::string Vd_CdPrato(DBEdit& box, std::string& owner);
  std::string Vd_TipoCard(DBEdit& box);

 private:
  // A failed dish or dish-type check shows its box on this tab.
  void mostraCodigo(DBEdit& box);
};

}  // namespace pp
