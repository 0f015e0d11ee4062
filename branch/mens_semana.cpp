#include "branch/mens_semana.h"

#include "shell/Cli_pla01900.h"

namespace pp {

TabSemana::TabSemana(TfrmParamPla& form) : AbaParamPla(form, *form.tshSemana, form.mnuMsgSemanal) {}

// --- the shell's rows for this tab

// --- the tab's own handlers

}  // namespace pp
