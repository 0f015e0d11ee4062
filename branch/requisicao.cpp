#include "branch/requisicao.h"

#include "shell/Cli_pla01900.h"

namespace pp {

TabRequisicao::TabRequisicao(TfrmParamPla& form) : AbaParamPla(form, *form.tshRequisicao, form.mnuRequisicao) {}

// --- the shell's rows for this tab

// --- the tab's own handlers

}  // namespace pp
