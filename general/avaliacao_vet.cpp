#include "general/avaliacao_vet.h"

#include "shell/Cli_pla01900.h"

namespace pp {

TabAvaliacaoVet::TabAvaliacaoVet(TfrmParamPla& form) : AbaParamPla(form, *form.tshAvaliacaoVet, form.mnuAvaliacaoVet) {}

// --- the shell's rows for this tab

// --- the tab's own handlers

}  // namespace pp
