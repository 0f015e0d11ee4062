/*
 * Binds the weekly message memo to the shared message functions: the three ways into the tab end
 * in entraMensagem, and leaving the sheet ends in saiMensagem.
 */
#include "branch/mens_semana.h"

#include "branch/mensagem.h"
#include "forms/db/db_controls.h"
#include "forms/pagecontrol.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabSemana::TabSemana(TfrmParamPla& form) : AbaParamPla(form, *form.tshSemana, form.mnuMsgSemanal) {
  f.tshSemana->onExit = [this](Control&) { tshSemanaExit(); };
}

TabSemana::~TabSemana() {
  f.tshSemana->onExit = nullptr;
}

// --- the shell's rows for this tab

void TabSemana::entrar() { tshSemanaEnter(); }
void TabSemana::aoEntrarPagina() { tshSemanaEnter(); }
void TabSemana::aoMudarPagina() { tshSemanaEnter(); }
Control* TabSemana::primeiroCampo() { return f.dbmCardaSem; }

// The same memo must go to both calls, or leaving would rebind another one.
void TabSemana::tshSemanaEnter() { entraMensagem(f, *f.dbmCardaSem); }

// --- the tab's own handlers

void TabSemana::tshSemanaExit() { saiMensagem(f, *f.dbmCardaSem); }

}  // namespace pp
