#include "branch/dados_transp.h"

#include "shell/Cli_pla01900.h"

namespace pp {

TabDadosTransp::TabDadosTransp(TfrmParamPla& form) : AbaParamPla(form, *form.tshDadosTransp, form.mnuDadosTransp) {}

// --- the shell's rows for this tab

// --- the tab's own handlers

}  // namespace pp
