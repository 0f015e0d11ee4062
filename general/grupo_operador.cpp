#include "general/grupo_operador.h"

#include "shell/Cli_pla01900.h"

namespace pp {

TabGrupoOperador::TabGrupoOperador(TfrmParamPla& form) : AbaParamPla(form, *form.tshGrupoOperador, form.mnuGrupoOperador) {}

// --- the shell's rows for this tab

// --- the tab's own handlers

}  // namespace pp
