#include "branch/req_prat.h"

#include "core/errors.h"
#include "data/code_lookup.h"
#include "forms/db/db_controls.h"
#include "forms/pagecontrol.h"
#include "host/adoibquery.h"
#include "host/consiste.h"
#include "host/context.h"
#include "host/messages.h"
#include "host/tabvalid.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabReqPrat::TabReqPrat(TfrmParamPla& form) : AbaParamPla(form, *form.tshReqPrat, form.mnuReqPrat) {}

// --- the shell's rows for this tab

// --- the tab's own handlers

std::string TabReqPrat::Vd_TipoPrat(DBEdit& box) {
  if (Consiste::EmptyString(box.text())) return {};
  try {
    data::writeCode(box, Consiste::Ajusta(box.text(), box.field() ? box.field()->size() : 2));
    TADOIBQuery& q = *f.qryTipoPrat;
    q.close();
    q.paramByName("P_CDTIPOPRAT").setAsString(box.text());
    q.paramByName("P_TCDTIPOPRAT").setAsString("X");
    q.open();
    data::writeCode(box, q.isEmpty() ? std::string() : q.fieldByName("CDTIPOPRAT").asString());
    if (q.isEmpty()) Consiste::MensErro(f.msgPadrao->msg("tipopratncad"));
    return q.fieldByName("NMTIPOPRAT").asString();
  } catch (...) {
    mostraCodigo(box);
    throw;
  }
}

std::string TabReqPrat::Vd_CdPrato(DBEdit& box, std::string& owner) {
  if (Consiste::EmptyString(box.text())) return {};
  try {
    std::string code = box.text();
    Tabvalid::ValidEx(f.dtsPrato, Vindmar::pkPrato, code, Tabvalid::voUltimoNivel, "", true);
    TADOIBQuery& q = *f.qryVdPrato;
    for (const std::string& dono : {f.branchCode(), std::string("P")}) {
      q.close();
      q.paramByName("P_CDNIVEL").setAsString(std::to_string(Vindmar::DBPictObj(Vindmar::pkPrato).levels()));
      q.paramByName("P_CDPRATO").setAsString(code);
      q.paramByName("P_CDFILAUXPRAT").setAsString(dono);
      q.open();
      if (!q.isEmpty()) break;
    }
    data::writeCode(box, q.isEmpty() ? std::string() : q.fieldByName("CDPRATO").asString());
    owner = q.isEmpty() ? std::string() : q.fieldByName("CDFILAUXPRAT").asString();
    if (q.isEmpty()) Consiste::MensErro(f.msgPadrao->msg("pratncad"));
    return q.fieldByName("NMPRATO").asString();
  } catch (...) {
    mostraCodigo(box);
    throw;
  }
}

// Menu types of the branch as central kitchen; an unknown code stays in
// its box.
std::string TabReqPrat::Vd_TipoCard(DBEdit& box) {
  if (Consiste::EmptyString(box.text())) return {};
  data::writeCode(box, Consiste::Ajusta(box.text(), 10));
  TADOIBQuery& q = *f.qryTipoCard;
  q.close();
  q.paramByName("P_CDTIPOCARD").setAsString(box.text());
  q.paramByName("P_TCDTIPOCARD").setAsString("");
  q.paramByName("P_CDFILCENTPME").setAsString(f.branchCode());
  q.open();
  if (q.isEmpty()) {
    if (box.canFocus()) box.setFocus();
    Consiste::MensErro(f.msgPadrao->msg("TIPOCARD_nc"));
  }
  return q.fieldByName("NMTIPOCARD").asString();
}

void TabReqPrat::mostraCodigo(DBEdit& box) {
  if (f.pgcPadrao->activePage() != f.tshFilial) return;
  if (f.pgcPlanejFili->activePage() != f.tshReqPrat) f.pgcPlanejFili->setActivePage(f.tshReqPrat);
  if (box.canFocus()) box.setFocus();
}

}  // namespace pp
