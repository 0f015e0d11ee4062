#include "branch/planejamento.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "forms/combobox.h"
#include "forms/db/db_controls.h"
#include "forms/label.h"
#include "forms/services.h"
#include "host/consiste.h"
#include "host/messages.h"
#include "net/net_connection.h"
#include "shell/server_results.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabPlanejamento::TabPlanejamento(TfrmParamPla& form) : AbaParamPla(form, *form.tshPlanejamento, form.mnuPlaneja) {
  f.dckVerifCustCalc->onClick = [this](Control& c) { dckVerifCustCalcClick(c); };
  f.cdsUtilRetiMere->beforePost = [this](ClientDataSet& ds) { cdsUtilRetiMereBeforePost(ds); };
}

// The handlers go before the form's components are destroyed.
TabPlanejamento::~TabPlanejamento() {
  f.dckVerifCustCalc->onClick = nullptr;
  f.cdsUtilRetiMere->beforePost = nullptr;
}

// --- the shell's rows for this tab

namespace {
std::string apara(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}
}  // namespace

void TabPlanejamento::entrar() { tshPlanejamentoEnter(); }
void TabPlanejamento::aoEntrarPagina() { tshPlanejamentoEnter(); }

void TabPlanejamento::aoMudarPagina() {
  if (f.medCdFilial->focused()) return;
  f.carregaFilial();
  f.mostraNutrientesFilial();
  if (!f.cdsParamPlaneja->isEmpty()) {
    f.coloreAmostras();
    if (ClientDataSet* ds = f.dataSetPadrao(); ds && ds->editing()) ds->cancel();
    if (!f.medCdFilial->enabled()) {
      if (f.dbeCdNutriente1->canFocus()) f.dbeCdNutriente1->setFocus();
      f.medCdFilialExit(*f.medCdFilial);
    }
  }
  tshPlanejamentoEnter();
}

bool TabPlanejamento::confirmar() {
  for (ClientDataSet* ds : {f.cdsAuxConsumo, f.cdsUtilRetiMere, f.cdsIdComCusPerc})
    if (ds->editing()) ds->post();
  return true;
}

bool TabPlanejamento::cancelar() {
  ClientDataSet* atual = f.dataSetPadrao();
  const bool atualEditando = atual && atual->editing();
  if (f.cdsAuxConsumo->editing()) {
    f.confirmaCancelamento();
    for (ClientDataSet* ds : {f.cdsConsumo, f.cdsAuxConsumo}) {
      if (ds->editing()) ds->cancel();
      if (ds->active()) ds->cancelUpdates();
    }
    if (atualEditando || f.cdsUtilRetiMere->editing()) {
      if (f.cdsUtilRetiMere->editing()) f.cdsUtilRetiMere->cancel();
      if (f.cdsUtilRetiMere->active()) f.cdsUtilRetiMere->cancelUpdates();
      if (atual && atual->editing()) atual->cancel();
    }
    if (f.cdsIdComCusPerc->editing()) {
      f.cdsIdComCusPerc->cancel();
      f.cdsIdComCusPerc->cancelUpdates();
    }
    restauraTipoCusto();
    return true;
  }
  if (atualEditando || f.cdsUtilRetiMere->editing() || f.cdsIdComCusPerc->editing()) {
    if (f.msgMensagensPadroes->showMsg("Canc", DialogType::Confirmation, DialogButton::Yes | DialogButton::No) !=
        ModalResult::Yes) {
      f.sbtAlterarClick(*f.sbtAlterar);
      throw Abort();
    }
    if (f.cdsUtilRetiMere->editing()) f.cdsUtilRetiMere->cancel();
    if (f.cdsUtilRetiMere->active()) f.cdsUtilRetiMere->cancelUpdates();
    if (f.cdsIdComCusPerc->editing()) f.cdsIdComCusPerc->cancel();
    if (f.cdsIdComCusPerc->active()) f.cdsIdComCusPerc->cancelUpdates();
    if (atual && atual->editing()) atual->cancel();
    restauraTipoCusto();
    throw Abort();
  }
  return false;
}

void TabPlanejamento::atualizaMarcas() {
  if (!f.cdsParamPlaneja->active() || f.cdsParamPlaneja->isEmpty()) return;
  const std::pair<CheckBox*, const char*> marcas[] = {
      {f.dckZeroCusto, "IDBLPRCUSZER"},     {f.dckBloqCar, "IDCARDIAUTIL"},        {f.dckCusPadCar, "IDCUSPADCAR"},
      {f.dckRestrCard, "IDRESTRCARD"},      {f.dckRestrAprov, "IDRESTRAPROVCARD"}, {f.dckCompCust, "IDACOMPCUSTO"},
      {f.dckGrupPratCard, "IDCONSGRPRAT"},  {f.dckSomaComest, "IDSOMACOMEST"},     {f.dckCopiaServ, "IDSERVINCFILAGR"},
      {f.dckIdCarDifReti, "IDCARDIFRETI"},
  };
  for (const auto& [box, field] : marcas) box->setChecked(f.cdsParamPlaneja->fieldByName(field).asString() == "S");
}

void TabPlanejamento::tshPlanejamentoEnter() {
  f.Atualiza_DataSources();
  if (!f.naFilial() || (f.dataSetPadrao() && f.dataSetPadrao()->editing())) return;
  f.dtsPadrao->setDataSet(f.cdsParamPlaneja);
  for (DBEdit* e : {f.dbeCdNutriente1, f.dbeCdNutriente2, f.dbeCdNutriente3, f.dbeCdNutriente4})
    e->setDataSource(f.dtsPadrao);
  if (f.dtsPadrao->state() == DataSetState::Inactive) f.carregaFilial();
  f.Habilita(false, true, false, false, true);
}

bool TabPlanejamento::LoadTipoReti(const std::string& code) {
  carregaPacote(*f.cdsTipoReti, f.netParamPla->appServer().call("getTipoReti", {Variant(0)}));
  f.slTipoReti.clear();
  std::vector<std::string> nomes;
  for (f.cdsTipoReti->first(); !f.cdsTipoReti->eof(); f.cdsTipoReti->next()) {
    f.slTipoReti.push_back(apara(f.cdsTipoReti->fieldByName("CDTIPORETI").asString()));
    nomes.push_back(apara(f.cdsTipoReti->fieldByName("NMTIPORETI").asString()));
  }
  f.cbbTpRetiPadr->setItems(std::move(nomes));
  const auto it = std::find(f.slTipoReti.begin(), f.slTipoReti.end(), code);
  if (!code.empty() && it != f.slTipoReti.end()) f.cbbTpRetiPadr->setItemIndex(int(it - f.slTipoReti.begin()));
  f.stTipoReti = code;
  return !f.slTipoReti.empty();
}

void TabPlanejamento::restauraTipoCusto() {
  if (!f.dckVerifCustCalc->checked() || !f.cdsTipoCusto->active() || f.cdsTipoCusto->isEmpty()) return;
  const bool moeda = f.cdsTipoCusto->fieldByName("IDMOEDCUSTO").asString() == "1";
  const std::string item =
      f.cdsTipoCusto->fieldByName("NMTIPOCUSTO").asString() + (moeda ? f.stSufixoIndice1 : f.stSufixoIndice2);
  const auto& items = f.cbbTipoCustoCmp->items();
  const auto it = std::find(items.begin(), items.end(), item);
  if (it != items.end()) f.cbbTipoCustoCmp->setItemIndex(int(it - items.begin()));
}

// --- the tab's own handlers

// The standard-cost controls follow their check box.
void TabPlanejamento::dckVerifCustCalcClick(Control&) {
  const bool on = f.dckVerifCustCalc->checked();
  for (Control* c : std::initializer_list<Control*>{f.lblTipoCustoCmp, f.cbbTipoCustoCmp, f.lblIndiceCust, f.dbeIndiceCust})
    c->setEnabled(on);
}

// The school-meal inventory setting takes its box.
void TabPlanejamento::cdsUtilRetiMereBeforePost(ClientDataSet& ds) {
  ds.fieldByName("IDUTRETBASEINVE").setAsString(f.dckUtilRetiMereBaseInve->checked() ? "S" : "N");
}

}  // namespace pp
