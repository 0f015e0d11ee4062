#include "branch/planejamento.h"

#include "shell/Cli_pla01900.h"

namespace pp {

TabPlanejamento::TabPlanejamento(TfrmParamPla& form) : AbaParamPla(form, *form.tshPlanejamento, form.mnuPlaneja) {}

// --- the shell's rows for this tab

// --- the tab's own handlers

}  // namespace pp
