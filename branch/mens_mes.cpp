/*
 * Binds the monthly message memo to the shared message functions: the three ways into the tab end
 * in entraMensagem, and leaving the sheet ends in saiMensagem.
 */
#include "branch/mens_mes.h"

#include "branch/mensagem.h"
#include "forms/db/db_controls.h"
#include "forms/pagecontrol.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabMes::TabMes(TfrmParamPla& form) : AbaParamPla(form, *form.tshMes, form.mnuMsgMensal) {
  // The lambda holds this, so the destructor has to clear it from the sheet.
  f.tshMes->onExit = [this](Control&) { tshMesExit(); };
}

TabMes::~TabMes() {
  f.tshMes->onExit = nullptr;
}

// --- the shell's rows for this tab

void TabMes::entrar() { tshMesEnter(); }
void TabMes::aoEntrarPagina() { tshMesEnter(); }
void TabMes::aoMudarPagina() { tshMesEnter(); }
Control* TabMes::primeiroCampo() { return f.dbmCardaMes; }

void TabMes::tshMesEnter() { entraMensagem(f, *f.dbmCardaMes); }

// --- the tab's own handlers

void TabMes::tshMesExit() { saiMensagem(f, *f.dbmCardaMes); }

}  // namespace pp
