#include "branch/registro_filial.h"

#include "shell/Cli_pla01900.h"

namespace pp {

RegistroFilial::RegistroFilial(TfrmParamPla& form) : f(form) {}

// --- what the shell runs

void RegistroFilial::dtsParamPlanejaStateChange() {}

// --- the record's own handlers

}  // namespace pp
