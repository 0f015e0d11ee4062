#include "branch/config_prato.h"

#include "data/client_dataset.h"
#include "forms/db/db_controls.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabConfigPrato::TabConfigPrato(TfrmParamPla& form) : AbaParamPla(form, *form.tshConfigPrato, form.mnuConfigPrato) {}

// --- the shell's rows for this tab

void TabConfigPrato::atualizaMarcas() {
  if (!f.cdsParamPlaneja->active() || f.cdsParamPlaneja->isEmpty()) return;
  f.dckBloAltReLo->setChecked(f.cdsParamPlaneja->fieldByName("IDBLOALTRELO").asString() == "S");
}

// --- the tab's own handlers

}  // namespace pp
