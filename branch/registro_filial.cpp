/*
 * Follows the branch planning record cdsParamPlaneja through its events, from open to save, cancel
 * and close. Many controls of the form are not bound to fields, so they are filled from the record
 * after an open, put back after a cancel or a refused edit, and written into the record before a
 * post. What is checked and written then depends on the open tab. After the post or delete, grava
 * sends the changes to the server and merges them only once they are accepted; a failure at any
 * step travels as an exception, so the steps behind it do not run.
 */
#include "branch/registro_filial.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <utility>

#include "branch/el_cardapio.h"
#include "branch/planejamento.h"
#include "branch/producao_distribuicao.h"
#include "branch/req_prat.h"
#include "core/errors.h"
#include "data/code_lookup.h"
#include "data/encodings.h"
#include "data/param_records.h"
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "forms/combobox.h"
#include "forms/db/db_controls.h"
#include "forms/grid/dbgrid.h"
#include "forms/label.h"
#include "forms/pagecontrol.h"
#include "forms/panels.h"
#include "forms/spinedit.h"
#include "host/adoibquery.h"
#include "host/btn_pesquisa.h"
#include "host/consiste.h"
#include "host/context.h"
#include "host/lib00200.h"
#include "host/lib00500.h"
#include "host/messages.h"
#include "host/net_connection.h"
#include "host/showavi.h"
#include "shell/Cli_pla01900.h"
#include "shell/aguarde.h"
#include "shell/server_results.h"

namespace pp {

namespace {

// The seven colour samples of the record, in the order the record shows them.
struct AmostraCor {
  // A pointer to member lets the constant table name a panel without a form at hand; (f.*s.panel)
  // finds it in the actual form.
  Panel* TfrmParamPla::*panel;
  const char* field;
};
// Both the writing of the colours before a post and their reset after a close walk this table, so
// a new sample needs only a new row here.
constexpr AmostraCor kAmostrasCor[] = {
    {&TfrmParamPla::pnlCorNAlte, "NRCORNALTE"},     {&TfrmParamPla::pnlCorFeriado, "NRCORNUTIL"},
    {&TfrmParamPla::pnlCorCardEsp, "NRCORCARDESP"}, {&TfrmParamPla::pnlCorCardRev, "NRCORCARDREV"},
    {&TfrmParamPla::pnlSafra, "NRCORSAFRA"},        {&TfrmParamPla::pnlInicFinSafra, "NRCORINICSAF"},
    {&TfrmParamPla::pnlEntreSafra, "NRCORENTRSAF"},
};

// A dish default: its field, code box, name box, lookup button and label.
struct PadraoPrato {
  // The stored value of this field decides whether the three controls beside it can be used while
  // browsing.
  const char* field;
  DBEdit* TfrmParamPla::*code;
  Edit* TfrmParamPla::*name;
  TBtnPesquisa* TfrmParamPla::*button;
  Label* TfrmParamPla::*label;
};
// Used on state changes, before a close and after a cancel. Each row must keep field, boxes,
// button and label of the same default together, as one index serves them all.
constexpr PadraoPrato kPadroesPrato[] = {
    {"CDTPRCONSFIX", &TfrmParamPla::dbeTPConsFix, &TfrmParamPla::edtTPConsFix, &TfrmParamPla::btpTPConsFix,
     &TfrmParamPla::lblTPConsFix},
    {"CDPRACONSFIX", &TfrmParamPla::dbePratConsFix, &TfrmParamPla::edtPratConsFix, &TfrmParamPla::btpPratConsFix,
     &TfrmParamPla::lblPratConsFix},
    {"CDTCACONSFIX", &TfrmParamPla::dbeTipoCardFix, &TfrmParamPla::edtTipoCardFix, &TfrmParamPla::btpTipoCardFix,
     &TfrmParamPla::lblTipoCardFix},
    {"CDTPRCONSPER", &TfrmParamPla::dbeTPConsPerc, &TfrmParamPla::edtTPConsPerc, &TfrmParamPla::btpTPConsPerc,
     &TfrmParamPla::lblTPConsPerc},
    {"CDPRACONSPER", &TfrmParamPla::dbePratConsPerc, &TfrmParamPla::edtPratConsPerc, &TfrmParamPla::btpPratConsPerc,
     &TfrmParamPla::lblPratConsPerc},
    {"CDTCACONSPER", &TfrmParamPla::dbeTipoCardPer, &TfrmParamPla::edtTipoCardPer, &TfrmParamPla::btpTipoCardPer,
     &TfrmParamPla::lblTipoCardPer},
};

constexpr const char* kLayoutPadrao = "  111111 334455 66 77 22 ";

void poeMarca(Field& field, const CheckBox& box) { field.setAsString(box.checked() ? "S" : "N"); }

// Focus moves to the offending control when it can take it; the message
// is the report either way.
[[noreturn]] void recusa(Control& control, const std::string& text) {
  if (control.canFocus()) control.setFocus();
  // MensErro raises, which is why callers can go on after recusa as if the check had passed.
  Consiste::MensErro(text);
}

}  // namespace

RegistroFilial::RegistroFilial(TfrmParamPla& form) : f(form) {
  ClientDataSet& r = *f.cdsParamPlaneja;
  r.afterOpen = [this](ClientDataSet& ds) { cdsParamPlanejaAfterOpen(ds); };
  r.beforeClose = [this](ClientDataSet& ds) { cdsParamPlanejaBeforeClose(ds); };
  r.afterClose = [this](ClientDataSet& ds) { cdsParamPlanejaAfterClose(ds); };
  r.beforeInsert = [this](ClientDataSet& ds) { cdsParamPlanejaBeforeInsert(ds); };
  // Insert and edit share one handler, because the default layout has to be filled in for both.
  r.afterInsert = r.afterEdit = [this](ClientDataSet& ds) { cdsParamPlanejaAfterEdit(ds); };
  r.beforeEdit = [this](ClientDataSet& ds) { cdsParamPlanejaBeforeEdit(ds); };
  r.beforePost = [this](ClientDataSet& ds) { cdsParamPlanejaBeforePost(ds); };
  r.afterPost = [this](ClientDataSet& ds) { cdsParamPlanejaAfterPost(ds); };
  r.afterCancel = [this](ClientDataSet& ds) { cdsParamPlanejaAfterCancel(ds); };
  r.afterDelete = [this](ClientDataSet& ds) { cdsParamPlanejaAfterDelete(ds); };
  r.afterScroll = [this](ClientDataSet& ds) { cdsParamPlanejaAfterScroll(ds); };
  r.onNewRecord = [this](ClientDataSet& ds) { cdsParamPlanejaNewRecord(ds); };
  f.dtsParamPlaneja->onStateChange = [this](DataSource&) { dtsParamPlanejaStateChange(); };
  f.sbtVisualizaCopia->onClick = [this](Control&) { sbtVisualizaCopiaClick(); };
}

RegistroFilial::~RegistroFilial() {
  ClientDataSet& r = *f.cdsParamPlaneja;
  // Each event set in the constructor is cleared here. The lambdas hold this object, while the
  // data set is the form's and could still fire them later.
  r.afterOpen = r.beforeClose = r.afterClose = r.beforeInsert = r.afterInsert = r.afterEdit = r.beforeEdit = nullptr;
  r.beforePost = r.afterPost = r.afterCancel = r.afterDelete = r.afterScroll = r.onNewRecord = nullptr;
  f.dtsParamPlaneja->onStateChange = nullptr;
  f.sbtVisualizaCopia->onClick = nullptr;
}

Field& RegistroFilial::campo(const char* name) const { return f.cdsParamPlaneja->fieldByName(name); }

bool RegistroFilial::paginaFilial() const { return f.pgcPadrao->activePage() == f.tshFilial; }

TabSheet* RegistroFilial::aba() const { return f.pgcPlanejFili->activePage(); }

// --- what the shell runs

void RegistroFilial::dtsParamPlanejaStateChange() {
  ClientDataSet& rec = *f.cdsParamPlaneja;
  // These tabs are switched together. The transport, menu preparation and tshCalcConsPlan tabs are
  // handled apart, since they stay enabled in both cases below.
  TabSheet* const tabs[] = {f.tshPlanejamento, f.tshSafra,    f.tshRISL,       f.tshDia,     f.tshSemana,
                            f.tshMes,          f.tshImpoEfet, f.tshRequisicao, f.tshReqPrat, f.tshConfigPrato};
  const DataSetState st = rec.state();
  // Applies only while the record is the current data set of dtsPadrao. In states that match
  // neither case the controls keep what they had.
  if ((st == DataSetState::Inactive || st == DataSetState::Browse) && f.dtsPadrao->dataSet() == &rec) {
    for (const PadraoPrato& d : kPadroesPrato) {
      TBtnPesquisa& b = *(f.*d.button);
      // A default can be chosen here only while none is stored: with CDTPRCONSFIX filled,
      // btpTPConsFix is disabled and its code box and label follow it. A closed record leaves all
      // of them enabled.
      b.setEnabled(!rec.active() || campo(d.field).asString().empty());
      (f.*d.code)->setEnabled(b.enabled());
      (f.*d.label)->setEnabled(b.enabled());
    }
    f.tshPadrao->setEnabled(true);
    for (TabSheet* t : tabs) t->setEnabled(true);
    f.tshDadosTransp->setEnabled(true);
    f.dbgUnidMedidaFili->setEnabled(true);
    f.tshElCardapio->setEnabled(true);
    f.tshCalcConsPlan->setEnabled(true);
  } else if (st == DataSetState::Edit && paginaFilial() && aba() == f.tshDadosTransp) {
    // While the transport tab edits the record, the listed tabs and the unit grid are locked. The
    // case above unlocks them when the record is back in browse state.
    f.tshPadrao->setEnabled(false);
    for (TabSheet* t : tabs) t->setEnabled(false);
    f.tshDadosTransp->setEnabled(true);
    f.dbgUnidMedidaFili->setEnabled(false);
    f.tshElCardapio->setEnabled(true);
    f.tshCalcConsPlan->setEnabled(true);
  }
  // The active test comes first so that no field of a closed record is read; closed counts as off.
  const bool diasAnteriores = rec.active() && campo("IDBLQEFEDIAFECH").asString() == "S";
  f.dbeDiaAntDtProc->setEnabled(diasAnteriores);
  f.lblDiaAntdtProc->setEnabled(diasAnteriores);
  mostraFilialPadrao();
}

// --- the record's own handlers

void RegistroFilial::selecionaTipoCustoCmp() {
  const std::string nome = f.cdsTipoCusto->active() ? f.cdsTipoCusto->fieldByName("NMTIPOCUSTO").asString() : "";
  const std::string moeda = f.cdsTipoCusto->active() ? f.cdsTipoCusto->fieldByName("IDMOEDCUSTO").asString() : "";
  // Items are made of the name and an index suffix. "1" takes the first suffix and any other
  // value, also an empty one, the second: name "Medio", kind "1" and suffix " - A" look for "Medio
  // - A".
  const int i = f.cbbTipoCustoCmp->indexOf(nome + (moeda == "1" ? f.stSufixoIndice1 : f.stSufixoIndice2));
  f.cbbTipoCustoCmp->setItemIndex(i);
  // A box filled with the bare names holds no item with the index suffix:
  // the stored cost type is then found by its code.
  if (i < 0) Lib00500::PreencheCombo(*f.cbbTipoCustoCmp, campo("CDTPCUSTCMP").asString(), nome);
}

// ---- after open -------------------------------------------------------------

void RegistroFilial::cdsParamPlanejaAfterOpen(ClientDataSet&) {
  f.aba<TabElCardapio>().mostraComensais();
  // One field holds the state of three boxes; antesDeGravarSafra packs them into it again.
  const data::ConsProd boxes = data::leConsProd(campo("IDCONSPROD").asString());
  f.chbMatPrima->setChecked(boxes.materiaPrima);
  f.chbConsFixo->setChecked(boxes.consumoFixo);
  f.chbConsPerCa->setChecked(boxes.consumoPerCapita);
  tipoCustoCmp();
}

// The cost type of the purchase-needs calculation, with the names of its
// index types that complete the items of its box.
void RegistroFilial::tipoCustoCmp() {
  const std::string tipo = campo("CDTPCUSTCMP").asString();
  // No stored type means no selection, and the server is not asked.
  if (tipo.empty()) {
    f.cbbTipoCustoCmp->setItemIndex(-1);
    return;
  }
  VariantArray args{Variant(tipo), Variant(f.stIdioma)};
  VariantArray list = resultadoLista(f.netParamPla->appServer().call("GetCustoIndice", args), 2);
  // Both answers stay in their data sets. selecionaTipoCustoCmp reads cdsTipoCusto again after a
  // cancel without another call to the server.
  carregaElemento(*f.cdsTipoCusto, list, 0);
  carregaElemento(*f.cdsNmIndice, list, 1);
  const std::string nome = f.cdsTipoCusto->fieldByName("NMTIPOCUSTO").asString();
  const std::string moeda = f.cdsTipoCusto->fieldByName("IDMOEDCUSTO").asString();
  // A type without an index kind is listed under its bare name. If that is not in the box,
  // PreencheCombo gets the code and the name instead.
  if (moeda.empty()) {
    f.cbbTipoCustoCmp->setItemIndex(f.cbbTipoCustoCmp->indexOf(nome));
    if (f.cbbTipoCustoCmp->itemIndex() < 0) Lib00500::PreencheCombo(*f.cbbTipoCustoCmp, tipo, nome);
    return;
  }
  const LocateOptions anyCase{.caseInsensitive = true};
  // A suffix changes only when its row is found, otherwise the earlier one stays. An NMINDICE of
  // "A" gives " - A". Both suffixes must be ready before selecionaTipoCustoCmp builds the item
  // text from them.
  if (f.cdsNmIndice->locate("IDTIPOCUSTO", Variant("1"), anyCase))
    f.stSufixoIndice1 = " - " + f.cdsNmIndice->fieldByName("NMINDICE").asString();
  if (f.cdsNmIndice->locate("IDTIPOCUSTO", Variant("2"), anyCase))
    f.stSufixoIndice2 = " - " + f.cdsNmIndice->fieldByName("NMINDICE").asString();
  selecionaTipoCustoCmp();
}

// ---- insert and edit ----------------------------------------------------------

void RegistroFilial::verificaFilialPadrao() {
  // A refusal comes as an exception, which passes through the before-insert or before-edit handler
  // that called this.
  Lib00200::UtilizaFilialPadrao(*f.netEstoque, f.branchCode(), {"PARAMPLANEJA"});
}

void RegistroFilial::cdsParamPlanejaBeforeInsert(ClientDataSet&) { verificaFilialPadrao(); }

// Metas and transport data are kept by the branch even when a default
// branch maintains its planning parameters.
void RegistroFilial::cdsParamPlanejaBeforeEdit(ClientDataSet&) {
  // Away from page "Filial" the default branch is not checked either.
  if (!paginaFilial() || aba() == f.tshRISL || aba() == f.tshDadosTransp) return;
  try {
    verificaFilialPadrao();
  } catch (...) {
    // The user may already have changed a control that is not bound, and that change is what asked
    // for the edit. As the edit is refused, the controls go back before the exception moves on.
    restauraControlesLivres();
    throw;
  }
}

// The controls not bound to the record show the record's values again.
void RegistroFilial::restauraControlesLivres() {
  f.cbbmontCard->setItemIndex(f.cbbmontCard->indexOf(campo("IDPERCCOME").text()));
  Lib00500::PreencheCombo(*f.cbbTipoCust, campo("CDTIPOCUSTOPLA").asString(), f.stTipoCustoPla);
  Lib00500::PreencheCombo(*f.cbbTipoCustReal, campo("CDTIPOCUSTOREA").asString(), f.stTipoCustoRea);
  // Works from the cost type already loaded, so a refused edit costs no server call here.
  selecionaTipoCustoCmp();
  f.aba<TabPlanejamento>().mostraTipoReti(f.stTipoReti);
  f.coloreAmostras();
}

void RegistroFilial::cdsParamPlanejaNewRecord(ClientDataSet& ds) { data::preencheNovaFilial(ds); }

void RegistroFilial::cdsParamPlanejaAfterEdit(ClientDataSet&) {
  // Only an empty layout is replaced; one already stored is kept.
  if (campo("TXLAYOUTCATR").asString().empty()) campo("TXLAYOUTCATR").setAsString(kLayoutPadrao);
}

// ---- before post --------------------------------------------------------------

void RegistroFilial::cdsParamPlanejaBeforePost(ClientDataSet& ds) {
  // The tabs come first: a refused record does not reach the confirmation, and confirmaCopia gets
  // the record with the values of the unbound controls already in it. An inserted record goes
  // without confirmation.
  preparaGravacao(ds);
  if (ds.state() == DataSetState::Edit) confirmaCopia(ds);
}

// What the tabs check and write into the record before it is stored.
void RegistroFilial::preparaGravacao(ClientDataSet& ds) {
  const bool editando = ds.state() == DataSetState::Edit;
  // Only the open tab writes its controls, so the fields of the other tabs keep what the record
  // holds. The season and diners tabs write only while an existing record is edited, not on
  // insert.
  TabSheet* const t = aba();
  if (t == f.tshPlanejamento) antesDeGravarPlanejamento();
  if (t == f.tshSafra && editando) antesDeGravarSafra();
  if (t == f.tshImpoEfet && editando) antesDeGravarEfetivos();
  if (t == f.tshReqPrat) antesDeGravarReqPrat(editando);
  nomeSemCodigo();
  if (t == f.tshDadosTransp) antesDeGravarTransporte();
  if (t == f.tshElCardapio) antesDeGravarElaboracao();
  if (t == f.tshProducaoDistribucao) antesDeGravarProducao();
}

void RegistroFilial::antesDeGravarPlanejamento() {
  // The three arrays run in parallel: index i is the same nutrient in each, and the order has to
  // match nomesDosNutrientes.
  DBEdit* const codes[] = {f.dbeCdNutriente1, f.dbeCdNutriente2, f.dbeCdNutriente3, f.dbeCdNutriente4};
  Edit* const names[] = {f.edtNmNutriente1, f.edtNmNutriente2, f.edtNmNutriente3, f.edtNmNutriente4};
  const char* const fields[] = {"CDNUTRRELAT1", "CDNUTRRELAT2", "CDNUTRRELAT3", "CDNUTRRELAT4"};
  for (int i = 0; i < 4; ++i) f.CheckCodigo(*names[i], campo(fields[i]));
  f.CheckCodigo(*f.edtServReti, campo("CDSERVRETPME"));
  for (int i = 0; i < 4; ++i) campo(fields[i]).setAsString(codes[i]->text());
  campo("IDCOMCUSPERC").setAsString(data::comCusPercCode(f.cbbComensais->itemIndex()));
  // These boxes need nothing but "S" or "N" in their field, so a further plain box is one more row
  // here.
  const std::pair<const char*, CheckBox*> flags[] = {
      {"IDUTREQUPRAT", f.dckRequisicao},     {"IDCONSGRPRAT", f.dckGrupPratCard},
      {"IDCUSPADCAR", f.dckCusPadCar},       {"IDRESTRCARD", f.dckRestrCard},
      {"IDRESTRAPROVCARD", f.dckRestrAprov}, {"IDACOMPCUSTO", f.dckCompCust},
      {"IDSOMACOMEST", f.dckSomaComest},     {"IDSERVINCFILAGR", f.dckCopiaServ},
      {"IDCARDIFRETI", f.dckIdCarDifReti},   {"IDPRINVENRETI", f.dckProdRetiMereBaseInve},
  };
  for (const auto& [name, box] : flags) poeMarca(campo(name), *box);
  custoPadraoCompras();
  poeMarca(campo("IDBLOQNECCOMP"), *f.dckBloqNecCompServNaAprov);
  poeMarca(campo("IDENVMAILCARD"), *f.dckEnvMailLib);
  // The box holds only a position, and slTipoReti gives the code for it. With three codes, 0 to 2
  // are stored, while -1 (nothing chosen) or 3 clears the field. The negative test must come
  // before the cast to an unsigned index.
  const int reti = f.cbbTpRetiPadr->itemIndex();
  if (reti < 0 || reti >= static_cast<int>(f.slTipoReti.size()))
    campo("CDTPRETIPADR").clear();
  else
    campo("CDTPRETIPADR").setAsString(f.slTipoReti[static_cast<std::size_t>(reti)]);
  poeMarca(campo("IDEXIBESALDOESTRETI"), *f.dckSaldoEstRG);
}

// Standard cost of the purchase-needs calculation: with the check box on,
// a cost type and a non-zero index are required.
void RegistroFilial::custoPadraoCompras() {
  // Switched off, the type and the index are dropped from the record and the box is deselected, so
  // no old choice remains behind an "N".
  if (!f.dckVerifCustCalc->checked()) {
    campo("IDCALPADCMP").setAsString("N");
    campo("CDTPCUSTCMP").clear();
    campo("VRINDCALCMP").setAsFloat(0);
    f.cbbTipoCustoCmp->setItemIndex(-1);
    return;
  }
  campo("IDCALPADCMP").setAsString("S");
  if (Consiste::EmptyString(f.cbbTipoCustoCmp->text())) recusa(*f.cbbTipoCustoCmp, f.msgPadrao->msg("TipoCusto_Inf"));
  const std::string indice = f.dbeIndiceCust->text();
  if (Consiste::EmptyString(indice)) recusa(*f.dbeIndiceCust, f.msgPadrao->msg("IndiceCustPadr_Inf"));
  Field& vr = campo("VRINDCALCMP");
  // The text goes through the field first, so the zero test sees the number that will be stored.
  // "0" passes the empty check above and is refused here.
  vr.setText(indice);
  if (vr.asFloat() == 0) recusa(*f.dbeIndiceCust, f.msgPadrao->msg("IndiceCustPadr<>0"));
  // Only the position of the chosen item goes into NumeroTipoCusto, so the order of the box's
  // items decides which code is stored.
  campo("CDTPCUSTCMP")
      .setAsString(Consiste::Ajusta(std::to_string(Lib00500::NumeroTipoCusto(f.cbbTipoCustoCmp->itemIndex())), 2));
}

void RegistroFilial::antesDeGravarSafra() {
  campo("CDFILIAL").setAsString(f.branchCode());
  // The panels themselves hold the colours, so what is on the screen is what gets stored.
  for (const AmostraCor& s : kAmostrasCor) campo(s.field).setAsFloat(static_cast<double>((f.*s.panel)->color()));
  poeMarca(campo("IDALTCOMCARD"), *f.chbAltComCardAlt);
  // The values are positional: raw material, fixed consumption, then per capita consumption.
  campo("IDCONSPROD")
      .setAsString(
          data::escreveConsProd({f.chbMatPrima->checked(), f.chbConsFixo->checked(), f.chbConsPerCa->checked()}));
}

void RegistroFilial::antesDeGravarEfetivos() {
  poeMarca(campo("IDEFETCARDIA"), *f.dckEfetCardia);
  poeMarca(campo("IDPERLEFESRETPLA"), *f.dckPerEfetRetPla);
  poeMarca(campo("IDPEREFEPOSDTPR"), *f.dckPerEfetAposDtProc);
  poeMarca(campo("IDBLQEFEDIAFECH"), *f.dckBlqEfeDiaFech);
  const std::string dias = f.dbeDiaAntDtProc->text();
  // An empty box is stored as 0 days; other text is converted by the field itself.
  if (Consiste::EmptyString(dias))
    campo("NRDIAANTDTPROC").setAsFloat(0);
  else
    campo("NRDIAANTDTPROC").setText(dias);
}

void RegistroFilial::antesDeGravarReqPrat(bool editando) {
  // The codes are taken from the boxes before the lookups below; the owners of the dishes can be
  // written only after them.
  if (editando) {
    campo("CDTPRCONSFIX").setAsString(f.dbeTPConsFix->text());
    campo("CDPRACONSFIX").setAsString(f.dbePratConsFix->text());
    campo("CDTPRCONSPER").setAsString(f.dbeTPConsPerc->text());
    campo("CDPRACONSPER").setAsString(f.dbePratConsPerc->text());
  }
  TabReqPrat& reqPrat = f.aba<TabReqPrat>();
  // True for a code without a name beside it. A code whose name is already shown is not looked up
  // again.
  auto falta = [](const Edit& code, const Edit& name) {
    return !Consiste::EmptyString(code.text()) && Consiste::EmptyString(name.text());
  };
  if (falta(*f.dbeTPConsFix, *f.edtTPConsFix)) f.edtTPConsFix->setText(reqPrat.Vd_TipoPrat(*f.dbeTPConsFix));
  if (falta(*f.dbePratConsFix, *f.edtPratConsFix))
    f.edtPratConsFix->setText(reqPrat.Vd_CdPrato(*f.dbePratConsFix, f.stFilConsFix));
  if (falta(*f.dbeTPConsPerc, *f.edtTPConsPerc)) f.edtTPConsPerc->setText(reqPrat.Vd_TipoPrat(*f.dbeTPConsPerc));
  if (falta(*f.dbePratConsPerc, *f.edtPratConsPerc))
    f.edtPratConsPerc->setText(reqPrat.Vd_CdPrato(*f.dbePratConsPerc, f.stFilConsPer));
  // The owners of the dishes the lookups above found (a code typed and
  // confirmed without leaving its box is looked up only here).
  if (editando) {
    campo("CDFILCONSFIX").setAsString(f.stFilConsFix);
    campo("CDFILCONSPER").setAsString(f.stFilConsPer);
  }
  const int modulo = Geral::ModuloAtiv();
  // Menu types are handled only in these two modules and for a branch marked "S" in IDFILCENTPME.
  // The query's state is tested before the field is read.
  if ((modulo == 56 || modulo == 76) && f.qryFilial->active() && !f.qryFilial->isEmpty() &&
      f.qryFilial->fieldByName("IDFILCENTPME").asString() == "S") {
    if (falta(*f.dbeTipoCardFix, *f.edtTipoCardFix)) f.edtTipoCardFix->setText(reqPrat.Vd_TipoCard(*f.dbeTipoCardFix));
    if (falta(*f.dbeTipoCardPer, *f.edtTipoCardPer)) f.edtTipoCardPer->setText(reqPrat.Vd_TipoCard(*f.dbeTipoCardPer));
    // A name without a code is refused here, after the lookups had their chance to fill in missing
    // names.
    if (Consiste::EmptyString(f.dbeTipoCardFix->text()) && !Consiste::EmptyString(f.edtTipoCardFix->text()))
      recusa(*f.dbeTipoCardFix, f.msgPadrao->msg("CDTCARFIX"));
    if (Consiste::EmptyString(f.dbeTipoCardPer->text()) && !Consiste::EmptyString(f.edtTipoCardPer->text()))
      recusa(*f.dbeTipoCardPer, f.msgPadrao->msg("CDTCARPER"));
  }
  // Without requisitions the four codes may stay empty. With them each is required, and the first
  // empty one in the order of the table gets the focus and its own message.
  if (!f.dckRequisicao->checked()) return;
  const std::pair<DBEdit*, const char*> required[] = {{f.dbeTPConsFix, "CDTPPRATOFIXO"},
                                                      {f.dbePratConsFix, "CDPRATOFIXO"},
                                                      {f.dbeTPConsPerc, "CDTPPRATOPER"},
                                                      {f.dbePratConsPerc, "CDPRATOPER"}};
  for (const auto& [box, key] : required)
    if (Consiste::EmptyString(box->text())) recusa(*box, f.msgPadrao->msg(key));
}

// On every tab: a dish or dish-type name typed without its code.
void RegistroFilial::nomeSemCodigo() {
  // The menu types are not in this table; their check is in antesDeGravarReqPrat.
  const std::tuple<DBEdit*, Edit*, const char*> pairs[] = {{f.dbeTPConsFix, f.edtTPConsFix, "CDTPPRATOFIXO"},
                                                           {f.dbePratConsFix, f.edtPratConsFix, "CDPRATOFIXO"},
                                                           {f.dbeTPConsPerc, f.edtTPConsPerc, "CDTPPRATOPER"},
                                                           {f.dbePratConsPerc, f.edtPratConsPerc, "CDPRATOPER"}};
  for (const auto& [code, name, key] : pairs)
    if (Consiste::EmptyString(code->text()) && !Consiste::EmptyString(name->text()))
      recusa(*code, f.msgPadrao->msg(key));
}

void RegistroFilial::antesDeGravarTransporte() {
  Field& minimo = campo("VRPEMINCONT");
  // An empty box counts as 0. Both limits are accepted, so 0 and 100 pass while 100.5 and -1 are
  // refused.
  if (Consiste::EmptyString(f.dbePeMinCont->text())) minimo.setAsFloat(0);
  if (minimo.asFloat() < 0 || minimo.asFloat() > 100) recusa(*f.dbePeMinCont, f.msgPadrao->msg("VRPEMIN_INV"));
}

void RegistroFilial::antesDeGravarElaboracao() {
  // A button counts only when it is both checked and enabled. If neither does, IDEXIBECUSTO keeps
  // its value.
  if (f.rbtRefer->checked() && f.rbtRefer->enabled()) campo("IDEXIBECUSTO").setAsString("R");
  if (f.rbtReferCard->checked() && f.rbtReferCard->enabled()) campo("IDEXIBECUSTO").setAsString("C");
}

void RegistroFilial::antesDeGravarProducao() {
  TabProducaoDistribucao& producao = f.aba<TabProducaoDistribucao>();
  // A post can come while a code box still has the focus, so both codes are checked again. An
  // unknown code raises and the record is not stored.
  f.edtNmEntTipoOper->setText(producao.Vd_TipoOper(*f.dbeCdEntTipoOper, "E"));
  f.edtNmSaiTipoOper->setText(producao.Vd_TipoOper(*f.dbeCdSaiTipoOper, "S"));
  // Only here do the day counters reach the record, as changing one merely starts the edit.
  campo("QTDIAVALPRODA").setAsString(f.speDias->text());
  campo("QTVALIDPRODCONG").setAsString(f.speDiasCong->text());
  campo("QTVALIDPRODRESF").setAsString(f.speDiasResf->text());
}

// ---- cancel, close, scroll ------------------------------------------------------

void RegistroFilial::cdsParamPlanejaAfterCancel(ClientDataSet& ds) {
  nomesDosNutrientes();
  // The service name is looked up only while cdsServico is in browse state; otherwise the box
  // stays as it is. A code that is not found empties it.
  if (f.cdsServico->state() == DataSetState::Browse)
    f.edtServReti->setText(f.cdsServico->findKey({Variant(campo("CDSERVRETPME").asString())})
                               ? f.cdsServico->fieldByName("NMSERVICO").asString()
                               : std::string());
  f.aba<TabProducaoDistribucao>().mostraTiposOperacao();
  // The cancel ends the open edit only. Changes posted earlier but not yet merged are still in the
  // log and are dropped here.
  if (ds.changeCount() > 0) ds.cancelUpdates();
  // The consumption rows come from the server again, so the display below does not rest on local
  // changes to them.
  carregaPacote(*f.cdsConsumo, f.netParamPla->appServer().call("GetConsumo", {Variant(f.branchCode())}));
  f.carregaCardDesc();
  f.aba<TabElCardapio>().mostraComensais();
  f.aba<TabPlanejamento>().mostraTipoReti(campo("CDTPRETIPADR").asString());
  f.coloreAmostras();
  // A name typed without a code has nothing in the record to return to, so it is emptied; names
  // beside a code stay.
  for (const PadraoPrato& d : kPadroesPrato)
    if (Consiste::EmptyString((f.*d.code)->text())) (f.*d.name)->setText("");
  if (aba() == f.tshElCardapio) f.aba<TabElCardapio>().tshElCardapioEnter();
}

void RegistroFilial::cdsParamPlanejaBeforeClose(ClientDataSet&) {
  // The name boxes are not bound to the record and would go on showing its dishes after the close.
  for (const PadraoPrato& d : kPadroesPrato) (f.*d.name)->setText("");
}

void RegistroFilial::cdsParamPlanejaAfterClose(ClientDataSet&) {
  // The samples would likewise keep the colours of the closed record.
  for (const AmostraCor& s : kAmostrasCor) (f.*s.panel)->setColor(colors::btnFace);
}

void RegistroFilial::cdsParamPlanejaAfterScroll(ClientDataSet&) {
  // On a scroll the service name comes with the record itself, so no lookup is needed.
  f.edtServReti->setText(campo("NMSERVICO").asString());
}

void RegistroFilial::nomesDosNutrientes() {
  const char* const fields[] = {"CDNUTRRELAT1", "CDNUTRRELAT2", "CDNUTRRELAT3", "CDNUTRRELAT4"};
  Edit* const names[] = {f.edtNmNutriente1, f.edtNmNutriente2, f.edtNmNutriente3, f.edtNmNutriente4};
  // Runs after both cancel and post, so the names follow the codes the record holds at that
  // moment.
  for (int i = 0; i < 4; ++i) names[i]->setText(f.nomeNutriente(campo(fields[i]).asString()));
}

// ---- save ---------------------------------------------------------------------------

namespace {

// A text answer after the standard check; a non-empty text is raised.
void semErro(const Variant& r) {
  // The server can report a failure in two ways: through what the standard check recognises, or as
  // plain text. An empty text means success.
  Consiste::CheckResultServ(r, true, 0);
  if (r.isText() && !r.asText().empty()) Consiste::MensErro(r.asText());
}

}  // namespace

void RegistroFilial::cdsParamPlanejaAfterPost(ClientDataSet& ds) {
  // A failed save throws here, so none of the refreshes below run on a record the server did not
  // take.
  grava(ds, false);
  // The purchase-needs cost type just stored becomes the one a cancel
  // shows again.
  if (aba() == f.tshPlanejamento) tipoCustoCmp();
  // The names typed on this tab go to the server only now, once the record with their codes is
  // stored.
  if (aba() == f.tshReqPrat) nomesDaRequisicao();
  if (aba() == f.tshElCardapio && paginaFilial()) recarregaSemComensais();
  nomesDosNutrientes();
  if (aba() == f.tshProducaoDistribucao) f.aba<TabProducaoDistribucao>().mostraTiposOperacao();
  // Called directly, as the codes just stored decide which dish defaults remain open: one filled
  // by this post now disables its button, box and label.
  dtsParamPlanejaStateChange();
}

void RegistroFilial::cdsParamPlanejaAfterDelete(ClientDataSet& ds) { grava(ds, true); }

// Sends the record's changes and, after a post, refreshes what the default
// branch passes on. Any failure undoes what is still pending.
void RegistroFilial::grava(ClientDataSet& ds, bool exclusao) {
  try {
    // With nothing changed the server call is skipped, but the merge and the default-branch
    // updates below still run.
    if (ds.changeCount() > 0) {
      Aguarde busy(&f, 1, f.msgPadrao->msg("Cop_Param_Fili"));
      // Confirmed from the preview of the copy: stored only while it would
      // still do what the preview showed.
      const std::string impressao = std::exchange(impressaoCopia_, {});
      const VariantArray r = resultadoLista(
          f.netParamPla->appServer().call("SetParamPlaneja",
                                          {Variant(std::make_shared<DataPacket>(ds.delta())), Variant(impressao)}),
          2);
      const std::string erro = r[0].toString();
      // The second text reports the failed copy. copiaFalhou always ends by raising, so the first
      // text is reported only when the second is empty.
      if (!r[1].toString().empty()) copiaFalhou();
      if (!erro.empty()) Consiste::MensErro(erro);
      // After a delete the record is gone, so its fields cannot be asked.
      if (!exclusao && campo("IDUTREQUPRAT").asString() == "S")
        semErro(f.netParamPla->appServer().call("UpdIDServico", {Variant(f.branchCode())}));
      Vindmar::AtualizaLocalCache({"PARAMGERAL"});
    }
    // Merging empties the change log and so ends the chance to undo. It must wait until the server
    // has accepted the changes, or the catch below would have nothing to cancel.
    ds.mergeChangeLog();
    if (!exclusao) {
      Lib00200::AtualizaFilialPadrao(*f.netEstoque, f.branchCode(), "PARAMFILIAL", "", "");
      Lib00200::AtualizaFilialPadrao(*f.netEstoque, f.branchCode(), "PARAMPLANEJA", "", "");
    }
  } catch (...) {
    // The exception goes on after the undo, so the caller does not refresh the tabs as if the
    // record had been saved.
    if (ds.active()) ds.cancelUpdates();
    throw;
  }
}

// The record was stored but not copied to the branches that use it: the
// branch is loaded again before the message.
void RegistroFilial::copiaFalhou() {
  TabSheet* const t = aba();
  if (t == f.tshRISL && f.rislFechado()) {
    f.carregaRISL();
    // The grid is tied to the goals again only if there are rows and none is being edited.
    if (!f.cdsMetaRISL->isEmpty() && !f.cdsMetaRISL->editing()) {
      f.dtsPadrao->setDataSet(f.cdsMetaRISL);
      f.dbgMetas->setDataSource(f.dtsPadrao);
    }
  }
  // The record is stored: every tab shows it as the server holds it, so a
  // later save does not start from values the server no longer has.
  f.carregaFilial();
  if (t == f.tshPlanejamento && f.cdsUtilRetiMere->active()) {
    // The post below needs an open edit, so one is started unless it is already under way. The
    // tab's before-post step is called explicitly ahead of it.
    if (!f.cdsUtilRetiMere->editing()) f.cdsUtilRetiMere->edit();
    f.aba<TabPlanejamento>().cdsUtilRetiMereBeforePost(*f.cdsUtilRetiMere);
    f.cdsUtilRetiMere->post();
    f.habilitaRetiradaInventario();
  }
  // Has to come before the message, because MensErro raises and nothing after it would run.
  f.Habilita(kAlterarVerificar);
  Consiste::MensErro(f.msgPadrao->msg("N_Cop_Param"));
}

// After a post on tab "Elaboração do Cardápio": the branch result again,
// but the diners setting the tab has just saved stays.
void RegistroFilial::recarregaSemComensais() {
  VariantArray args{Variant(f.branchCode()), Variant(f.stIdioma)};
  // Five elements are asked for, but only 0 to 3 are taken over below; the last one is left
  // unread.
  VariantArray list = resultadoLista(f.netParamPla->appServer().call("GetParamPlaneja", args), 5);
  // The call may write to its arguments, so args is a named array and the language is read back
  // from it when it holds text.
  if (args[1].isText()) f.stIdioma = args[1].asText();
  carregaElemento(*f.cdsParamPlaneja, list, 0);
  f.stTipoCustoPla = list[1].toString();
  f.stTipoCustoRea = list[2].toString();
  carregaElemento(*f.cdsCustMaxMinCard, list, 3);
}

// The names typed beside the default dishes, dish types and menu types
// are stored with the dishes, dish types and menu types themselves.
void RegistroFilial::nomesDaRequisicao() {
  auto& srv = f.netParamPla->appServer();
  for (const auto& [code, name] :
       {std::pair{f.dbePratConsFix, f.edtPratConsFix}, std::pair{f.dbePratConsPerc, f.edtPratConsPerc}}) {
    // The query is closed and reopened for each dish so that it runs with the new code. A dish
    // that is not found goes on with an empty owner.
    f.qryAuxPrat->close();
    f.qryAuxPrat->paramByName("P_CDPRATO").setAsString(code->text());
    f.qryAuxPrat->open();
    const std::string dono =
        f.qryAuxPrat->isEmpty() ? std::string() : f.qryAuxPrat->fieldByName("CDFILAUXPRAT").asString();
    semErro(srv.call("UpdNmPrato", {Variant(name->text()), Variant(code->text()), Variant(dono)}));
  }
  semErro(srv.call("UpdTpPrato", {Variant(f.dbeTPConsFix->text()), Variant(f.edtTPConsFix->text())}));
  semErro(srv.call("UpdTpPrato", {Variant(f.dbeTPConsPerc->text()), Variant(f.edtTPConsPerc->text())}));
  const int modulo = Geral::ModuloAtiv();
  if (modulo == 56 || modulo == 76) {
    // The branch row is read again for the current branch before the central one is taken from it.
    f.qryFilial->close();
    f.qryFilial->paramByName("P_TCDFILIAL").setAsString("");
    f.qryFilial->paramByName("P_CDFILIAL").setAsString(f.branchCode());
    f.qryFilial->open();
    // Only the first four characters name the central branch: "00017" gives "0001". A shorter text
    // is kept whole, and no row gives an empty one.
    const std::string central =
        f.qryFilial->isEmpty() ? std::string() : f.qryFilial->fieldByName("CDFILCENTPME").asString().substr(0, 4);
    srv.call("UpdTipoCard", {Variant(f.dbeTipoCardFix->text()), Variant(f.edtTipoCardFix->text()), Variant(central)});
    srv.call("UpdTipoCard", {Variant(f.dbeTipoCardPer->text()), Variant(f.edtTipoCardPer->text()), Variant(central)});
  }
  // Comes last, when the names have been sent, so the local copies of these three tables are
  // renewed with them.
  Vindmar::AtualizaLocalCache({"PRATO", "TIPOPRAT", "TIPOCARD"});
}

}  // namespace pp
