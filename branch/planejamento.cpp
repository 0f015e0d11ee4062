#include "branch/planejamento.h"

#include "branch/registro_filial.h"
#include "core/errors.h"
#include "core/packet.h"
#include "core/variant.h"
#include "data/client_dataset.h"
#include "data/data_source.h"
#include "forms/buttons.h"
#include "forms/checkbox.h"
#include "forms/combobox.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/grid/dbgrid.h"
#include "forms/label.h"
#include "forms/panels.h"
#include "host/consiste.h"
#include "net/net_connection.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabPlanejamento::TabPlanejamento(TfrmParamPla& form)
    : AbaParamPla(form, *form.tshPlanejamento, form.mnuPlaneja),
      consumo_(form, *form.dbgConsumo, *form.cdsConsumo, *form.cdsAuxConsumo, "IDCONSSERVCA", 1) {
  ligaEventos();
}

// --- the shell's rows for this tab

// --- the tab's own handlers

void TabPlanejamento::ligaEventos() {
  f.cbbComensais->onChange = f.cbbTipoCustoCmp->onChange = [this](Control& c) { cbbComensaisChange(c); };
  f.dckVerifCustCalc->onClick = [this](Control& c) { dckVerifCustCalcClick(c); };
  f.grbRequisicoes->onEnter = [this](Control& c) { grbRequisicoesEnter(c); };
  f.cbbTpRetiPadr->onChange = [this](Control& c) { cbbTpRetiPadrChange(c); };
  f.edtServReti->onChange = [this](Control& c) { edtServRetiChange(c); };
  DBGrid& g = *f.dbgConsumo;
  g.onDblClick = [this](Control& c) { dbgConsumoDblClick(c); };
  g.onTitleClick = [this](Column& c) { dbgConsumoTitleClick(c); };
  g.onEnter = [this](Control& c) { dbgConsumoEnter(c); };
  g.onColEnter = [this](Control& c) { dbgConsumoColEnter(c); };
  g.onColExit = [this](Control& c) { dbgConsumoColExit(c); };
  g.onDrawColumnCell = [this](DBGrid& s, const Rect& r, int d, Column& c, GridDrawState st) {
    dbgConsumoDrawColumnCell(s, r, d, c, st);
  };
  g.onKeyDown = [this](Control& c, Key& k, ShiftState s) { dbgConsumoKeyDown(c, k, s); };
  f.cdsConsumo->afterEdit = [this](ClientDataSet& ds) { cdsConsumoAfterEdit(ds); };
  f.cdsAuxConsumo->beforeInsert = f.cdsAuxConsumo->beforeEdit = [this](ClientDataSet& ds) {
    cdsAuxConsumoBeforeInsert(ds);
  };
  f.cdsAuxConsumo->afterPost = [this](ClientDataSet& ds) { cdsAuxConsumoAfterPost(ds); };
  f.cdsAuxConsumo->afterCancel = [this](ClientDataSet& ds) { cdsAuxConsumoAfterCancel(ds); };
  f.dckUtilRetiMereBaseInve->onClick = [this](Control& c) { dckUtilRetiMereBaseInveClick(c); };
  f.dckProdRetiMereBaseInve->onClick = [this](Control& c) { dckProdRetiMereBaseInveClick(c); };
  f.cdsUtilRetiMere->beforePost = [this](ClientDataSet& ds) { cdsUtilRetiMereBeforePost(ds); };
  f.cdsUtilRetiMere->afterPost = [this](ClientDataSet& ds) { cdsUtilRetiMereAfterPost(ds); };
  f.cdsUtilRetiMere->afterCancel = [this](ClientDataSet& ds) { cdsUtilRetiMereAfterCancel(ds); };
  f.dtsUtilRetiMere->onStateChange = [this](DataSource& s) { dtsUtilRetiMereStateChange(s); };
}

namespace {
// A save answered with a text: empty means saved, anything else is the reason.
void gravaDelta(TfrmParamPla& f, const char* method, ClientDataSet& ds) {
  const Variant result = f.netParamPla->appServer().call(method, {Variant(std::make_shared<DataPacket>(ds.delta()))});
  Consiste::CheckResultServ(result, true, 0);
  const std::string text = result.toString();
  if (!text.empty()) throw Error(text);
}
}  // namespace

// The diners basis and the cost type are saved with the diners setting.
void TabPlanejamento::cbbComensaisChange(Control&) {
  if (f.cdsIdComCusPerc->active() && !f.cdsIdComCusPerc->editing()) f.cdsIdComCusPerc->edit();
}

void TabPlanejamento::dckVerifCustCalcClick(Control&) {
  const bool on = f.dckVerifCustCalc->checked();
  for (Control* c : std::initializer_list<Control*>{f.lblTipoCustoCmp, f.cbbTipoCustoCmp, f.lblIndiceCust, f.dbeIndiceCust})
    c->setEnabled(on);
}

void TabPlanejamento::grbRequisicoesEnter(Control&) {
  if (!f.cdsParamPlaneja->active()) return;
  LoadTipoReti(f.cdsParamPlaneja->fieldByName("CDTPRETIPADR").asString());
}

void TabPlanejamento::cbbTpRetiPadrChange(Control&) {
  if (f.activeControl() == f.cbbTpRetiPadr && f.cdsParamPlaneja->state() == DataSetState::Browse) f.cdsParamPlaneja->edit();
}

void TabPlanejamento::edtServRetiChange(Control&) {
  if (f.dbeServReti->text().empty() && !f.edtServReti->text().empty()) f.edtServReti->setText("");
}

// --- consumption list: the services whose fixed and per-capita consumption is verified

void TabPlanejamento::dbgConsumoDblClick(Control&) { consumo_.inverte(); }

void TabPlanejamento::dbgConsumoTitleClick(Column& column) {
  if (column.fieldName() == "IDCONSSERVCA") consumo_.marcaTodas();
}

void TabPlanejamento::dbgConsumoEnter(Control&) { consumo_.ajustaEdicao(); }
void TabPlanejamento::dbgConsumoColEnter(Control&) { consumo_.ajustaEdicao(); }
void TabPlanejamento::dbgConsumoColExit(Control&) {
  if (consumo_.colunaMarca()) {
    GridOptions o = f.dbgConsumo->options();
    o.editing = true;
    f.dbgConsumo->setOptions(o);
  }
}

void TabPlanejamento::dbgConsumoDrawColumnCell(DBGrid& sender, const Rect& rect, int, Column& column, GridDrawState state) {
  if (column.fieldName() != "IDCONSSERVCA" || !f.cdsConsumo->active() || f.cdsConsumo->isEmpty()) {
    sender.defaultDrawColumnCell(rect, 0, column, state);
    return;
  }
  const Field& flag = f.cdsConsumo->fieldByName("IDCONSSERVCA");
  const bool marcado = !(flag.isNull() || flag.asString() == "N");
  desenhaMarca(sender, rect, marcado ? *f.imgCheck : *f.imgUncheck, -1);
}

// Insert and Ctrl+Delete never reach the list.
void TabPlanejamento::dbgConsumoKeyDown(Control&, Key& key, ShiftState shift) {
  if (consumo_.teclaMarca(key, shift.none(), shift.ctrlOnly())) return;
  if (key == keys::insert || (key == keys::del && shift.ctrl)) key = keys::none;
}

void TabPlanejamento::cdsConsumoAfterEdit(ClientDataSet&) { consumo_.marcaAlteracao(); }

void TabPlanejamento::cdsAuxConsumoBeforeInsert(ClientDataSet&) {
  if (!f.boMarcaTodos) consumo_.entraEdicao();
}

void TabPlanejamento::cdsAuxConsumoAfterPost(ClientDataSet&) {
  consumo_.gravaLista([this] { gravaDelta(f, "SetConsumo", *f.cdsConsumo); });
}

void TabPlanejamento::cdsAuxConsumoAfterCancel(ClientDataSet&) {
  if (!f.boMarcaTodos) consumo_.voltaNavegacao();
}

// --- school-meal withdrawal based on the inventory (host modules 56 and 76)

void TabPlanejamento::dckUtilRetiMereBaseInveClick(Control&) {
  CheckBox& util = *f.dckUtilRetiMereBaseInve;
  CheckBox& prod = *f.dckProdRetiMereBaseInve;
  if (f.dtsUtilRetiMere->state() != DataSetState::Edit || !util.enabled()) return;
  if (util.checked()) {
    prod.setEnabled(true);
    return;
  }
  prod.setEnabled(false);
  prod.setChecked(false);
  ClientDataSet& registro = *f.cdsParamPlaneja;
  // The box shows the record's flag: unchecking it is a change of the
  // branch record, which the record's own rules write.
  if (registro.active() && !registro.isEmpty() && registro.fieldByName("IDPRINVENRETI").asString() == "S" &&
      !registro.editing()) {
    try {
      registro.edit();
    } catch (...) {
      f.cdsUtilRetiMere->cancel();
      f.cdsUtilRetiMere->cancelUpdates();
      throw;
    }
    f.registroFilial->cdsParamPlanejaBeforePost(registro);
    prod.setChecked(false);
    prod.setEnabled(false);
  }
  prod.setEnabled(false);
  prod.setChecked(false);
}

void TabPlanejamento::dckProdRetiMereBaseInveClick(Control&) {
  const ClientDataSet& central = *f.cdsCentRetiMere;
  const bool centralNao = central.active() && !central.isEmpty() && central.fieldByName("IDUTRETBASEINVE").asString() == "N";
  if (centralNao && !f.dckUtilRetiMereBaseInve->checked() && !f.dckProdRetiMereBaseInve->checked())
    f.dckProdRetiMereBaseInve->setEnabled(false);
}

void TabPlanejamento::cdsUtilRetiMereBeforePost(ClientDataSet& ds) {
  ds.fieldByName("IDUTRETBASEINVE").setAsString(f.dckUtilRetiMereBaseInve->checked() ? "S" : "N");
}

void TabPlanejamento::cdsUtilRetiMereAfterPost(ClientDataSet& ds) {
  if (ds.changeCount() < 1) return;
  try {
    gravaDelta(f, "SetUtilRetiMere", ds);
  } catch (...) {
    ds.cancelUpdates();
    throw;
  }
  ds.mergeChangeLog();
}

void TabPlanejamento::cdsUtilRetiMereAfterCancel(ClientDataSet&) {
  f.dckProdRetiMereBaseInve->setEnabled(f.dckUtilRetiMereBaseInve->checked());
}

void TabPlanejamento::dtsUtilRetiMereStateChange(DataSource& sender) {
  if (!ativa()) return;
  const DataSetState s = sender.state();
  if (s == DataSetState::Edit || s == DataSetState::Insert) {
    f.somenteGravacao();
  } else {
    f.Habilita(false, true, false, false, true);
    f.habilitaGravacao(false);
  }
  f.Habilita_Pagina(sender);
}

}  // namespace pp
