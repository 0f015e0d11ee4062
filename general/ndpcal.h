#pragma once
// Tab "Cálculo do NDPCAL" (tshNDPCAL) of page "Geral": the NDPCAL calculation factors per product.
#include "shell/param_pla_tab.h"

namespace pp {

class TabNDPCAL : public AbaParamPla {
 public:
  explicit TabNDPCAL(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  void aoEntrarPagina() override;
  void aoMudarPagina() override;
  void aoMudarAba() override;
  void incluir() override;
  bool alterar() override;
  void depoisExcluir() override;
  void verificar() override;
  // Rebinds the tab's controls.
  void tshNDPCALEnter();
  // GetNDPCAL into cdsNDPCal; the list becomes the current data set.
  void carregaNDPCAL();

  // --- the tab's own handlers
};

}  // namespace pp
