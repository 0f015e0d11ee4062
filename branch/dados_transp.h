#pragma once
// Tab "Dados para Transporte" (tshDadosTransp) of page "Filial": transport data: minimum weight and the branch's
// measure units.
#include "forms/keys.h"
#include "shell/param_pla_tab.h"

namespace pp {
class ClientDataSet;
}

namespace pp {

class TabDadosTransp : public AbaParamPla {
 public:
  explicit TabDadosTransp(TfrmParamPla& form);
  // The tab goes before the form's components: none of them may call it
  // back while they are destroyed.
  ~TabDadosTransp() override;

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void aoMudarAba() override;
  bool alterar() override;
  void depoisConfirmar() override;
  // "Desf_Unid" when the units grid has the focus, before the common steps.
  bool cancelar() override;
  void depoisCancelar() override;
  void verificar() override;
  // After confirm or cancel: page "Geral", the tabs, their menu items, the
  // filter and the minimum weight are usable again.
  void liberaDadosTransp();

  // --- the tab's own handlers
  void scbDadosTranspEnter();
  void dbePeMinContKeyPress(char32_t& key);
  void dbgUnidMedidaFiliKeyDown(Key& key, ShiftState shift);
  void cdsUnidMedidaFiliBeforeInsert(ClientDataSet& ds);
  void cdsUnidMedidaFiliAfterEdit(ClientDataSet& ds);
  void cdsUnidMedidaFiliBeforePost(ClientDataSet& ds);

 private:
  // The page and tab menu items, but those of "Avisos para Aprovação de
  // Cardápio" and "Avaliação VET", follow their sheets.
  void menusPelasAbas();
};

}  // namespace pp
