#include "branch/producao_distribuicao.h"

#include <string>

#include "core/variant.h"
#include "data/client_dataset.h"
#include "forms/edit.h"
#include "forms/spinedit.h"
#include "net/net_connection.h"
#include "shell/server_results.h"
#include "shell/Cli_pla01900.h"

namespace pp {

TabProducaoDistribucao::TabProducaoDistribucao(TfrmParamPla& form) : AbaParamPla(form, *form.tshProducaoDistribucao, nullptr) {}

// --- the shell's rows for this tab

void TabProducaoDistribucao::aoMudarPagina() { mostraTiposOperacao(); }

void TabProducaoDistribucao::mostraTiposOperacao() {
  ClientDataSet& r = *f.cdsParamPlaneja;
  const bool registro = r.active() && !r.isEmpty();
  auto nome = [&](const char* kind, const char* field, Edit& edit) {
    const std::string code = registro ? r.fieldByName(field).asString() : std::string();
    if (code.empty()) {
      edit.setText("");
      return;
    }
    carregaPacote(*f.cdsTipoOper, f.netParamPla->appServer().call("GetTipoOper", {Variant(kind), Variant(code)}));
    edit.setText(f.cdsTipoOper->isEmpty() ? std::string() : f.cdsTipoOper->fieldByName("NMTIPOOPER").asString());
  };
  nome("S", "CDTPDISTRSAID", *f.edtNmSaiTipoOper);
  nome("E", "CDTPDISTRENTR", *f.edtNmEntTipoOper);
  auto dias = [&](const char* field) { return registro ? int(r.fieldByName(field).asInteger()) : 0; };
  f.speDias->setValue(dias("QTDIAVALPRODA"));
  f.speDiasCong->setValue(dias("QTVALIDPRODCONG"));
  f.speDiasResf->setValue(dias("QTVALIDPRODRESF"));
}

// --- the tab's own handlers

}  // namespace pp
