#include "general/msg_aviso.h"

#include "shell/Cli_pla01900.h"

namespace pp {

TabMsgAviso::TabMsgAviso(TfrmParamPla& form) : AbaParamPla(form, *form.tshMsgAviso, form.mnuAvisos) {}

// --- the shell's rows for this tab

// --- the tab's own handlers

}  // namespace pp
