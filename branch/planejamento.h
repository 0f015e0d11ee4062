#pragma once
// Tab "Planejamento" (tshPlanejamento) of page "Filial": planning and cost options of the branch.
#include <string>

#include "shell/param_pla_tab.h"

namespace pp {

class ClientDataSet;
class Control;
class DBEdit;

class TabPlanejamento : public AbaParamPla {
 public:
  explicit TabPlanejamento(TfrmParamPla& form);
  ~TabPlanejamento() override;

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)
  void entrar() override;
  void aoEntrarPagina() override;
  void aoMudarPagina() override;
  bool confirmar() override;
  bool cancelar() override;
  void atualizaMarcas() override;
  // While browsing on page "Filial": the branch record becomes the current
  // data set (loaded when closed) with its four nutrient codes.
  void tshPlanejamentoEnter();
  // Fills the withdrawal-type box and selects `code`; false when the list
  // is empty.
  bool LoadTipoReti(const std::string& code);
  // Selects the cost type of the branch in cbbTipoCustoCmp.
  void restauraTipoCusto();

  // --- the tab's own handlers
  void dckVerifCustCalcClick(Control& sender);
  void cdsUtilRetiMereBeforePost(ClientDataSet& ds);
};

}  // namespace pp
