#include "branch/req_prat.h"

#include "shell/Cli_pla01900.h"

namespace pp {

TabReqPrat::TabReqPrat(TfrmParamPla& form) : AbaParamPla(form, *form.tshReqPrat, form.mnuReqPrat) {}

// --- the shell's rows for this tab

// --- the tab's own handlers

}  // namespace pp
