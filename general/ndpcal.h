#pragma once
// Tab "Cálculo do NDPCAL" (tshNDPCAL) of page "Geral": the NDPCAL calculation factors per product.
#include "forms/keys.h"
#include "shell/param_pla_tab.h"

namespace pp {

class ClientDataSet;
class DataSource;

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
  void cdsNDPCalBeforeInsert(ClientDataSet& sender);
  void cdsNDPCalBeforePost(ClientDataSet& sender);
  void cdsNDPCalAfterPost(ClientDataSet& sender);
  void cdsNDPCalAfterDelete(ClientDataSet& sender);
  void cdsNDPCalAfterCancel(ClientDataSet& sender);
  void dtsNDPCalStateChange(DataSource& sender);
  void dbgFatCalcColExit(Control& sender);
  void dbgFatCalcEditButtonClick(Control& sender);
  void dbgFatCalcKeyPress(Control& sender, char32_t& key);
  // Also the key-down handler of the harvest grid dbgSinalizadores.
  void dbgFatCalcKeyDown(Control& sender, Key& key, ShiftState shift);
  // The product of a new row: known, fits the product picture, not in the
  // list yet; its name and internal code are filled in. `final`: before a
  // post (a blank product is refused), false when the column is left.
  void Vd_CdProduto(bool final);
  // The factor: greater than zero; required before a post.
  void Vd_VrFatCalNDPC(bool final);

 private:
  // Sends the pending changes of cdsNDPCal with SetNDPCAL.
  void gravaNDPCAL();
  // The command state of the list once it browses again.
  void depoisDeGravar();
};

}  // namespace pp
