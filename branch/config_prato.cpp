#include "branch/config_prato.h"

#include "shell/Cli_pla01900.h"

namespace pp {

TabConfigPrato::TabConfigPrato(TfrmParamPla& form) : AbaParamPla(form, *form.tshConfigPrato, form.mnuConfigPrato) {}

// --- the shell's rows for this tab

// --- the tab's own handlers

}  // namespace pp
