#include "general/cardapio.h"

#include "shell/Cli_pla01900.h"

namespace pp {

TabCardapio::TabCardapio(TfrmParamPla& form) : AbaParamPla(form, *form.tshCardapio, form.mnuCardapio) {}

// --- the shell's rows for this tab

// --- the tab's own handlers

}  // namespace pp
