#include "branch/safra_cardapio.h"

#include "shell/Cli_pla01900.h"

namespace pp {

TabSafra::TabSafra(TfrmParamPla& form) : AbaParamPla(form, *form.tshSafra, form.mnuSafCard) {}

// --- the shell's rows for this tab

// --- the tab's own handlers

}  // namespace pp
