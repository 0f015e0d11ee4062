/*
 * Runs the layout and closed-day options of the effectives import. Entering the tab or changing
 * the page sets which controls are open from two flags: IDUTILDTPROC of cdsParamGeral (a
 * processing date is in use) and IDBLQEFEDIAFECH of cdsParamPlaneja (closed days are blocked). The
 * layout box is bound to dtsPadrao on entry and handed back to dtsParamPlaneja on exit. The key
 * handlers refuse a character by setting it to 0.
 */
#include "branch/impo_efet.h"

#include "branch/gabarito.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/checkbox.h"
#include "forms/db/db_controls.h"
#include "forms/label.h"
#include "forms/pagecontrol.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabImpoEfet::TabImpoEfet(TfrmParamPla& form) : AbaParamPla(form, *form.tshImpoEfet, form.mnuImpoEfet) {
  f.tshImpoEfet->onExit = [this](Control&) { tshImpoEfetExit(); };
  f.dbeLayout->onKeyPress = [this](Control&, char32_t& key) { dbeLayoutKeyPress(key); };
  f.dckBlqEfeDiaFech->onClick = [this](Control&) { dckBlqEfeDiaFechClick(); };
  f.dbeDiaAntDtProc->onKeyPress = [this](Control&, char32_t& key) { dbeDiaAntDtProcKeyPress(key); };
}

TabImpoEfet::~TabImpoEfet() {
  f.tshImpoEfet->onExit = nullptr;
  f.dbeLayout->onKeyPress = nullptr;
  f.dckBlqEfeDiaFech->onClick = nullptr;
  f.dbeDiaAntDtProc->onKeyPress = nullptr;
}

// --- the shell's rows for this tab

void TabImpoEfet::entrar() { tshImpoEfetEnter(); }
void TabImpoEfet::aoMudarPagina() { tshImpoEfetEnter(); }
Control* TabImpoEfet::primeiroCampo() { return f.dbeLayout; }

bool TabImpoEfet::alterar() {
  if (f.dbeLayout->canFocus()) f.dbeLayout->setFocus();
  return true;
}

void TabImpoEfet::verificar() { f.Habilita(kAlterarVerificar); }

void TabImpoEfet::tshImpoEfetEnter() {
  f.Atualiza_DataSources();
  if (!f.naFilial()) return;
  if (f.entraRegistroFilial()) f.dbeLayout->setDataSource(f.dtsPadrao);
  if (!f.cdsParamGeral->active() || f.cdsParamGeral->isEmpty()) f.carregaParamGeral();
  // A closed branch data set is created here, so that the isEmpty() test below has an open one to
  // ask.
  if (!f.cdsParamPlaneja->active()) f.cdsParamPlaneja->createDataSet();
  // Both flags must be "S", and isEmpty() is tested before the branch field is read.
  const bool diaAnterior = f.cdsParamGeral->fieldByName("IDUTILDTPROC").asString() == "S" &&
                           !f.cdsParamPlaneja->isEmpty() &&
                           f.cdsParamPlaneja->fieldByName("IDBLQEFEDIAFECH").asString() == "S";
  f.dbeDiaAntDtProc->setEnabled(diaAnterior);
  f.lblDiaAntdtProc->setEnabled(diaAnterior);
  f.dckBlqEfeDiaFech->setEnabled(usaDataProcessamento());
}

// --- the tab's own handlers

namespace {
// Diner code, turnstile code, year, month, day, hour, minute.
constexpr RunsDosDigitos kRunsLayout = {10, 10, 4, 2, 2, 2, 2, 0, 0};

// A closed or empty data set counts as off, so callers need no test of their own before asking for
// a flag.
bool ligado(const ClientDataSet& ds, const char* field) {
  return ds.active() && !ds.isEmpty() && ds.fieldByName(field).asString() == "S";
}
}  // namespace

bool TabImpoEfet::usaDataProcessamento() const { return ligado(*f.cdsParamGeral, "IDUTILDTPROC"); }

void TabImpoEfet::habilitaDiasAnteriores(bool bloqueia) {
  const bool aberto = bloqueia && usaDataProcessamento();
  f.dbeDiaAntDtProc->setEnabled(aberto);
  f.lblDiaAntdtProc->setEnabled(aberto);
}

// The check boxes show "S" as checked and any other value, empty included,
// as unchecked.
void TabImpoEfet::atualizaMarcas() {
  if (!f.naAba(f.tshImpoEfet)) return;
  const ClientDataSet& r = *f.cdsParamPlaneja;
  f.dckEfetCardia->setChecked(ligado(r, "IDEFETCARDIA"));
  f.dckPerEfetRetPla->setChecked(ligado(r, "IDPERLEFESRETPLA"));
  f.dckPerEfetAposDtProc->setChecked(ligado(r, "IDPEREFEPOSDTPR"));
  f.dckBlqEfeDiaFech->setChecked(ligado(r, "IDBLQEFEDIAFECH"));
  f.dckBlqEfeDiaFech->setEnabled(usaDataProcessamento());
  habilitaDiasAnteriores(ligado(r, "IDBLQEFEDIAFECH"));
}

void TabImpoEfet::tshImpoEfetExit() {
  // During an edit the box stays on dtsPadrao; rebinding it happens only in the Browse state.
  if (f.dtsPadrao->state() == DataSetState::Browse) f.dbeLayout->setDataSource(f.dtsParamPlaneja);
}

void TabImpoEfet::dbeLayoutKeyPress(char32_t& key) {
  // The filter must come first: gabaritoAceita answers true for keys it does not judge, so a
  // letter or an 8 would pass it. Backspace relies on that same answer to get through.
  const bool permitida = key == U'\b' || key == U' ' || (key >= U'1' && key <= U'7');
  if (!permitida || !gabaritoAceita(*f.dbeLayout, key, kRunsLayout)) key = 0;
}

void TabImpoEfet::dckBlqEfeDiaFechClick() {
  const bool bloqueia = f.dckBlqEfeDiaFech->checked();
  habilitaDiasAnteriores(bloqueia);
  // Unblocking closed days during an edit also zeroes the number of days; in other states only the
  // box and its label are closed.
  if (!bloqueia && f.cdsParamPlaneja->state() == DataSetState::Edit)
    f.cdsParamPlaneja->fieldByName("NRDIAANTDTPROC").setAsFloat(0);
}

void TabImpoEfet::dbeDiaAntDtProcKeyPress(char32_t& key) {
  if (!((key >= U'0' && key <= U'9') || key == U'\b')) key = 0;
}

}  // namespace pp
