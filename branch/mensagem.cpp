/*
 * Moves one memo between two data sources: dtsPadrao while its tab is shown, dtsParamPlaneja after
 * it is left in the Browse state.
 */
#include "branch/mensagem.h"

#include "data/data_source.h"
#include "forms/db/db_controls.h"
#include "forms/pagecontrol.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabMensagem::TabMensagem(TfrmParamPla& form, TabSheet& sheet, MenuItem* menu, DBMemo& memo)
    : AbaParamPla(form, sheet, menu), memo_(memo) {
  sheet.onExit = [this](Control&) { sai(); };
}

TabMensagem::~TabMensagem() { folha().onExit = nullptr; }

// --- the shell's rows for this tab

void TabMensagem::entrar() { entra(); }
void TabMensagem::aoEntrarPagina() { entra(); }
void TabMensagem::aoMudarPagina() { entra(); }
Control* TabMensagem::primeiroCampo() { return &memo_; }

void TabMensagem::entra() {
  f.Atualiza_DataSources();
  // A false answer leaves both the memo's source and the focus as they were.
  if (!f.entraRegistroFilial()) return;
  memo_.setDataSource(f.dtsPadrao);
  if (memo_.canFocus() && !memo_.focused()) memo_.setFocus();
}

void TabMensagem::sai() {
  // An edit in progress keeps the memo on dtsPadrao, even after the tab is left.
  if (f.dtsPadrao->state() == DataSetState::Browse) memo_.setDataSource(f.dtsParamPlaneja);
}

}  // namespace pp
