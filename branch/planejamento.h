#pragma once
// Tab "Planejamento" (tshPlanejamento) of page "Filial": planning and cost options of the branch.
#include <string>

#include "shell/param_pla_tab.h"

namespace pp {

class ClientDataSet;
class DBEdit;

class TabPlanejamento : public AbaParamPla {
 public:
  explicit TabPlanejamento(TfrmParamPla& form);

  // --- the shell's rows for this tab (entry load, include/alter/delete,
  // confirm/cancel/verify)

  // --- the tab's own handlers
  void cdsUtilRetiMereBeforePost(ClientDataSet& ds);
};

}  // namespace pp
