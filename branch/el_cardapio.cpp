#include "branch/el_cardapio.h"

#include "shell/Cli_pla01900.h"

namespace pp {

TabElCardapio::TabElCardapio(TfrmParamPla& form) : AbaParamPla(form, *form.tshElCardapio, form.mnuElaboraCard) {}

// --- the shell's rows for this tab

// --- the tab's own handlers

}  // namespace pp
