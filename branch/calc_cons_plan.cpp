#include "branch/calc_cons_plan.h"

#include "shell/Cli_pla01900.h"

namespace pp {

TabCalcConsPlan::TabCalcConsPlan(TfrmParamPla& form) : AbaParamPla(form, *form.tshCalcConsPlan, form.mnuCalcConsPlan) {}

// --- the shell's rows for this tab

// --- the tab's own handlers

}  // namespace pp
