#include "general/sin_safra.h"

#include "shell/Cli_pla01900.h"

namespace pp {

TabSinSafra::TabSinSafra(TfrmParamPla& form) : AbaParamPla(form, *form.tshSinSafra, form.mnuSafra) {}

// --- the shell's rows for this tab

// --- the tab's own handlers

}  // namespace pp
