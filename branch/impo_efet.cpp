#include "branch/impo_efet.h"

#include "shell/Cli_pla01900.h"

namespace pp {

TabImpoEfet::TabImpoEfet(TfrmParamPla& form) : AbaParamPla(form, *form.tshImpoEfet, form.mnuImpoEfet) {}

// --- the shell's rows for this tab

// --- the tab's own handlers

}  // namespace pp
