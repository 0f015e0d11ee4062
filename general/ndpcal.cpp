#include "general/ndpcal.h"

#include "shell/Cli_pla01900.h"

namespace pp {

TabNDPCAL::TabNDPCAL(TfrmParamPla& form) : AbaParamPla(form, *form.tshNDPCAL, form.mnuCalNDPCAL) {}

// --- the shell's rows for this tab

// --- the tab's own handlers

}  // namespace pp
