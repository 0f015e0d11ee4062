#include "branch/producao_distribuicao.h"

#include "shell/Cli_pla01900.h"

namespace pp {

TabProducaoDistribucao::TabProducaoDistribucao(TfrmParamPla& form) : AbaParamPla(form, *form.tshProducaoDistribucao, nullptr) {}

// --- the shell's rows for this tab

// --- the tab's own handlers

}  // namespace pp
