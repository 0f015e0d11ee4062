#include "branch/mens_dia.h"

#include "shell/Cli_pla01900.h"

namespace pp {

TabDia::TabDia(TfrmParamPla& form) : AbaParamPla(form, *form.tshDia, form.mnuMsgDiario) {}

// --- the shell's rows for this tab

// --- the tab's own handlers

}  // namespace pp
