#pragma once
// Tab "Cardápio" (tshCardapio) of page "Geral": the menu-wide general parameters: nutrient codes, grouping and options
// of the general record.
#include "shell/param_pla_tab.h"

namespace pp {

class ClientDataSet;
class Control;
class DBEdit;

class TabCardapio : public AbaParamPla {
 public:
  explicit TabCardapio(TfrmParamPla& form);
  ~TabCardapio() override;

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  void aoEntrarPagina() override;
  void aoMudarAba() override;
  bool alterar() override;
  bool mudouEstado(bool navegando) override;
  void depoisConfirmar() override;
  void verificar() override;
  // Rebinds the tab; while browsing, the general record becomes the
  // current data set and is read again.
  void tshCardapioEnter();

  // --- the tab's own handlers
  // When the page navigation makes this tab current: the boxes show the
  // flags and the tab is left browsing.
  void mostraMarcas();
  void dbeBloqAltKeyPress(Control& sender, char32_t& key);
  void dbeHistCardKeyPress(Control& sender, char32_t& key);
  void dbeBloqAltExit(Control& sender);
  void Vd_QtDiaBloqCar();
  void dbeAgrupProdChange(Control& sender);
  void dbeAgrupProdExit(Control& sender);
  void vd_AgrupProd();
  void cdsParamGeralBeforePost(ClientDataSet& ds);
  void cdsParamGeralAfterPost(ClientDataSet& ds);  // after delete too
  void cdsParamGeralAfterCancel(ClientDataSet& ds);

 private:
  void antesDeGravarCardapio();
  // A count edit: blank is 0, below 0 is refused with `key`.
  void contagem(DBEdit& edit, const char* field, const char* key);
};

}  // namespace pp
