#include "branch/planejamento.h"

#include "data/client_dataset.h"
#include "forms/db/db_controls.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabPlanejamento::TabPlanejamento(TfrmParamPla& form) : AbaParamPla(form, *form.tshPlanejamento, form.mnuPlaneja) {
  f.cdsUtilRetiMere->beforePost = [this](ClientDataSet& ds) { cdsUtilRetiMereBeforePost(ds); };
}

// --- the shell's rows for this tab

// --- the tab's own handlers

// The school-meal inventory setting takes its box.
void TabPlanejamento::cdsUtilRetiMereBeforePost(ClientDataSet& ds) {
  ds.fieldByName("IDUTRETBASEINVE").setAsString(f.dckUtilRetiMereBaseInve->checked() ? "S" : "N");
}

}  // namespace pp
