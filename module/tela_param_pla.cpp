/*
 * Joins both groups of tabs to the shell's form through a callback given at creation.
 */
#include "module/tela_param_pla.h"

#include "branch/abas_filial.h"
#include "general/abas_geral.h"
#include "shell/Cli_pla01900.h"

namespace pp {

void registraAbas(TfrmParamPla& form) {
  registraAbasGeral(form);
  registraAbasFilial(form);
}

void CriaParamPla() { CriaParamPla(registraAbas); }

}  // namespace pp
