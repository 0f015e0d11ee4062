#include "branch/impo_efet.h"

#include "data/client_dataset.h"
#include "forms/db/db_controls.h"
#include "forms/label.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabImpoEfet::TabImpoEfet(TfrmParamPla& form) : AbaParamPla(form, *form.tshImpoEfet, form.mnuImpoEfet) {}

// --- the shell's rows for this tab

void TabImpoEfet::entrar() { tshImpoEfetEnter(); }
void TabImpoEfet::aoMudarPagina() { tshImpoEfetEnter(); }
Control* TabImpoEfet::primeiroCampo() { return f.dbeLayout; }

bool TabImpoEfet::alterar() {
  if (f.dbeLayout->canFocus()) f.dbeLayout->setFocus();
  return true;
}

void TabImpoEfet::verificar() { f.Habilita(false, true, false, false, true); }

void TabImpoEfet::tshImpoEfetEnter() {
  f.Atualiza_DataSources();
  if (!f.naFilial()) return;
  if (f.entraRegistroFilial()) f.dbeLayout->setDataSource(f.dtsPadrao);
  if (!f.cdsParamGeral->active() || f.cdsParamGeral->isEmpty()) f.carregaParamGeral();
  if (!f.cdsParamPlaneja->active()) f.cdsParamPlaneja->createDataSet();
  const bool diaAnterior = f.cdsParamGeral->fieldByName("IDUTILDTPROC").asString() == "S" &&
                           !f.cdsParamPlaneja->isEmpty() &&
                           f.cdsParamPlaneja->fieldByName("IDBLQEFEDIAFECH").asString() == "S";
  f.dbeDiaAntDtProc->setEnabled(diaAnterior);
  f.lblDiaAntdtProc->setEnabled(diaAnterior);
}

// --- the tab's own handlers

}  // namespace pp
