#include "branch/mens_mes.h"

#include "shell/Cli_pla01900.h"

namespace pp {

TabMes::TabMes(TfrmParamPla& form) : AbaParamPla(form, *form.tshMes, form.mnuMsgMensal) {}

// --- the shell's rows for this tab

// --- the tab's own handlers

}  // namespace pp
