#include "branch/req_prat.h"

#include <string>

#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "host/adoibquery.h"
#include "host/context.h"
#include "branch/registro_filial.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabReqPrat::TabReqPrat(TfrmParamPla& form) : AbaParamPla(form, *form.tshReqPrat, form.mnuReqPrat) {}

// --- the shell's rows for this tab

namespace {
std::string nome(TADOIBQuery& q, const char* field) {
  return q.isEmpty() ? std::string() : q.fieldByName(field).asString();
}
}  // namespace

void TabReqPrat::entrar() { tshReqPratEnter(); }
void TabReqPrat::aoMudarAba() { AtualizaReqParams(); }

void TabReqPrat::aoEntrarFilial() {
  AtualizaReqParams();
  mascaraPratos();
}

bool TabReqPrat::cancelar() {
  ClientDataSet* atual = f.dataSetPadrao();
  if (!atual || !atual->editing()) return false;
  f.confirmaCancelamento();
  f.cdsParamPlaneja->disableControls();
  try {
    atual->cancel();
  } catch (...) {
    f.dtsPadrao->setDataSet(f.cdsParamPlaneja);
    if (f.cdsParamPlaneja->controlsDisabled()) f.cdsParamPlaneja->enableControls();
    throw;
  }
  f.dtsPadrao->setDataSet(f.cdsParamPlaneja);
  if (f.cdsParamPlaneja->controlsDisabled()) f.cdsParamPlaneja->enableControls();
  f.registroFilial->dtsParamPlanejaStateChange();
  AtualizaReqParams();
  return true;
}

void TabReqPrat::verificar() { AtualizaReqParams(); }

void TabReqPrat::tshReqPratEnter() {
  f.Atualiza_DataSources();
  if (f.entraRegistroFilial())
    for (DBEdit* e : {f.dbeTPConsFix, f.dbePratConsFix, f.dbeTPConsPerc, f.dbePratConsPerc})
      e->setDataSource(f.dtsPadrao);
  mascaraPratos();
}

void TabReqPrat::mascaraPratos() {
  const std::string prato = Vindmar::DBPict(Vindmar::pkPrato);
  for (const char* field : {"CDPRACONSFIX", "CDPRACONSPER"})
    if (Field* campo = f.cdsParamPlaneja->findField(field)) campo->setEditMask(prato);
}

void TabReqPrat::AtualizaReqParams() {
  if (!f.naAba(&sheet()) || !f.cdsParamPlaneja->active() || f.cdsParamPlaneja->isEmpty()) return;
  ClientDataSet& r = *f.cdsParamPlaneja;
  auto tipoPrato = [&](const char* field) {
    TADOIBQuery& q = *f.qryTipoPrat;
    q.close();
    q.paramByName("P_CDTIPOPRAT").setAsString(r.fieldByName(field).asString());
    q.paramByName("P_TCDTIPOPRAT").setAsString("X");
    q.open();
    return nome(q, "NMTIPOPRAT");
  };
  auto prato = [&](const char* field, const char* owner) {
    TADOIBQuery& q = *f.qryVdPrato;
    q.close();
    q.paramByName("P_CDPRATO").setAsString(r.fieldByName(field).asString());
    q.paramByName("P_CDFILAUXPRAT").setAsString(r.fieldByName(owner).asString());
    q.paramByName("P_CDNIVEL").setAsString(std::to_string(Vindmar::DBPictObj(Vindmar::pkPrato).levels()));
    q.open();
    return nome(q, "NMPRATO");
  };
  auto tipoCardapio = [&](const char* field) {
    TADOIBQuery& q = *f.qryTipoCard;
    q.close();
    q.paramByName("P_CDTIPOCARD").setAsString(r.fieldByName(field).asString());
    q.paramByName("P_TCDTIPOCARD").setAsString("");
    q.paramByName("P_CDFILCENTPME").setAsString(f.branchCode());
    q.open();
    return nome(q, "NMTIPOCARD");
  };
  const bool escolar = Geral::ModuloAtiv() == 56 || Geral::ModuloAtiv() == 76;
  f.edtTPConsFix->setText(tipoPrato("CDTPRCONSFIX"));
  f.edtPratConsFix->setText(prato("CDPRACONSFIX", "CDFILCONSFIX"));
  f.stFilConsFix = r.fieldByName("CDFILCONSFIX").asString();
  if (escolar) f.edtTipoCardFix->setText(tipoCardapio("CDTCACONSFIX"));
  f.edtTPConsPerc->setText(tipoPrato("CDTPRCONSPER"));
  f.edtPratConsPerc->setText(prato("CDPRACONSPER", "CDFILCONSPER"));
  f.stFilConsPer = r.fieldByName("CDFILCONSPER").asString();
  if (escolar) f.edtTipoCardPer->setText(tipoCardapio("CDTCACONSPER"));
}

// --- the tab's own handlers

}  // namespace pp
