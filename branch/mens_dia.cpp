/*
 * Binds the daily message memo to the shared message functions: the three ways into the tab end in
 * entraMensagem, and leaving the sheet ends in saiMensagem.
 */
#include "branch/mens_dia.h"

#include "branch/mensagem.h"
#include "forms/db/db_controls.h"
#include "forms/pagecontrol.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabDia::TabDia(TfrmParamPla& form) : AbaParamPla(form, *form.tshDia, form.mnuMsgDiario) {
  // The lambda holds this, so the destructor has to clear it from the sheet.
  f.tshDia->onExit = [this](Control&) { tshDiaExit(); };
}

TabDia::~TabDia() {
  f.tshDia->onExit = nullptr;
}

// --- the shell's rows for this tab

void TabDia::entrar() { tshDiaEnter(); }
void TabDia::aoEntrarPagina() { tshDiaEnter(); }
void TabDia::aoMudarPagina() { tshDiaEnter(); }
Control* TabDia::primeiroCampo() { return f.dbmCardaDia; }

void TabDia::tshDiaEnter() { entraMensagem(f, *f.dbmCardaDia); }

// --- the tab's own handlers

void TabDia::tshDiaExit() { saiMensagem(f, *f.dbmCardaDia); }

}  // namespace pp
