/*
 * Shows and edits a branch's exit and entry operation types and its three validity-day counters.
 * The names beside the codes come from the server's GetTipoOper, and each answer replaces the last
 * one in cdsTipoOper. Leaving a code box runs Vd_TipoOper, which may also write the record;
 * RegistroFilial runs it again before a post. The counters work apart from the record's fields:
 * mostraTiposOperacao copies the fields in, a change by the user only starts an edit, and
 * RegistroFilial copies the values back before the post.
 */
#include "branch/producao_distribuicao.h"

#include <string>

#include "core/variant.h"
#include "data/client_dataset.h"
#include "data/code_lookup.h"
#include "data/data_source.h"
#include "forms/db/db_controls.h"
#include "forms/edit.h"
#include "forms/pagecontrol.h"
#include "forms/spinedit.h"
#include "host/consiste.h"
#include "host/messages.h"
#include "host/net_connection.h"
#include "shell/Cli_pla01900.h"
#include "shell/server_results.h"

namespace pp {

TabProducaoDistribucao::TabProducaoDistribucao(TfrmParamPla& form)
    : AbaParamPla(form, *form.tshProducaoDistribucao, nullptr) {
  f.dbeCdSaiTipoOper->onChange = [this](Control&) { dbeCdSaiTipoOperChange(); };
  f.dbeCdSaiTipoOper->onExit = [this](Control&) { dbeCdSaiTipoOperExit(); };
  f.dbeCdEntTipoOper->onChange = [this](Control&) { dbeCdEntTipoOperChange(); };
  f.dbeCdEntTipoOper->onExit = [this](Control&) { dbeCdEntTipoOperExit(); };
  f.speDias->onChange = [this](Control&) { speDiasChange(); };
  f.speDiasCong->onChange = [this](Control&) { speDiasCongChange(); };
  f.speDiasResf->onChange = [this](Control&) { speDiasResfChange(); };
}

TabProducaoDistribucao::~TabProducaoDistribucao() {
  // The lambdas hold this object, so an event added in the constructor has to be cleared here as
  // well.
  for (DBEdit* e : {f.dbeCdSaiTipoOper, f.dbeCdEntTipoOper}) e->onChange = e->onExit = nullptr;
  for (SpinEdit* s : {f.speDias, f.speDiasCong, f.speDiasResf}) s->onChange = nullptr;
}

// --- the shell's rows for this tab

void TabProducaoDistribucao::aoMudarPagina() { mostraTiposOperacao(); }

void TabProducaoDistribucao::mostraTiposOperacao() {
  ClientDataSet& r = *f.cdsParamPlaneja;
  // Without a record no field is read: both names are emptied and the counters show 0.
  const bool registro = r.active() && !r.isEmpty();
  auto nome = [&](const char* kind, const char* field, Edit& edit) {
    const std::string code = registro ? r.fieldByName(field).asString() : std::string();
    if (code.empty()) {
      edit.setText("");
      return;
    }
    // A code without a row on the server gives an empty name here and no message, unlike in
    // Vd_TipoOper.
    carregaPacote(*f.cdsTipoOper, f.netParamPla->appServer().call("GetTipoOper", {Variant(kind), Variant(code)}));
    edit.setText(f.cdsTipoOper->isEmpty() ? std::string() : f.cdsTipoOper->fieldByName("NMTIPOOPER").asString());
  };
  nome("S", "CDTPDISTRSAID", *f.edtNmSaiTipoOper);
  nome("E", "CDTPDISTRENTR", *f.edtNmEntTipoOper);
  auto dias = [&](const char* field) { return registro ? int(r.fieldByName(field).asInteger()) : 0; };
  // Set by the program: no edit starts, also in the counter with the focus.
  struct Mostrando {
    bool& flag;
    explicit Mostrando(bool& f) : flag(f) { flag = true; }
    // Being a destructor, this also runs when reading a field throws, so the counters do not stay
    // deaf to the user.
    ~Mostrando() { flag = false; }
  } mostrando(mostrandoDias_);
  f.speDias->setValue(dias("QTDIAVALPRODA"));
  f.speDiasCong->setValue(dias("QTVALIDPRODCONG"));
  f.speDiasResf->setValue(dias("QTVALIDPRODRESF"));
}

// --- the tab's own handlers

std::string TabProducaoDistribucao::Vd_TipoOper(DBEdit& edit, const std::string& kind) {
  // An empty box answers an empty name; neither the server nor the record is touched.
  if (Consiste::EmptyString(edit.text())) return {};
  try {
    // In browse state only the edit shows the code; while editing it goes
    // into its field.
    auto mostra = [&](const std::string& code) {
      if (f.cdsParamPlaneja->editing())
        data::poeCodigo(edit, code);
      else
        edit.setText(code);
    };
    // Ajusta gets the size of the bound field, or 2 for an edit without one. The adjusted text is
    // what the server receives, as args reads the edit again.
    mostra(Consiste::Ajusta(edit.text(), edit.field() ? edit.field()->size() : 2));
    VariantArray args{Variant(kind), Variant(edit.text())};
    carregaPacote(*f.cdsTipoOper, f.netParamPla->appServer().call("GetTipoOper", args));
    ClientDataSet& tipos = *f.cdsTipoOper;
    mostra(tipos.isEmpty() ? std::string() : tipos.fieldByName("CDTIPOOPER").asString());
    // MensErro leaves by exception, so the lines below run only with a row found.
    if (tipos.isEmpty()) Consiste::MensErro(f.msgPadrao->msg("tipooperncad"));
    ClientDataSet& rec = *f.cdsParamPlaneja;
    if (rec.editing()) {
      // The name of the edit, not kind, picks the fields, so dbeCdSaiTipoOper must come with "S"
      // and the other box with "E".
      const bool saida = edit.name() == "dbeCdSaiTipoOper";
      rec.fieldByName(saida ? "CDTPDISTRSAID" : "CDTPDISTRENTR").setAsString(edit.text());
      rec.fieldByName(saida ? "IDOPDISTRSAID" : "IDOPDISTRENTR")
          .setAsString(tipos.fieldByName("IDENTRSAIDOP").asString());
    }
    return tipos.fieldByName("NMTIPOOPER").asString();
  } catch (...) {
    // The check also runs during a post, so the tab is brought back and the box focused before the
    // exception goes on and stops the caller.
    if (f.pgcPadrao->activePage() == f.tshFilial) {
      if (f.pgcPlanejFili->activePage() != f.tshProducaoDistribucao)
        f.pgcPlanejFili->setActivePage(f.tshProducaoDistribucao);
      if (edit.canFocus()) edit.setFocus();
    }
    throw;
  }
}

void TabProducaoDistribucao::entrar() { tshProducaoDistribucaoEnter(); }
void TabProducaoDistribucao::aoMudarAba() { tshProducaoDistribucaoEnter(); }

void TabProducaoDistribucao::tshProducaoDistribucaoEnter() {
  f.Atualiza_DataSources();
  f.entraRegistroFilial();
}

// A code changed while editing no longer matches the name beside it (in
// insert state the name stays).
void TabProducaoDistribucao::dbeCdSaiTipoOperChange() {
  if (f.cdsParamPlaneja->state() == DataSetState::Edit) f.edtNmSaiTipoOper->setText("");
}

void TabProducaoDistribucao::dbeCdSaiTipoOperExit() {
  // When the check fails, the exception leaves before the name is set.
  f.edtNmSaiTipoOper->setText(Vd_TipoOper(*f.dbeCdSaiTipoOper, "S"));
}

void TabProducaoDistribucao::dbeCdEntTipoOperChange() {
  if (f.cdsParamPlaneja->state() == DataSetState::Edit) f.edtNmEntTipoOper->setText("");
}

void TabProducaoDistribucao::dbeCdEntTipoOperExit() {
  f.edtNmEntTipoOper->setText(Vd_TipoOper(*f.dbeCdEntTipoOper, "E"));
}

void TabProducaoDistribucao::speDiasChange() { diasMudou(*f.speDias); }
void TabProducaoDistribucao::speDiasCongChange() { diasMudou(*f.speDiasCong); }
void TabProducaoDistribucao::speDiasResfChange() { diasMudou(*f.speDiasResf); }

void TabProducaoDistribucao::diasMudou(SpinEdit& spin) {
  if (mostrandoDias_) return;
  ClientDataSet* atual = f.dtsPadrao->dataSet();
  // A data set already in edit or insert state needs no new edit, and a counter without the focus
  // was not changed by the user.
  if (spin.focused() && atual && atual->state() == DataSetState::Browse) atual->edit();
}

}  // namespace pp
