// What the screen reads from the server and the suite database for the
// general record and the chosen branch.
#include "core/errors.h"
#include "data/client_dataset.h"
#include "data/code_lookup.h"
#include "data/data_source.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/pagecontrol.h"
#include "forms/panels.h"
#include "host/adoibquery.h"
#include "host/consiste.h"
#include "host/context.h"
#include "host/net_connection.h"
#include "host/valida_filial.h"
#include "shell/Cli_pla01900.h"
#include "shell/server_results.h"

namespace pp {

// Fills the screen's client datasets from calls on netParamPla and copies some of their fields
// into plain edits, panels and check boxes. Branch loads send branchCode(), the text of
// medCdFilial, and replies that hold several datasets are unpacked by position. The show and
// colour methods only read what is already loaded, so carregaFilial has to run before
// mostraNutrientesFilial and coloreAmostras, and carregaRetiMere before
// habilitaRetiradaInventario.
std::string TfrmParamPla::branchCode() const { return medCdFilial->text(); }

// The call takes no branch, so this record does not depend on the code in the filter.
// edtNmAgrupProd is filled by hand and has to be refreshed with each load.
void TfrmParamPla::carregaParamGeral() {
  carregaPacote(*cdsParamGeral, netParamPla->appServer().call("GetParamGeral"));
  edtNmAgrupProd->setText(cdsParamGeral->fieldByName("NMGRUPPROD").asString());
}

// The branch load: the record, the two cost-type texts, the menu cost
// limits and the cost-per-percentage flags.
void TfrmParamPla::carregaFilial() {
  // A named array, because its second element is read back after the call.
  VariantArray args{Variant(branchCode()), Variant(stIdioma)};
  VariantArray list = resultadoLista(netParamPla->appServer().call("GetParamPlaneja", args), 5);
  // The language kept for the next call is the one left in args; anything but text leaves stIdioma
  // as it was.
  if (args.size() > 1 && args[1].isText()) stIdioma = args[1].asText();
  carregaElemento(*cdsParamPlaneja, list, 0);
  stTipoCustoPla = list[1].toString();
  stTipoCustoRea = list[2].toString();
  carregaElemento(*cdsCustMaxMinCard, list, 3);
  carregaElemento(*cdsIdComCusPerc, list, 4);
}

bool TfrmParamPla::entraRegistroFilial() {
  // dtsPadrao is not pointed at another data set while the one it shows is in edit or insert.
  if (!naFilial() || dtsPadrao->state() == DataSetState::Edit || dtsPadrao->state() == DataSetState::Insert)
    return false;
  dtsPadrao->setDataSet(cdsParamPlaneja);
  // A record that is already open is kept; sbtVerificarClick is the way to reload it. Loading
  // comes before Habilita, which refuses include, alter and delete on page "Filial" while
  // cdsParamPlaneja is closed.
  if (!cdsParamPlaneja->active()) carregaFilial();
  Habilita(kAlterarVerificar);
  return true;
}

// One closed list is enough for true. panFiltroEnter closes three of the four, so after a change
// of branch this asks for a new load even if cdsMetaRISL is still open.
bool TfrmParamPla::rislFechado() const {
  return !cdsMetaRISL->active() || !cdsGrTipoPrRI->active() || !cdsGrTipoPrSL->active() || !cdsPesoMetaRISL->active();
}

void TfrmParamPla::carregaRISL() {
  // One call brings all four lists, and the index below is the only link between a list and its
  // data set.
  VariantArray list = resultadoLista(netParamPla->appServer().call("GetMetaRISL", {Variant(branchCode())}), 4);
  carregaElemento(*cdsMetaRISL, list, 0);
  carregaElemento(*cdsGrTipoPrRI, list, 1);
  carregaElemento(*cdsGrTipoPrSL, list, 2);
  carregaElemento(*cdsPesoMetaRISL, list, 3);
}

void TfrmParamPla::carregaRetiMere() {
  VariantArray list = resultadoLista(netParamPla->appServer().call("GetUtilRetiMere", {Variant(branchCode())}), 2);
  carregaElemento(*cdsUtilRetiMere, list, 0);
  carregaElemento(*cdsCentRetiMere, list, 1);
}

// stTipoServ starts as "N" in module 27 and "M" elsewhere. It is sent, then replaced by the text
// left in args, so the next call sends that value.
void TfrmParamPla::carregaServicos() {
  VariantArray args{Variant(branchCode()), Variant(stTipoServ)};
  carregaPacote(*cdsServico, netParamPla->appServer().call("GetServico", args));
  if (args.size() > 1 && args[1].isText()) stTipoServ = args[1].asText();
}

void TfrmParamPla::carregaCardDesc() {
  carregaPacote(*cdsLibCard, netParamPla->appServer().call("GetcardDesc", {Variant(branchCode())}));
}

void TfrmParamPla::carregaUnidMedFili() {
  // Closed before the call, so a call that fails does not leave the previous branch's units on
  // show.
  cdsUnidMedidaFili->close();
  carregaPacote(*cdsUnidMedidaFili, netParamPla->appServer().call("GetUnidMedFili", {Variant(branchCode())}));
}

std::string TfrmParamPla::nomeNutriente(const std::string& code) {
  // An empty code is answered without a query. A code that is not found also gives an empty name,
  // so callers cannot tell the two apart.
  if (Consiste::EmptyString(code)) return {};
  return data::buscaNomeNutriente(*qryNutriente, code).value_or(std::string());
}

void TfrmParamPla::mostraNutrientesGeral(bool todos) {
  const std::pair<DBEdit*, Edit*> pares[] = {
      {dbeCdCarboi, edtCarboi},     {dbeCdProteinas, edtProteinas}, {dbeCdAlcool, edtAlcool},
      {dbeCdLipidios, edtLipidios}, {dbeCdProtVeg, edtProtVeg},     {dbeCdProtAni, edtProtAni},
      {dbeAcidGraxo, edtAcidGraxo}, {dbeAcucar, edtAcucar},         {dbeCalorias, edtCalorias},
      {dbeFibras, edtFibras},       {dbeGordSat, edtGordSat},       {dbeSodio, edtSodio},
  };
  // The code edits may not show the record yet (the first activation
  // binds them afterwards): the record's own fields are read.
  for (const auto& [code, name] : pares) {
    Field* field = code->field();
    const std::string value = field ? field->asString() : code->text();
    if (todos || !Consiste::EmptyString(value)) name->setText(nomeNutriente(value));
  }
}

void TfrmParamPla::mostraNutrientesFilial() {
  Edit* const nomes[] = {edtNmNutriente1, edtNmNutriente2, edtNmNutriente3, edtNmNutriente4};
  // With no record only the four names are cleared; the code edits and dbeLayout keep their text.
  if (!cdsParamPlaneja->active() || cdsParamPlaneja->isEmpty()) {
    for (Edit* e : nomes) e->setText("");
    return;
  }
  dbeLayout->setText(cdsParamPlaneja->fieldByName("TXLAYOUTCATR").asString());
  DBEdit* const codigos[] = {dbeCdNutriente1, dbeCdNutriente2, dbeCdNutriente3, dbeCdNutriente4};
  for (int i = 0; i < 4; ++i) {
    // The fields count from 1 and the arrays from 0: i = 0 reads CDNUTRRELAT1 and i = 3 reads
    // CDNUTRRELAT4.
    const std::string code = cdsParamPlaneja->fieldByName("CDNUTRRELAT" + std::to_string(i + 1)).asString();
    codigos[i]->setText(code);
    nomes[i]->setText(nomeNutriente(code));
  }
}

void TfrmParamPla::coloreAmostras() {
  if (!cdsParamPlaneja->active() || cdsParamPlaneja->isEmpty()) return;
  const std::pair<Panel*, const char*> amostras[] = {
      {pnlCorNAlte, "NRCORNALTE"},     {pnlCorFeriado, "NRCORNUTIL"}, {pnlCorCardEsp, "NRCORCARDESP"},
      {pnlCorCardRev, "NRCORCARDREV"}, {pnlSafra, "NRCORSAFRA"},      {pnlInicFinSafra, "NRCORINICSAF"},
      {pnlEntreSafra, "NRCORENTRSAF"},
  };
  for (const auto& [panel, field] : amostras) {
    const Field& f = cdsParamPlaneja->fieldByName(field);
    // A null colour leaves the panel with the colour it already has.
    if (!f.isNull()) panel->setColor(static_cast<Color>(f.asInteger()));
  }
}

// The inventory-based withdrawal boxes of the school-meal modules.
void TfrmParamPla::habilitaRetiradaInventario() {
  if (Geral::ModuloAtiv() != 56 && Geral::ModuloAtiv() != 76) {
    dckUtilRetiMereBaseInve->setEnabled(false);
    dckProdRetiMereBaseInve->setEnabled(false);
    return;
  }
  // A closed or empty data set counts as "not S", so the boxes can be set before the branch record
  // is loaded.
  auto flag = [](ClientDataSet& ds, const char* field) {
    return ds.active() && !ds.isEmpty() && ds.fieldByName(field).asString() == "S";
  };
  // With "S" here the user decides, and the second box is usable only while the first is ticked.
  // Otherwise the first box is locked and mirrors IDUTRETBASEINVE: with "S" there it shows ticked
  // but disabled, and the second box is usable.
  if (flag(*cdsUtilRetiMere, "IDFILCENTPME")) {
    dckUtilRetiMereBaseInve->setEnabled(true);
    dckProdRetiMereBaseInve->setEnabled(dckUtilRetiMereBaseInve->checked());
  } else {
    const bool central = flag(*cdsCentRetiMere, "IDUTRETBASEINVE");
    dckUtilRetiMereBaseInve->setEnabled(false);
    dckUtilRetiMereBaseInve->setChecked(central);
    dckProdRetiMereBaseInve->setEnabled(central || flag(*cdsParamPlaneja, "IDPRINVENRETI"));
  }
}

void TfrmParamPla::validaFilial() {
  try {
    const std::string code = Consiste::Ajusta(medCdFilial->text(), 4);
    medCdFilial->setText(code);
    // The tabs are shown only after this returns; if it throws, the focus goes back to the code
    // and the error travels on to the caller.
    edtNmFilial->setText(Consiste::ValidaFilial(code, Vindmar::Operador(), true));
    pgcPlanejFili->setVisible(true);
  } catch (...) {
    if (medCdFilial->canFocus()) medCdFilial->setFocus();
    throw;
  }
}

}  // namespace pp
