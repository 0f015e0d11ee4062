#include "branch/risl.h"

#include "shell/Cli_pla01900.h"

namespace pp {

TabRISL::TabRISL(TfrmParamPla& form) : AbaParamPla(form, *form.tshRISL, form.mnuMetas) {}

// --- the shell's rows for this tab

// --- the tab's own handlers

}  // namespace pp
