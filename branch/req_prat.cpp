/*
 * Keeps the dish requisition defaults of the branch record in step with the screen: codes live in
 * cdsParamPlaneja, while the names beside them are looked up by query and put into plain edit
 * boxes. Entering the tab binds four of the code boxes to dtsPadrao, opens the boxes still without
 * a code and sets the dish mask. Leaving a code box runs its check, which writes the code back and
 * returns the name to show. A refresh reads the names again from the stored codes. Checks and
 * refresh share the same three queries, so each name must be read before the next lookup reopens
 * its query.
 */
#include "branch/req_prat.h"

#include <string>
#include <utility>
#include <vector>

#include "branch/registro_filial.h"
#include "core/errors.h"
#include "data/client_dataset.h"
#include "data/code_lookup.h"
#include "data/data_source.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/pagecontrol.h"
#include "forms/panels.h"
#include "host/adoibquery.h"
#include "host/btn_pesquisa.h"
#include "host/consiste.h"
#include "host/context.h"
#include "host/messages.h"
#include "host/tabvalid.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabReqPrat::TabReqPrat(TfrmParamPla& form) : AbaParamPla(form, *form.tshReqPrat, form.mnuReqPrat) {
  f.tshReqPrat->onExit = [this](Control&) { tshReqPratExit(); };
  // Adapts a member function without parameters to the controls' event signature. The closure
  // holds `this`, so it must not outlive the tab.
  auto handler = [this](void (TabReqPrat::*fn)()) { return [this, fn](Control&) { (this->*fn)(); }; };
  f.dbeTPConsFix->onChange = handler(&TabReqPrat::dbeTPConsFixChange);
  f.dbeTPConsFix->onExit = handler(&TabReqPrat::dbeTPConsFixExit);
  f.dbePratConsFix->onChange = handler(&TabReqPrat::dbePratConsFixChange);
  f.dbePratConsFix->onExit = handler(&TabReqPrat::dbePratConsFixExit);
  f.dbeTipoCardFix->onChange = handler(&TabReqPrat::dbeTipoCardFixChange);
  f.dbeTipoCardFix->onExit = handler(&TabReqPrat::dbeTipoCardFixExit);
  f.dbeTPConsPerc->onChange = handler(&TabReqPrat::dbeTPConsPercChange);
  f.dbeTPConsPerc->onExit = handler(&TabReqPrat::dbeTPConsPercExit);
  f.dbePratConsPerc->onChange = handler(&TabReqPrat::dbePratConsPercChange);
  f.dbePratConsPerc->onExit = handler(&TabReqPrat::dbePratConsPercExit);
  f.dbeTipoCardPer->onChange = handler(&TabReqPrat::dbeTipoCardPerChange);
  f.dbeTipoCardPer->onExit = handler(&TabReqPrat::dbeTipoCardPerExit);
  // One pair of handlers serves all six name boxes, because they only put the branch record in
  // edit and need not know which box was typed in.
  for (Edit* name :
       {f.edtTPConsFix, f.edtPratConsFix, f.edtTipoCardFix, f.edtTPConsPerc, f.edtPratConsPerc, f.edtTipoCardPer}) {
    name->onKeyPress = [this](Control&, char32_t& key) { edtTPConsFixKeyPress(key); };
    name->onKeyDown = [this](Control&, Key& key, ShiftState) { edtTPConsFixKeyDown(key); };
  }
}

// Mirrors the constructor: a handler added there needs its reset here too, or the control keeps a
// closure over a destroyed tab.
TabReqPrat::~TabReqPrat() {
  f.tshReqPrat->onExit = nullptr;
  for (DBEdit* e :
       {f.dbeTPConsFix, f.dbePratConsFix, f.dbeTipoCardFix, f.dbeTPConsPerc, f.dbePratConsPerc, f.dbeTipoCardPer})
    e->onChange = e->onExit = nullptr;
  for (Edit* name :
       {f.edtTPConsFix, f.edtPratConsFix, f.edtTipoCardFix, f.edtTPConsPerc, f.edtPratConsPerc, f.edtTipoCardPer}) {
    name->onKeyPress = nullptr;
    name->onKeyDown = nullptr;
  }
}

// --- the shell's rows for this tab

namespace {
// A lookup without a row gives an empty name, so a blank or unknown stored code clears its name
// box and raises nothing.
std::string nome(TADOIBQuery& q, const char* field) {
  return q.isEmpty() ? std::string() : q.fieldByName(field).asString();
}
}  // namespace

void TabReqPrat::entrar() { tshReqPratEnter(); }
// The tab's controls, its empty defaults' boxes included, are ready as soon
// as it is shown, not only once the focus enters it.
void TabReqPrat::aoMudarAba() {
  tshReqPratEnter();
  AtualizaReqParams();
}

void TabReqPrat::aoEntrarFilial() {
  AtualizaReqParams();
  mascaraPratos();
}

// Answers false when nothing is being edited and true once the cancel was done here. The
// confirmation comes before the controls are disabled, so an exception from it leaves nothing to
// restore.
bool TabReqPrat::cancelar() {
  ClientDataSet* atual = f.dataSetPadrao();
  if (!atual || !atual->editing()) return false;
  f.confirmaCancelamento();
  f.cdsParamPlaneja->disableControls();
  try {
    atual->cancel();
  } catch (...) {
    // The failure path restores the same state as the normal one: dtsPadrao back on the branch
    // record and its controls enabled. Without this the screen would stay frozen after a failed
    // cancel.
    f.dtsPadrao->setDataSet(f.cdsParamPlaneja);
    if (f.cdsParamPlaneja->controlsDisabled()) f.cdsParamPlaneja->enableControls();
    throw;
  }
  f.dtsPadrao->setDataSet(f.cdsParamPlaneja);
  if (f.cdsParamPlaneja->controlsDisabled()) f.cdsParamPlaneja->enableControls();
  // Called by hand once the controls are live again, so lookups and tabs follow the restored
  // record; the names are then read from the restored codes.
  f.registroFilial->dtsParamPlanejaStateChange();
  AtualizaReqParams();
  return true;
}

void TabReqPrat::verificar() { AtualizaReqParams(); }

// The boxes move to dtsPadrao only if entraRegistroFilial agrees. Binding comes before
// habilitaCodigosVazios, which reads the field behind each box.
void TabReqPrat::tshReqPratEnter() {
  f.Atualiza_DataSources();
  if (f.entraRegistroFilial())
    for (DBEdit* e : {f.dbeTPConsFix, f.dbePratConsFix, f.dbeTPConsPerc, f.dbePratConsPerc})
      e->setDataSource(f.dtsPadrao);
  habilitaCodigosVazios();
  mascaraPratos();
}

void TabReqPrat::mascaraPratos() {
  const std::string prato = Vindmar::DBPict(Vindmar::pkPrato);
  for (const char* field : {"CDPRACONSFIX", "CDPRACONSPER"})
    if (Field* campo = f.cdsParamPlaneja->findField(field)) campo->setEditMask(prato);
}

// Does nothing unless this tab is showing and the branch record is open with a row, since every
// name comes from that row's codes.
void TabReqPrat::AtualizaReqParams() {
  if (!f.naAba(&folha()) || !f.cdsParamPlaneja->active() || f.cdsParamPlaneja->isEmpty()) return;
  ClientDataSet& r = *f.cdsParamPlaneja;
  auto tipoPrato = [&](const char* field) {
    TADOIBQuery& q = *f.qryTipoPrat;
    q.close();
    q.paramByName("P_CDTIPOPRAT").setAsString(r.fieldByName(field).asString());
    q.paramByName("P_TCDTIPOPRAT").setAsString("X");
    q.open();
    return nome(q, "NMTIPOPRAT");
  };
  // Looks the dish up under the owner stored with it, with no second try under "P" as in
  // Vd_CdPrato. P_CDNIVEL gets the number of levels in the dish picture, so a three-level picture
  // passes "3".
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
  // In other modules the two menu type names are neither queried nor changed.
  const bool escolar = Geral::ModuloAtiv() == 56 || Geral::ModuloAtiv() == 76;
  f.edtTPConsFix->setText(tipoPrato("CDTPRCONSFIX"));
  f.edtPratConsFix->setText(prato("CDPRACONSFIX", "CDFILCONSFIX"));
  // The owner is kept beside the code, so it matches the stored dish until an exit check finds
  // another one.
  f.stFilConsFix = r.fieldByName("CDFILCONSFIX").asString();
  if (escolar) f.edtTipoCardFix->setText(tipoCardapio("CDTCACONSFIX"));
  f.edtTPConsPerc->setText(tipoPrato("CDTPRCONSPER"));
  f.edtPratConsPerc->setText(prato("CDPRACONSPER", "CDFILCONSPER"));
  f.stFilConsPer = r.fieldByName("CDFILCONSPER").asString();
  if (escolar) f.edtTipoCardPer->setText(tipoCardapio("CDTCACONSPER"));
}

// --- the tab's own handlers

// A code goes into its field only while the record is edited: a box left
// after the save (its box is disabled once it holds a code) shows the
// stored code already.
void TabReqPrat::escreveCodigo(DBEdit& box, const std::string& code) {
  if (f.cdsParamPlaneja->editing()) data::poeCodigo(box, code);
}

std::string TabReqPrat::Vd_TipoPrat(DBEdit& box) {
  if (Consiste::EmptyString(box.text())) return {};
  try {
    // The code is adjusted to its field's size, or to 2 when no field is bound. Outside an edit
    // nothing is written and the query takes the box's text as it stands.
    escreveCodigo(box, Consiste::Ajusta(box.text(), box.field() ? box.field()->size() : 2));
    TADOIBQuery& q = *f.qryTipoPrat;
    q.close();
    q.paramByName("P_CDTIPOPRAT").setAsString(box.text());
    q.paramByName("P_TCDTIPOPRAT").setAsString("X");
    q.open();
    // The code as the table holds it replaces the typed one; an unknown code empties the field
    // before the error is raised. The return below relies on MensErro leaving by an exception, as
    // it reads the found row.
    escreveCodigo(box, q.isEmpty() ? std::string() : q.fieldByName("CDTIPOPRAT").asString());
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
    // The validation works on a copy, so the box changes only through escreveCodigo further down.
    std::string code = box.text();
    Tabvalid::ValidEx(f.dtsPrato, Vindmar::pkPrato, code, Tabvalid::voUltimoNivel, "", true);
    TADOIBQuery& q = *f.qryVdPrato;
    // Stops at the first owner that has the dish. If the branch has its own dish of that code, "P"
    // is not queried; if not, the second pass finds the standard dish and `owner` becomes that
    // row's CDFILAUXPRAT.
    for (const std::string& dono : {f.branchCode(), std::string("P")}) {
      q.close();
      q.paramByName("P_CDNIVEL").setAsString(std::to_string(Vindmar::DBPictObj(Vindmar::pkPrato).levels()));
      q.paramByName("P_CDPRATO").setAsString(code);
      q.paramByName("P_CDFILAUXPRAT").setAsString(dono);
      q.open();
      if (!q.isEmpty()) break;
    }
    escreveCodigo(box, q.isEmpty() ? std::string() : q.fieldByName("CDPRATO").asString());
    // Set before the error is raised, so after an unknown code the caller does not keep the
    // previous dish's owner.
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
  data::poeCodigo(box, Consiste::Ajusta(box.text(), 10));
  TADOIBQuery& q = *f.qryTipoCard;
  q.close();
  q.paramByName("P_CDTIPOCARD").setAsString(box.text());
  q.paramByName("P_TCDTIPOCARD").setAsString("");
  q.paramByName("P_CDFILCENTPME").setAsString(f.branchCode());
  q.open();
  if (q.isEmpty()) {
    // The focus must move before MensErro, which ends the check by an exception.
    if (box.canFocus()) box.setFocus();
    Consiste::MensErro(f.msgPadrao->msg("TIPOCARD_nc"));
  }
  return q.fieldByName("NMTIPOCARD").asString();
}

// Leaves the focus alone when the user is on another page. The tab is brought forward before
// canFocus is asked, because a box on a hidden tab cannot take the focus.
void TabReqPrat::mostraCodigo(DBEdit& box) {
  if (f.pgcPadrao->activePage() != f.tshFilial) return;
  if (f.pgcPlanejFili->activePage() != f.tshReqPrat) f.pgcPlanejFili->setActivePage(f.tshReqPrat);
  if (box.canFocus()) box.setFocus();
}

// Gives the four boxes back to the branch record's own source, but only while browsing; during an
// edit they stay on dtsPadrao.
void TabReqPrat::tshReqPratExit() {
  if (f.dtsPadrao->state() != DataSetState::Browse) return;
  for (DBEdit* e : {f.dbeTPConsFix, f.dbePratConsFix, f.dbeTPConsPerc, f.dbePratConsPerc})
    e->setDataSource(f.dtsParamPlaneja);
}

void TabReqPrat::habilitaCodigosVazios() {
  std::vector<std::pair<DBEdit*, TBtnPesquisa*>> codigos = {{f.dbeTPConsFix, f.btpTPConsFix},
                                                            {f.dbePratConsFix, f.btpPratConsFix},
                                                            {f.dbeTPConsPerc, f.btpTPConsPerc},
                                                            {f.dbePratConsPerc, f.btpPratConsPerc}};
  // The visibility of panTpCardFix decides for both menu type boxes.
  if (f.panTpCardFix->visible()) {
    codigos.emplace_back(f.dbeTipoCardFix, f.btpTipoCardFix);
    codigos.emplace_back(f.dbeTipoCardPer, f.btpTipoCardPer);
  }
  // The stored value decides, and the box's text only when no field is bound. This loop only
  // enables: with "" in the field the box and its button open, with "07" both stay as they were.
  for (const auto& [box, button] : codigos)
    if (box->field() ? box->field()->asString().empty() : Consiste::EmptyString(box->text())) {
      box->setEnabled(true);
      button->setEnabled(true);
    }
}

// Restricted to the Edit state because a code box also changes when a record is merely displayed,
// and that must not wipe the name just looked up.
void TabReqPrat::limpaNome(Edit& name) {
  if (f.cdsParamPlaneja->state() == DataSetState::Edit) name.setText("");
}

void TabReqPrat::dbeTPConsFixChange() { limpaNome(*f.edtTPConsFix); }
// When the check throws, setText is not reached and the name box keeps what it had; the other exit
// handlers work the same way.
void TabReqPrat::dbeTPConsFixExit() { f.edtTPConsFix->setText(Vd_TipoPrat(*f.dbeTPConsFix)); }
void TabReqPrat::dbePratConsFixChange() { limpaNome(*f.edtPratConsFix); }
// stFilConsFix is passed by reference, so the check updates the dish's owner along with the name.
void TabReqPrat::dbePratConsFixExit() { f.edtPratConsFix->setText(Vd_CdPrato(*f.dbePratConsFix, f.stFilConsFix)); }
void TabReqPrat::dbeTipoCardFixChange() { limpaNome(*f.edtTipoCardFix); }
void TabReqPrat::dbeTipoCardFixExit() { f.edtTipoCardFix->setText(Vd_TipoCard(*f.dbeTipoCardFix)); }
void TabReqPrat::dbeTPConsPercChange() { limpaNome(*f.edtTPConsPerc); }
void TabReqPrat::dbeTPConsPercExit() { f.edtTPConsPerc->setText(Vd_TipoPrat(*f.dbeTPConsPerc)); }
void TabReqPrat::dbePratConsPercChange() { limpaNome(*f.edtPratConsPerc); }
void TabReqPrat::dbePratConsPercExit() { f.edtPratConsPerc->setText(Vd_CdPrato(*f.dbePratConsPerc, f.stFilConsPer)); }
void TabReqPrat::dbeTipoCardPerChange() { limpaNome(*f.edtTipoCardPer); }
void TabReqPrat::dbeTipoCardPerExit() { f.edtTipoCardPer->setText(Vd_TipoCard(*f.dbeTipoCardPer)); }

// The key is left unchanged, so the typed character still reaches the box after the edit has
// started.
void TabReqPrat::edtTPConsFixKeyPress(char32_t&) { data::poeEmEdicao(*f.cdsParamPlaneja); }

void TabReqPrat::edtTPConsFixKeyDown(Key& key) {
  // Delete produces no character for the key press handler, so it has to start the edit here.
  if (key == keys::del) data::poeEmEdicao(*f.cdsParamPlaneja);
}

}  // namespace pp
